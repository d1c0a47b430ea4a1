/*
 * Checks the scenarios' helpers by calling them directly, without starting the program: the texts
 * they print, the length of their waits and the photos picked for the Drive test. The wait test
 * changes environment variables of the whole test process, so it has to clear them when it ends.
 * The photo test works on files in a folder of its own.
 */
#include "GoogleDriveTestMode.h"
#include "ProjectScenario.h"
#include "Scenario.h"
#include "TestEnvironment.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The excerpt starts 80 characters before the difference, or at the start of the text if that is
// nearer, and runs for at most 200. With the difference at 100 it starts at 20 and so shows 80 of
// the shared letters; with it at 10 it shows the 10 shared ones and 190 more.
TEST(ScenarioLines, TheDiffLineShowsWhereTwoTextsPart) {
    const struct {
        std::string first, second, line;
        const char* why;
    } cases[] = {
        {"abcdef", "abcxef", "DIFF at 3: …abcdef\n   vs …abcxef", "the first differing character"},
        {"abc", "abcdef", "DIFF at 3: …abc\n   vs …abcdef", "a prefix parts at its own length"},
        {"ảnh", "ảnh đẹp", "DIFF at 3: …ảnh\n   vs …ảnh đẹp", "counted in characters, not bytes"},
        {std::string(100, 'a') + "b", std::string(100, 'a') + "c",
         "DIFF at 100: …" + std::string(80, 'a') + "b\n   vs …" + std::string(80, 'a') + "c",
         "from 80 characters before"},
        {std::string(10, 'x') + std::string(490, 'a'), std::string(10, 'x') + std::string(490, 'b'),
         "DIFF at 10: …" + std::string(10, 'x') + std::string(190, 'a') + "\n   vs …" + std::string(10, 'x') +
             std::string(190, 'b'),
         "at most 200 of each"},
    };
    for (const auto& c : cases) EXPECT_EQ(projecttest::diffLine(c.first, c.second), c.line) << c.why;
}

// A wait's own variable shortens that wait alone, with the shared one still in force; neither
// ever lengthens a wait, and what is not a positive number is ignored.
TEST(ScenarioWaits, AWaitsOwnLimitShortensItAloneAndNeverLengthensIt) {
    using std::chrono::milliseconds;
    constexpr const char* kShared = "VELMORA_SCENARIO_WAIT_LIMIT";
    constexpr const char* kOwn = "VELMORA_SCENARIO_TEST_OWN_LIMIT";
    const struct {
        const char *shared, *own;
        // The expected wait when the own variable is passed, and when it is not although it is
        // still set: with "5" and "3" these are 3000 and 5000 ms.
        milliseconds limit, withoutOwn;
        const char* why;
    } cases[] = {
        {nullptr, nullptr, milliseconds(15000), milliseconds(15000), "the full bound"},
        {nullptr, "3", milliseconds(3000), milliseconds(15000), "the own variable cuts its wait alone"},
        {"5", "3", milliseconds(3000), milliseconds(5000), "the smaller of the two"},
        {"2", "3", milliseconds(2000), milliseconds(2000), "the shared one still holds"},
        {nullptr, "40", milliseconds(15000), milliseconds(15000), "never longer than the bound"},
        {nullptr, "0", milliseconds(15000), milliseconds(15000), "zero is no limit"},
        {nullptr, "soon", milliseconds(15000), milliseconds(15000), "nor is a word"},
        {nullptr, "0.25", milliseconds(250), milliseconds(15000), "fractions of a second"},
    };
    for (const auto& c : cases) {
        // Null unsets the variable, so no value is carried over from the previous case or from the
        // shell that started the tests.
        const auto set = [](const char* name, const char* value) {
            if (value) setenv(name, value, 1);
            else unsetenv(name);
        };
        set(kShared, c.shared);
        set(kOwn, c.own);
        EXPECT_EQ(scenario::waitLimit(milliseconds(15000), kOwn), c.limit) << c.why;
        EXPECT_EQ(scenario::waitLimit(milliseconds(15000)), c.withoutOwn) << c.why;
    }
    // Tests in one binary share the environment; a limit left set would shorten waits in later
    // tests.
    unsetenv(kShared);
    unsetenv(kOwn);
}

TEST(ScenarioLines, NamesPrintQuotedInBrackets) {
    EXPECT_EQ(scenario::quotedList({}), "[]");
    EXPECT_EQ(scenario::quotedList({"Sync B"}), "[\"Sync B\"]");
    EXPECT_EQ(scenario::quotedList({"A", "Sync B"}), "[\"A\", \"Sync B\"]");
}

TEST(DriveTestPhotos, ImagesOfAnyNameByFullPathAtMostThree) {
    const fs::path folder = test::freshDirectory("drive-test-photos");
    // Every file holds the same single byte, so the choice can only come from the name. The
    // upper-case extension counts, while the text file and the name without an extension do not.
    for (const char* name : {"b.JPG", "1.png", ".hidden.jpg", "notes.txt", "a.cr2", "c.heic", "noext"})
        std::ofstream(folder / name) << "x";
    std::vector<std::string> names;
    for (const std::string& path : driveTestPhotos(folder.string(), 3)) names.push_back(fs::path(path).filename());
    // Sorted by character code, where "." comes before digits and digits before letters; the cut
    // to three comes after the sort.
    EXPECT_THAT(names, testing::ElementsAre(".hidden.jpg", "1.png", "a.cr2")) << "hidden files count and sort first";
    EXPECT_EQ(driveTestPhotos(folder.string(), 10).size(), 5u);
    // A missing folder gives an empty list rather than an exception.
    EXPECT_TRUE(driveTestPhotos((folder / "missing").string(), 3).empty());
}

}  // namespace
}  // namespace velmora
