// Runs "--project-test" as a developer would: its own catalog and settings suite in a run folder
// under the system's temporary folder, which is gone afterwards with the user's settings as they were.

#include "TestEnvironment.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// What one run printed, line by line, and how it ended; an exit code of -1 stands for a process
// that did not exit normally.
struct Outcome {
    int exitCode = -1;
    std::vector<std::string> lines;

    // Counts by prefix, with the space included, so a line that merely mentions PASS further in is
    // not counted.
    long passes() const {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("PASS "); });
    }
    // Returns the whole lines rather than a count, so a failing expectation prints which steps
    // failed.
    std::vector<std::string> failures() const {
        std::vector<std::string> failed;
        for (const std::string& line : lines)
            if (line.starts_with("FAIL ")) failed.push_back(line);
        return failed;
    }
};

// A gradient across and down, with the third channel set by the index: photos 1, 2 and 3 get 60,
// 120 and 180, so their contents differ. An index above 4 wraps in the 8-bit value (5 gives 300,
// stored as 44).
void writePhoto(const fs::path& file, int index) {
    RgbImage picture(480, 320);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
            p[0] = std::uint8_t(x * 255 / picture.width);
            p[1] = std::uint8_t(y * 255 / picture.height);
            p[2] = std::uint8_t(index * 60);
        }
    ASSERT_TRUE(jpeg::writeFile(picture, file, 85)) << file;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // A folder that does not exist reads as empty; the iterator below would throw on it.
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            // Read in binary and keyed by relative path, so two snapshots are equal only when no
            // file was added, removed, renamed or changed. Empty folders do not show here;
            // namesUnder lists those as well.
            files[fs::relative(entry.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// What is left under the folder, files and folders, as paths relative to it.
std::vector<std::string> namesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    // Directory iteration has no set order; sorting keeps the printed list the same from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a fresh root holding a temporary folder and a settings folder, and points the
// child process at them, so whatever it leaves or alters can be found afterwards.
class ProjectScenario : public testing::Test {
protected:
    // Declared first because the two paths below are built from it, and members are initialised in
    // order of declaration.
    fs::path root = test::freshDirectory("project-scenario");
    fs::path temporary = root / "tmp";
    fs::path config = root / "config";

    void SetUp() override {
        fs::create_directories(temporary);
        // An installation that has run before: its settings, the one-time marks included.
        fs::create_directories(config / "Velmora");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the program starts.
        std::ofstream(config / "Velmora" / "Velmora Photo.ini")
            << "[General]\nautoPresetOff=true\nprintsV2=true\nimportSettings=\"{\\\"rootFolder\\\":\\\"/srv/"
               "photos\\\"}\"\n";
        // A second suite with a key of its own: a run that cleared or rewrote it would show up in
        // the comparison of the settings folder.
        std::ofstream(config / "Velmora" / "Velmora Photo Tests.ini") << "[General]\nmine=1\n";
    }

    Outcome run(const fs::path& folder) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt on Unix takes its temporary folder from TMPDIR and its settings folder from
        // XDG_CONFIG_HOME, which keeps both inside the root.
        env.insert("TMPDIR", QString::fromStdString(temporary.string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(config.string()));
        // Names a catalog that does not exist yet. The run is meant to use its own, so the test
        // can check that this file never appears.
        env.insert("VELMORA_CATALOG", QString::fromStdString((root / "user-catalog.json").string()));
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        QProcess process;
        process.setProcessEnvironment(env);
        // Errors go straight to the test's own stderr, leaving only the step lines in the output
        // parsed below.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(VELMORA_EXECUTABLE, {"--project-test", QString::fromStdString(folder.string())});
        EXPECT_TRUE(process.waitForFinished(240'000));
        Outcome outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, {}};
        std::istringstream out(process.readAllStandardOutput().toStdString());
        std::cout << "--project-test:\n";
        for (std::string line; std::getline(out, line);) {
            // Echoed as well as kept, so the test log shows every step when an expectation fails.
            std::cout << line << "\n";
            outcome.lines.push_back(line);
        }
        return outcome;
    }
};

TEST_F(ProjectScenario, EveryStepPassesAndTheRunLeavesNothingBehind) {
    const fs::path photos = root / "Tiec cuoi";
    fs::create_directories(photos);
    for (int i = 1; i <= 3; ++i) writePhoto(photos / ("IMG_000" + std::to_string(i) + ".jpg"), i);
    // Taken after SetUp wrote the suites and before the program starts; the comparison after the
    // run rests on this order.
    const auto before = contents(config);

    const Outcome outcome = run(photos);
    EXPECT_EQ(outcome.exitCode, 0);
    // 5 + 11 + 3 = 19. A step that is skipped prints neither PASS nor FAIL, so the count catches
    // what the check for failures would miss.
    EXPECT_EQ(outcome.passes(), 19) << "5 first steps, 11 upload states, 3 pairing steps";
    EXPECT_THAT(outcome.failures(), testing::IsEmpty());
    EXPECT_THAT(outcome.lines, testing::Contains("PASS Chọn thư mục → dự án “Tiec cuoi”, 3 ảnh, ảnh để nguyên chỗ"));
    EXPECT_THAT(outcome.lines, testing::Contains(HasSubstr("PASS Sửa hàng loạt 2 ảnh → 2 ảnh chờ nút Cập nhật")));

    EXPECT_THAT(namesUnder(temporary), testing::IsEmpty()) << "the run folder is removed";
    EXPECT_EQ(contents(config), before) << "the user's settings suites are untouched";
    EXPECT_FALSE(fs::exists(root / "user-catalog.json"));
    // The count goes through subfolders too, so a file added beside the photos would fail it as
    // much as a missing photo.
    EXPECT_EQ(contents(photos).size(), 3u) << "the photos stay where they are";
}

TEST_F(ProjectScenario, AFolderWithoutPhotosFailsWithTheFixturesLines) {
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    const Outcome outcome = run(empty);
    // Exactly 1, since a crash would give -1: the program has to report the failed steps and end
    // in the normal way.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.lines, testing::Contains("FAIL Chọn thư mục → dự án “empty”, 0 ảnh, ảnh để nguyên chỗ"));
    EXPECT_THAT(outcome.lines, testing::Contains("FAIL Đã chỉnh lại: không có dự án để thử"));
    EXPECT_THAT(outcome.lines, testing::Contains("FAIL RAW + JPEG: không tạo được dự án"));
    // The run folder has to go after a failed run as well.
    EXPECT_THAT(namesUnder(temporary), testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
