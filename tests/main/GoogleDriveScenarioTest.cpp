// Runs "--gdrive-test" against the local test service's Drive stand-in: the real export queue and
// Drive delivery, the API switched off by a flag file and back, and the guard that keeps the
// scenario off the user's own Google account.

#include "TestEnvironment.h"
#include "TestService.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Red follows x and blue follows y, while green alone tells the photos apart: indexes 1 to 4 give
// 70, 140, 210 and, as 280 wraps in a byte, 24. The assertion returns from this helper only, so a
// failed write marks the test failed but the caller carries on.
void writePhoto(const fs::path& file, int index) {
    RgbImage picture(1200, 800);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
            p[0] = std::uint8_t(x * 255 / picture.width);
            p[1] = std::uint8_t(index * 70);
            p[2] = std::uint8_t(y * 255 / picture.height);
        }
    ASSERT_TRUE(jpeg::writeFile(picture, file, 85)) << file;
}

struct Outcome {
    int exitCode = -1;
    std::string out;
};

class GoogleDriveScenario : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.running());
        fs::create_directories(temporary);
        fs::create_directories(photos);
        // One photo more than the scenario takes, plus a text file, so the test can see that the
        // fourth photo and the non-photo stay out of Drive.
        for (int i = 1; i <= 4; ++i) writePhoto(photos / ("DSC_0" + std::to_string(i) + ".jpg"), i);
        std::ofstream(photos / "ghi-chu.txt") << "not a photo";
        // The refresh token the scenario installs, and Drive as new with its switch.
        service.call("POST", "/test/google/tokens",
                     {{"refresh", "velmora-gdrive-test-refresh"},
                      {"email", "gdrive-test@example.test"},
                      {"scope", "https://www.googleapis.com/auth/drive.file"}});
        // The same path goes to the app through VELMORA_GDRIVE_DISABLED_FLAG in environment().
        // Both sides must name one file, or switching the API off in the run would not reach the
        // service.
        service.call("POST", "/test/drive/reset", {{"disabledFlag", flag.string()}});
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Scratch files go to a folder of the test's own, which makes it possible to check after
        // the run that nothing is left there.
        env.insert("TMPDIR", QString::fromStdString(temporary.string()));
        env.insert("VELMORA_GDRIVE_API", QString::fromStdString(service.baseURL()));
        env.insert("VELMORA_GOOGLE_TOKEN_URL", QString::fromStdString(service.baseURL() + "/token"));
        env.insert("VELMORA_CATALOG", QString::fromStdString((root / "catalog.json").string()));
        env.insert("VELMORA_DEFAULTS", "Drive Scenario");
        env.insert("VELMORA_GDRIVE_DISABLED_FLAG", QString::fromStdString(flag.string()));
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        return env;
    }

    Outcome run(const QProcessEnvironment& env) {
        QProcess process;
        process.setProcessEnvironment(env);
        // Errors go straight to the test's own error stream, so the captured text holds standard
        // output only and its lines can be counted.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(VELMORA_EXECUTABLE, {"--gdrive-test", QString::fromStdString(photos.string())});
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. Output
        // is read after this wait, when all of it has been written.
        EXPECT_TRUE(process.waitForFinished(280'000));
        // A crash is turned into -1, which no test expects, so it cannot pass for one of the app's
        // own exit codes.
        Outcome outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                        process.readAllStandardOutput().toStdString()};
        std::cout << "--gdrive-test:\n" << outcome.out;
        return outcome;
    }

    // Members are initialised in the order they are declared, so root has to stay ahead of the
    // three paths built from it.
    fs::path root = test::freshDirectory("gdrive-scenario");
    fs::path temporary = root / "tmp";
    fs::path photos = root / "photos";
    fs::path flag = root / "drive-off";
    test::TestService service;
};

TEST_F(GoogleDriveScenario, UploadsAutomaticUploadsAndARetryAfterTheApiIsBackAllAddUp) {
    const Outcome outcome = run(environment());
    EXPECT_EQ(outcome.exitCode, 0);
    // The totals grow three photos at a time: 3 after the first upload, 6 after the tethered
    // shots, still 6 while the API is off and three are held, then 9 after the retry. Entries
    // ending in a colon are prefixes, since the rest of those lines varies.
    const std::string lines[] = {
        "PASS Xuất không bật upload → không tải lên",
        "PASS Xuất & upload Drive → thư mục “Test Google Drive” (album-1), lỗi: không",
        "PASS Dự án bật tự tải Drive → ảnh chụp có dây tự lên, cùng thư mục (đã tải 6)",
        "PASS API tắt → dừng, giữ 3 ảnh, báo: ",
        "PASS Bật API → Thử lại → tải xong (đã tải 9)",
        "PASS Lịch sử: ",
    };
    for (const std::string& line : lines) EXPECT_THAT(outcome.out, HasSubstr(line));
    // Six newlines for six expected lines, so an additional FAIL or progress line cannot slip in
    // among the matches.
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 6);
    EXPECT_THAT(outcome.out, testing::ContainsRegex("API tắt → dừng, giữ 3 ảnh, báo: [^\n]*chưa được bật"));

    // What the stand-in holds: three photos, each once however often it was sent, in the project's folder.
    std::set<std::string> names;
    // Nine uploads of the same three names collapse in the set, and a file with any other parent,
    // or with a second one, is not counted.
    for (const auto& file : service.call("GET", "/test/drive"))
        if (file["parents"] == nlohmann::json::array({"album-1"})) names.insert(file["name"].get<std::string>());
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(names.count("DSC_04.jpg"), 0u) << "only the first three by path";
    EXPECT_FALSE(service.requests("PUT", "/upload/drive/v3/files").empty());
    EXPECT_TRUE(fs::is_empty(temporary)) << "the scratch folder is removed";
    // A flag left behind would mean that the run ended with the API still switched off.
    EXPECT_FALSE(fs::exists(flag));
}

TEST_F(GoogleDriveScenario, WithoutLoopbackOverridesNothingIsSent) {
    const struct {
        const char* why;
        const char* name;
        const char* value;  // null: unset
    } cases[] = {
        {"no Drive override", "VELMORA_GDRIVE_API", nullptr},
        {"the token endpoint elsewhere", "VELMORA_GOOGLE_TOKEN_URL", "https://oauth2.example.test/token"},
        {"no catalog of its own", "VELMORA_CATALOG", nullptr},
    };
    // Drops whatever SetUp sent, so the log checked at the end covers the three runs alone.
    service.clearRequests();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Built afresh for each case, so exactly one condition is broken at a time and the other
        // overrides remain valid.
        QProcessEnvironment env = environment();
        if (c.value) env.insert(c.name, c.value);
        else env.remove(c.name);
        const Outcome outcome = run(env);
        // The refusal has an exit code of its own and prints the same line whichever of the three
        // conditions fails.
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_THAT(outcome.out, HasSubstr("FAIL cần VELMORA_GDRIVE_API=http://localhost:…"));
    }
    EXPECT_TRUE(service.requests().empty());
}

}  // namespace
}  // namespace velmora
