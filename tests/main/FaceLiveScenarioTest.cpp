// Runs "--face-live-test" as a developer would from a shell, against the local test service: the
// album's face data must arrive for every photo, go when face search is switched off and come
// back when it is switched on.

#include "TestEnvironment.h"
#include "TestService.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

struct FaceRun {
    int exitCode = -1;
    std::string out;
};

// A small photo whose content depends on its index, so no two are alike.
void writeFacePhoto(const fs::path& file, int index) {
    RgbImage picture(480, 320);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
            p[0] = std::uint8_t(x * 255 / picture.width);
            p[1] = std::uint8_t((y + index * 29) & 0xFF);
            p[2] = std::uint8_t((x / 16 + y / 16 + index * 37) & 0xFF);
        }
    ASSERT_TRUE(jpeg::writeFile(picture, file, 85)) << file;
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FaceLiveScenario : public testing::Test {
protected:
    fs::path root = test::freshDirectory("face-live-scenario");
    fs::path photos = root / "photos";
    test::TestService service;
    std::string token;

    void SetUp() override {
        ASSERT_TRUE(service.running());
        token = service.createUser("face-live@example.test")["token"].get<std::string>();
        fs::create_directories(photos);
        // Three photos; a ".jpeg" file is not one of them.
        for (int i = 1; i <= 3; ++i) writeFacePhoto(photos / ("face-" + std::to_string(i) + ".jpg"), i);
        writeFacePhoto(photos / "skipped.jpeg", 9);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELMORA_API", QString::fromStdString(service.baseURL()));
        environment.insert("VELMORA_CATALOG", QString::fromStdString((root / "catalog.json").string()));
        environment.insert("VELMORA_TOKEN", QString::fromStdString(token));
        // Everything the run may write lands under the test's folder, where the token is looked for.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            environment.insert(name, QString::fromStdString((root / "home" / name).string()));
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        return environment;
    }

    FaceRun run(const QProcessEnvironment& env) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(VELMORA_EXECUTABLE, {"--face-live-test", QString::fromStdString(photos.string())});
        EXPECT_TRUE(process.waitForFinished(240'000));  // each wait's own limit is 180 s
        FaceRun outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                        process.readAllStandardOutput().toStdString()};
        std::cout << "--face-live-test:\n" << outcome.out;
        return outcome;
    }

    // The albums the service holds under the title the run gives its album.
    std::vector<std::string> faceAlbums() {
        std::vector<std::string> ids;
        for (const json& request : service.requests("POST", "/v1/gallery"))
            if (json::parse(request.value("body", ""), nullptr, false).value("title", "") == "Face test")
                ids.push_back(request.value("path", ""));
        return ids;
    }
};

TEST_F(FaceLiveScenario, FaceDataArrivesGoesWithFaceSearchOffAndIsFilledInAgain) {
    const FaceRun outcome = run(environment());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.out, testing::ContainsRegex("OK upload: 3/3 photos read \\([0-9]+\\.[0-9] s\\)\n"
                                                    "OK off: face data deleted\n"
                                                    "OK backfill: 3/3 photos read \\([0-9]+\\.[0-9] s\\)\n"
                                                    "GUEST [^\n/]+\n$"));

    ASSERT_EQ(faceAlbums().size(), 1u) << "one album, made with face search on";
    const std::size_t guest = outcome.out.rfind("GUEST ");
    ASSERT_NE(guest, std::string::npos);
    const std::string code = outcome.out.substr(guest + 6, outcome.out.size() - guest - 7);
    // The service names an album's guest page by its id.
    const json detail = service.call("GET", "/test/uploads/albums/" + code);
    ASSERT_TRUE(detail.is_object()) << detail;
    const std::string id = detail["remote"].value("id", "");
    const std::string guestLink = detail["remote"].value("guestLink", "");
    EXPECT_TRUE(guestLink.ends_with("/" + code)) << guestLink;
    EXPECT_EQ(detail["created"].value("faces", false), true);

    // The service's own record: face search is on again and every photo holds face data.
    EXPECT_EQ(detail["remote"].value("faces", false), true);
    ASSERT_EQ(detail["photos"].size(), 3u);
    for (const json& photo : detail["photos"]) EXPECT_EQ(photo.value("fx", 0), 1) << photo.dump();

    // Face data went out both before the switch off and after the switch on: the backfill was
    // the app's own, not data left over.
    const json log = service.requests();
    std::vector<std::string> order;
    for (const json& request : log) {
        const std::string path = request.value("path", "");
        if (path == "/v1/gallery/" + id + "/facedata") order.push_back("data");
        else if (path == "/v1/gallery/" + id + "/faces")
            order.push_back(json::parse(request.value("body", ""), nullptr, false).value("on", false) ? "on" : "off");
    }
    const auto off = std::find(order.begin(), order.end(), "off");
    const auto on = std::find(order.begin(), order.end(), "on");
    ASSERT_NE(off, order.end()) << testing::PrintToString(order);
    ASSERT_NE(on, order.end()) << testing::PrintToString(order);
    EXPECT_NE(std::find(order.begin(), off, "data"), off) << "face data before the switch off";
    EXPECT_NE(std::find(on, order.end(), "data"), order.end()) << "face data after the switch on";

    // The account's token is never printed nor written anywhere.
    EXPECT_THAT(outcome.out, testing::Not(HasSubstr(token)));
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            EXPECT_THAT(fileText(entry.path()), testing::Not(HasSubstr(token))) << entry.path();
        }
}

TEST_F(FaceLiveScenario, AServiceThatNeverRecordsFaceDataFailsTheUploadWait) {
    service.call("POST", "/test/uploads/config", {{"keepFaceData", false}});
    QProcessEnvironment env = environment();
    env.insert("VELMORA_SCENARIO_WAIT_LIMIT", "4");  // the wait's bound, shortened for the test
    const FaceRun outcome = run(env);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, testing::EndsWith("FAIL upload: (faces: true, done: 0, all: 3)\n"));
    EXPECT_THAT(outcome.out, testing::Not(HasSubstr("GUEST")));
}

TEST_F(FaceLiveScenario, ARefusedAlbumEndsTheRunWithItsLine) {
    service.script("POST", "/v1/gallery", 500, R"({"message":"hết chỗ"})");
    const FaceRun refused = run(environment());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.out, testing::StartsWith("FAIL tạo album: "));
}

}  // namespace
}  // namespace velmora
