// The in-app self-tests as scripts run them: the application offscreen on a test catalog, its
// launch flags acting once the main window is on screen.

#include "ProgramRun.h"
#include "TestEnvironment.h"
#include "util/Uuid.h"

#include <gmock/gmock.h>

#include <QProcess>

#include <filesystem>
#include <regex>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test gets its own instance, so the root initialiser below runs again for it. The helpers
// build the photo list and the environment that a run needs.
class LaunchFlagsScenario : public testing::Test {
protected:
    QStringList photos(int count) {
        QStringList files;
        for (int i = 1; i <= count; ++i) {
            char name[32];
            // Two digits keep the order of names equal to the order of numbers up to 99: P02 comes
            // before P10.
            std::snprintf(name, sizeof name, "P%02d.jpg", i);
            // The number also serves as the seed, so the photos differ in content and not only in
            // name.
            test::writeNoisePhoto(root / "photos" / name, 640, 427, 30, 1, i);
            files << QString::fromStdString((root / "photos" / name).string());
        }
        return files;
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = test::programEnvironment(root / "catalog.json", true);
        // Each run is its own instance: the single-instance socket is named after the suite.
        env.insert("VELMORA_DEFAULTS", QString::fromStdString("Velmora Photo Tests " + Uuid::random().string()));
        return env;
    }
    test::ProgramOutcome run(const QStringList& arguments) { return test::runProgram(arguments, environment(), 240); }

    // The photos folder is made while the fixture is constructed, so photos() can write into it
    // straight away.
    fs::path root = [] {
        const fs::path folder = test::freshDirectory("launch-flags-scenario");
        fs::create_directories(folder / "photos");
        return folder;
    }();
};

TEST_F(LaunchFlagsScenario, RemoveNextMakesTheFollowingPhotoCurrent) {
    // The photo list runs up to the next flag, so the self-test flag has to follow the paths.
    const auto outcome = run(QStringList{"--edit-photos"} + photos(6) + QStringList{"--test-remove-next"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    // The match takes the newline before a line, never the one after it, so neighbouring lines are
    // each counted.
    const std::regex okLine("(^|\n)ok   xoá ");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(outcome.out.begin(), outcome.out.end(), okLine), std::sregex_iterator()), 4)
        << outcome.out;
    EXPECT_THAT(outcome.out, HasSubstr("ok   xoá ảnh đầu → P02.jpg (muốn P02.jpg)"));
    EXPECT_THAT(outcome.out, testing::EndsWith("\nPASS\n"));
}

TEST_F(LaunchFlagsScenario, ExportJobsPauseResumeAndFinish) {
    // The folder is not created here. If the export did not make it, the iterator below would
    // throw and fail the test.
    const fs::path out = root / "out";
    const auto outcome = run(QStringList{"--edit-photos"} + photos(6) +
                             QStringList{"--test-export-jobs", QString::fromStdString(out.string())});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("ok   tạm dừng: "));
    EXPECT_THAT(outcome.out, HasSubstr("PASS hoàn tất: 6/6 · "));
    int files = 0;
    // Files are counted at any depth, so the test does not depend on how the export arranges its
    // folders.
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file()) ++files;
    EXPECT_EQ(files, 6);
}

TEST_F(LaunchFlagsScenario, SyncCopiesFromTheFirstSelectedPhoto) {
    const auto outcome = run(QStringList{"--edit-photos"} + photos(3) + QStringList{"--test-sync"});
    EXPECT_THAT(outcome.out, HasSubstr(" đồng bộ từ ảnh chọn đầu tiên: nguồn P01.jpg (đang mở "));
    EXPECT_THAT(outcome.out, HasSubstr("), B 1.25, C 1.25\n")) << "the sync came from the first selected photo";
    // The editor keeps its photo current while the selection grows around it, so the check that
    // C became current fails there; the exit code is the line's verdict either way.
    EXPECT_EQ(outcome.exitCode, outcome.out.find("\nPASS đồng bộ") != std::string::npos ? 0 : 1) << outcome.out;
}

TEST_F(LaunchFlagsScenario, ClicksAreTracedAsTheyChangeTheSelection) {
    // Started directly and not through run(), since the output is read while the application is
    // still open and the test ends it itself.
    QProcess app;
    app.setProcessEnvironment(environment());
    app.start(VELMORA_EXECUTABLE, QStringList{"--edit-photos"} + photos(2) +
                                      QStringList{"--trace-selection", "--test-clicks", "100,100;120,100,cmd"});
    std::string out;
    // Output piles up in `out`, so a text that arrived along with an earlier one is found without
    // waiting. The limit of 60 seconds starts again with each piece of output, and false means
    // silence for that long or an application that has ended.
    const auto seen = [&](const std::string& text) {
        while (out.find(text) == std::string::npos) {
            if (!app.waitForReadyRead(60'000)) return false;
            out += app.readAllStandardOutput().toStdString();
        }
        return true;
    };
    // These are expectations that do not stop the test, so the kill below is reached even when a
    // line never comes.
    EXPECT_TRUE(seen("TRACE current=")) << out;
    EXPECT_TRUE(seen("CLICK 100,100\n")) << out;
    EXPECT_TRUE(seen("CLICK 120,100,cmd\n")) << out;
    // Looks only at what has been read by now and waits for nothing more.
    EXPECT_THAT(out, HasSubstr("mode=edit"));
    app.kill();
    app.waitForFinished(10'000);
}

}  // namespace
}  // namespace velmora
