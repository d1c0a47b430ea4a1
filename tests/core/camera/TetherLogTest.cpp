/*
 * Checks the tether log at its outlets: the list in memory, the file on disk, standard output and
 * the two hooks. A log is built on a TetherLogFile, which may have no path or an unusable one, so
 * a test decides whether its lines reach the disk and reads the file back whole. Standard output
 * is captured around the appends, since a line is printed as well as stored.
 */
#include "camera/Ptp.h"
#include "camera/TetherLog.h"

#include "TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace velmora {
namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TetherLog, KeepsTheLast500Lines) {
    TetherLogFile file(std::nullopt);
    TetherLog log(file);
    int changes = 0;
    log.onChange = [&] { ++changes; };
    testing::internal::CaptureStdout();
    for (int i = 1; i <= 501; ++i) log.append("line " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), 500u);
    EXPECT_EQ(log.lines().front().text, "line 2");
    EXPECT_EQ(log.lines().back().text, "line 501");
    for (int i = 502; i <= 1000; ++i) log.append("line " + std::to_string(i));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.lines().front().text, "line 501");
    // The hook fires once per append, also when the append pushes an old line out.
    EXPECT_EQ(changes, 1000);
    EXPECT_NE(log.lines()[0].id, log.lines()[1].id);
}

TEST(TetherLog, WritesTimedLinesMarksErrorsAndFeedsTheHookAndStandardOutput) {
    const auto path = test::freshDirectory("tether") / "Velmora" / "tether.log";
    TetherLogFile file(path);
    TetherLog log(file);
    std::vector<std::pair<std::string, bool>> hooked;
    log.onLog = [&](const std::string& text, bool isError) { hooked.emplace_back(text, isError); };
    testing::internal::CaptureStdout();
    log.append("Đang tìm máy ảnh qua USB…");
    log.append("Máy ảnh đã ngắt kết nối.", true);
    log.append("a\nb");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Đang tìm máy ảnh qua USB…\n⚠️ Máy ảnh đã ngắt kết nối.\na\nb\n");
    // A text with a line break is still one append, so the hook sees three calls, not four.
    EXPECT_EQ(hooked.size(), 3u);
    EXPECT_TRUE(hooked[1].second);

    // The time stands before the error marker, and once per append: the second line of "a\nb" gets
    // none.
    const std::regex form(
        "\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d Đang tìm máy ảnh qua USB…\n"
        "\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d ⚠️ Máy ảnh đã ngắt kết nối\\.\n"
        "\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d a\nb\n");
    EXPECT_TRUE(std::regex_match(readFile(path), form)) << readFile(path);
    EXPECT_EQ(TetherLog::kErrorMarker, std::string("\xE2\x9A\xA0\xEF\xB8\x8F "));
}

TEST(TetherLog, EachRunStartsTheFileAfreshAtItsFirstLineOnly) {
    const auto path = test::freshDirectory("tether-runs") / "tether.log";
    { std::ofstream(path) << "previous run\n"; }
    TetherLogFile run(path);
    TetherLog first(run);
    EXPECT_EQ(readFile(path), "previous run\n") << "creating the log does not touch the file";
    testing::internal::CaptureStdout();
    first.append("one");
    // Both logs share one TetherLogFile, so the fresh start belongs to the file object: the first
    // line of this log must not wipe "one".
    TetherLog second(run);  // another hub in the same run
    second.append("two");
    first.clear();
    first.append("three");
    testing::internal::GetCapturedStdout();
    const std::string text = readFile(path);
    EXPECT_EQ(text.find("previous"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.find(" three\n"), std::string::npos) << "clearing the list leaves the file alone";
    EXPECT_EQ(first.lines().size(), 1u);
}

TEST(TetherLog, WithoutAUsableFolderKeepsLoggingInMemory) {
    const auto blocker = test::freshDirectory("tether-blocked") / "file";
    { std::ofstream(blocker) << "x"; }
    TetherLogFile file(blocker / "tether.log");  // its folder cannot exist: a file is in the way
    TetherLog log(file);
    testing::internal::CaptureStdout();
    log.append("still here", true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "⚠️ still here\n");
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(TetherLog, SharedFileLivesInTheStateFolder) {
    EXPECT_EQ(TetherLog::logURL(), test::sandbox() / "XDG_STATE_HOME" / "Velmora" / "tether.log");
    EXPECT_EQ(TetherLogFile::shared().path(), TetherLog::logURL());
}

TEST(TetherLog, HexDumpShowsAtMost48Bytes) {
    EXPECT_EQ(TetherLog::hexDump(Bytes{}), "");
    EXPECT_EQ(TetherLog::hexDump(Bytes{0x00, 0xAB, 0x10}), "00 AB 10");
    const std::string full = TetherLog::hexDump(Bytes(48, 0x5A));
    // Two digits per byte and 47 spaces between them: 48 * 3 - 1 = 143. A 49th byte adds only the
    // ellipsis.
    EXPECT_EQ(full.size(), 48u * 3 - 1);
    EXPECT_EQ(TetherLog::hexDump(Bytes(49, 0x5A)), full + " …");
}

TEST(TetherLog, TimeTextHasHoursMinutesSecondsAndMilliseconds) {
    // Hours and minutes stay open in the pattern because a time zone may shift them. The 7 must be
    // padded to 007.
    const auto time = std::chrono::system_clock::from_time_t(0) + std::chrono::milliseconds(7);
    EXPECT_TRUE(std::regex_match(TetherLog::timeText(time), std::regex("\\d\\d:\\d\\d:00\\.007")));
}

}  // namespace
}  // namespace velmora
