#pragma once

#include "../service/ServiceFixture.h"
#include "delivery/ClientSelection.h"
#include "delivery/NimbraNotifications.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace velmora::test {

// The upload engine as the client albums see it, recording what they ask of it.
class RecordingEngine : public UploadEngineLink {
public:
    std::optional<std::string> token() override { return tokenValue; }
    std::map<std::string, QDateTime> lastUpload() override { return uploads; }
    void indexFaces(const std::string& gallery, bool force) override { indexed.emplace_back(gallery, force); }
    void makePreviews(const std::string& gallery, bool force) override { previewed.emplace_back(gallery, force); }
    void forgetPrint(const std::string& key) override { forgotten.push_back(key); }

    std::optional<std::string> tokenValue;
    std::map<std::string, QDateTime> uploads;
    std::vector<std::pair<std::string, bool>> indexed, previewed;
    std::vector<std::string> forgotten;
};

// Notices kept instead of shown; a test clicks them with `click`.
class RecordingNotices : public NoticeCenter {
public:
    bool available() const override { return isAvailable; }
    void post(const Notice& notice) override { posted.push_back(notice); }
    void click(const std::string& gallery) { Q_EMIT activated(QString::fromStdString(gallery)); }

    bool isAvailable = true;
    std::vector<Notice> posted;
};

// Faces by the bytes of the picture: "face:A" holds one face along the first axis, "face:B" along
// the second, "noface" none; anything else cannot be read. The selfie "selfie:A" looks like A.
class ScriptedFaces : public FaceReader {
public:
    std::optional<std::vector<float>> selfie(std::span<const std::uint8_t> image) override {
        const std::string text(image.begin(), image.end());
        if (!text.starts_with("selfie:") || text.size() < 8) return std::nullopt;
        std::vector<float> vector(128, 0.0f);
        vector[std::size_t(text[7] - 'A')] = 1.0f;
        return vector;
    }
    std::optional<std::vector<std::int8_t>> vectors(std::span<const std::uint8_t> jpeg) override {
        const std::string text(jpeg.begin(), jpeg.end());
        std::lock_guard lock(mutex);
        ++reads;
        if (text == "noface") return std::vector<std::int8_t>{};
        if (!text.starts_with("face:")) return std::nullopt;
        std::vector<std::int8_t> faces;
        for (char who : text.substr(5)) {
            std::vector<std::int8_t> face(128, 0);
            face[std::size_t(who - 'A')] = 127;
            faces.insert(faces.end(), face.begin(), face.end());
        }
        return faces;
    }
    std::vector<std::uint8_t> indexOf(std::uint32_t key, const std::string& who) {
        std::vector<std::uint8_t> index;
        const std::string text = "face:" + who;
        const auto block = vectors({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        for (int shift = 0; shift < 32; shift += 8) index.push_back(std::uint8_t(key >> shift));
        index.push_back(std::uint8_t(block->size() / 128));
        index.insert(index.end(), block->begin(), block->end());
        return index;
    }

    std::mutex mutex;
    int reads = 0;
};

class ManualClock : public ClientSelection::WatchClock {
public:
    double now() override { return seconds; }
    bool active() override { return inFront; }

    double seconds = 10'000;
    bool inFront = true;
};

// A signed-in photographer against the local test service, with the client albums' own
// engine, notices, usage counter, defaults and clock.
class GalleryFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("studio@example.test")["token"];
        engine.tokenValue = token;
        for (const char* key : {"nimbraSeenSubmits", "nimbraNotified", "privacyConsent"}) defaults.remove(key);
        defaults.setBoolean("privacyConsent", true);
        usage.start();
    }

    // A gallery of the signed-in user, with photos named as given (indexes from 1).
    nlohmann::json seed(nlohmann::json gallery, nlohmann::json photos = nlohmann::json::array()) {
        return service.call("POST", "/test/galleries",
                            {{"token", token}, {"gallery", std::move(gallery)}, {"photos", std::move(photos)}});
    }
    static nlohmann::json names(int count) {
        nlohmann::json photos = nlohmann::json::array();
        for (int i = 1; i <= count; ++i) photos.push_back({{"n", "IMG_" + std::to_string(i) + ".JPG"}});
        return photos;
    }
    // The request bodies of a method and path, parsed.
    std::vector<nlohmann::json> bodies(const std::string& method, const std::string& path) {
        std::vector<nlohmann::json> parsed;
        for (const auto& request : service.requests(method, path))
            parsed.push_back(nlohmann::json::parse(request["body"].get<std::string>(), nullptr, false));
        return parsed;
    }
    // The usage events the counter sent when flushed.
    nlohmann::json sentUsage() {
        QSignalSpy finished(&usage, &Usage::batchFinished);
        usage.flush();
        if (!finished.wait(30000)) return nullptr;
        nlohmann::json events = nlohmann::json::object();
        for (const auto& batch : service.call("GET", "/test/usage"))
            for (const auto& [name, count] : batch["events"].items()) events[name] = count;
        return events;
    }
    template <class T>
    static T wait(QCoro::Task<T> task) {
        return QCoro::waitFor(std::move(task));
    }

    std::string token;
    RecordingEngine engine;
    ScriptedFaces faces;
    std::unique_ptr<RecordingNotices> recording = std::make_unique<RecordingNotices>();
    RecordingNotices& center = *recording;  // owned by `notices` from here on
    NimbraNotifications notices{std::move(recording)};
    UserDefaults defaults{"Velmora Gallery Tests"};
    Usage usage{Usage::Dependencies{config(), &defaults, [](const char*) { return false; }}};
    ManualClock clock;
    ClientSelection selection{{.engine = &engine,
                               .faces = &faces,
                               .notices = &notices,
                               .usage = &usage,
                               .defaults = &defaults,
                               .clock = &clock}};
};

}  // namespace velmora::test
