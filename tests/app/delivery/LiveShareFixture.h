#pragma once

#include "../service/ServiceFixture.h"
#include "TestEnvironment.h"
#include "WaitFor.h"
#include "delivery/LiveShare.h"
#include "io/Jpeg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <QTest>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// The engine's time, moved by the test: wake-ups fire when `advance` passes them.
class ManualUploadClock : public UploadClock {
public:
    Date now() override { return Date{1'000'000 + seconds}; }
    double monotonic() override { return seconds; }
    void after(double delay, std::function<void()> wake) override {
        waits.push_back(delay);
        pending.push_back({seconds + delay, std::move(wake)});
    }
    void advance(double delay) {
        seconds += delay;
        std::vector<std::function<void()>> due;
        std::erase_if(pending, [&](auto& entry) {
            if (entry.first > seconds) return false;
            due.push_back(std::move(entry.second));
            return true;
        });
        for (auto& wake : due) wake();
    }

    double seconds = 0;
    std::vector<double> waits;
    std::vector<std::pair<double, std::function<void()>>> pending;
};

// A signed-in photographer with one album on the local test service, and an engine whose queue
// file lies in a fresh folder.
class LiveShareFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("studio@example.test")["token"];
        album = newAlbum();
        folder = freshDirectory("live-share");
        std::filesystem::create_directories(temporary());
    }

    std::string newAlbum() { return service.call("POST", "/test/uploads/albums", {{"token", token}})["id"]; }
    std::filesystem::path queueFile() const { return folder / "nimbra-queue.json"; }
    std::filesystem::path temporary() const { return folder / "tmp"; }

    LiveShare& start(bool withToken = true) {
        engine.reset();
        LiveShare::Dependencies dependencies{queueFile(), temporary(), &clock, [this] { ++reorders; }, {}};
        // The pauses between the tries of a refused request pass in a millisecond: the back-off
        // between attempts, which the tests look at, runs on the test's clock anyway.
        dependencies.pause = [](std::chrono::milliseconds) -> QCoro::Task<> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        };
        engine = std::make_unique<LiveShare>(std::move(dependencies));
        if (withToken) engine->setTokenOverride(token);
        return *engine;
    }

    // A JPEG of the given size with a gradient, so copies differ by content.
    std::filesystem::path photo(const std::string& name, int width = 640, int height = 480,
                                const std::filesystem::path& where = {}) {
        RgbImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = image.row(y) + x * 3;
                p[0] = std::uint8_t(x * 255 / width);
                p[1] = std::uint8_t(y * 255 / height);
                p[2] = std::uint8_t((x + y) & 0xFF);
            }
        const auto file = (where.empty() ? folder : where) / name;
        EXPECT_TRUE(jpeg::writeFile(image, file, 92)) << file;
        return file;
    }

    void enqueue(const std::filesystem::path& file, const std::string& uid, bool temp = false,
                 const std::string& gallery = {}) {
        engine->enqueue(file, file.filename().string(), uid, gallery.empty() ? album : gallery, {.temp = temp});
    }

    // Until nothing runs and the queue is empty, or it waits for a back-off or a blocked album.
    bool settle(int timeoutMs = 30000) {
        return QTest::qWaitFor(
            [&] {
                if (!engine->running().empty()) return false;
                if (engine->queue().empty() || engine->waiting()) return true;
                return std::all_of(engine->queue().begin(), engine->queue().end(),
                                   [&](const LiveShare::Job& job) { return engine->blocked().contains(job.gallery); });
            },
            timeoutMs);
    }

    nlohmann::json stored(const std::string& gallery) { return service.call("GET", "/test/uploads/albums/" + gallery); }
    // The bytes the service holds for "<album>/<i>/<kind>".
    std::string blob(const std::string& key) {
        httplib::Client client("127.0.0.1", service.port());
        auto result = client.Get(("/test/uploads/blobs/" + key).c_str());
        return result && result->status == 200 ? result->body : std::string();
    }
    // Method and path of the service requests that reached an album, in order.
    std::vector<std::string> trail() {
        std::vector<std::string> lines;
        for (const auto& request : service.requests()) {
            const std::string path = request["path"];
            if (path.starts_with("/v1/gallery/") || path.starts_with("/storage/"))
                lines.push_back(request["method"].get<std::string>() + " " + path);
        }
        return lines;
    }

    std::string token;
    std::string album;
    std::filesystem::path folder;
    ManualUploadClock clock;
    int reorders = 0;
    std::unique_ptr<LiveShare> engine;
};

}  // namespace velmora::test
