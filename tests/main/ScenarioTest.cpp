#include "GoogleDriveTestMode.h"
#include "ProjectScenario.h"
#include "Scenario.h"
#include "TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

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

TEST(ScenarioLines, NamesPrintQuotedInBrackets) {
    EXPECT_EQ(scenario::quotedList({}), "[]");
    EXPECT_EQ(scenario::quotedList({"Sync B"}), "[\"Sync B\"]");
    EXPECT_EQ(scenario::quotedList({"A", "Sync B"}), "[\"A\", \"Sync B\"]");
}

TEST(DriveTestPhotos, ImagesOfAnyNameByFullPathAtMostThree) {
    const fs::path folder = test::freshDirectory("drive-test-photos");
    for (const char* name : {"b.JPG", "1.png", ".hidden.jpg", "notes.txt", "a.cr2", "c.heic", "noext"})
        std::ofstream(folder / name) << "x";
    std::vector<std::string> names;
    for (const std::string& path : driveTestPhotos(folder.string(), 3)) names.push_back(fs::path(path).filename());
    EXPECT_THAT(names, testing::ElementsAre(".hidden.jpg", "1.png", "a.cr2")) << "hidden files count and sort first";
    EXPECT_EQ(driveTestPhotos(folder.string(), 10).size(), 5u);
    EXPECT_TRUE(driveTestPhotos((folder / "missing").string(), 3).empty());
}

}  // namespace
}  // namespace velmora
