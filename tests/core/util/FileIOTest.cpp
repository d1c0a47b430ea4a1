#include "util/FileIO.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmora {
namespace {

std::size_t entriesIn(const std::filesystem::path& folder) {
    return std::size_t(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST(FileIO, WritesWholeFilesAndLeavesNoTemporaryBehind) {
    const auto folder = test::freshDirectory("atomic");
    const auto file = folder / "a.txt";
    ASSERT_TRUE(files::writeAtomically(file, "first"));
    ASSERT_TRUE(files::writeAtomically(file, "second"));
    EXPECT_EQ(files::read(file), "second");
    EXPECT_EQ(entriesIn(folder), 1u);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);

    ASSERT_TRUE(files::writeAtomically(file, "third", files::Existing::Keep));
    EXPECT_EQ(files::read(file), "second") << "an existing file is kept";
    EXPECT_EQ(entriesIn(folder), 1u);
    ASSERT_TRUE(files::writeAtomically(folder / "b.txt", std::string("\0x", 2), files::Existing::Keep));
    EXPECT_EQ(files::read(folder / "b.txt"), std::string("\0x", 2));
}

TEST(FileIO, ReportsWhatCannotBeDone) {
    const auto folder = test::freshDirectory("atomic-missing");
    const auto written = files::writeAtomically(folder / "missing" / "a.txt", "text");
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("a.txt"), std::string::npos);
    EXPECT_FALSE(files::read(folder / "none.txt"));
}

}  // namespace
}  // namespace velmora
