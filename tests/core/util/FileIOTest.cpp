/*
 * Exercises whole-file writes, size-capped reads and private folders against real files in a fresh
 * directory per test. Failures come back as results that test false and carry a message, so the
 * tests check both the outcome and the text a user would see. Directory entries are counted after
 * a write to catch a leftover temporary.
 */
#include "util/FileIO.h"

#include "TestEnvironment.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

// Counts the folder's direct entries of whatever name, so a stray temporary shows up without
// knowing how it is called.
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
    // A renamed file keeps its mode, so a temporary readable by its owner alone would show here.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);

    // Keep reports success although nothing is written, so a caller can't tell from the result
    // whether the file was there already.
    ASSERT_TRUE(files::writeAtomically(file, "third", files::Existing::Keep));
    EXPECT_EQ(files::read(file), "second") << "an existing file is kept";
    EXPECT_EQ(entriesIn(folder), 1u);
    // The length is given because the text starts with a NUL byte; without it the string would be
    // built empty.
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

TEST(FileIO, AFileFromOutsideOverItsCapIsRefusedBeforeItIsRead) {
    const auto folder = test::freshDirectory("bounded");
    const auto file = folder / "preset.xmp";
    // 20 MB by its length alone: a sparse file, so a read of it would find zeros, not the size.
    std::filesystem::resize_file((std::ofstream(file), file), 20u << 20);
    const auto refused = files::readAtMost(file, files::kMaxDocumentBytes);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "preset.xmp quá lớn (20 MB, tối đa 16 MB)") << "the size before any read";

    std::ofstream(folder / "small.xmp") << "<x/>";
    EXPECT_EQ(files::readAtMost(folder / "small.xmp", files::kMaxDocumentBytes), "<x/>");
    // The file holds 4 bytes against a cap of 3, and both sizes round up to 1 MB in the message.
    EXPECT_EQ(files::readAtMost(folder / "small.xmp", 3).error().message, "small.xmp quá lớn (1 MB, tối đa 1 MB)")
        << "sizes round up to whole megabytes";
    EXPECT_FALSE(files::readAtMost(folder / "missing.xmp", 100));
    EXPECT_FALSE(files::readAtMost(folder, 100)) << "a folder is no file";
}

TEST(Paths, PrivateFoldersAreTheUsersAloneAndNoLinkStandsInForOne) {
    const auto folder = test::freshDirectory("private");
    const auto made = folder / "data" / "Trash";
    ASSERT_TRUE(paths::ensurePrivateDirectory(made));
    // The mask leaves out the set-id and sticky bits, so a set-group-id bit inherited from the
    // parent folder does not matter.
    EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::filesystem::permissions(made, std::filesystem::perms::all);
    ASSERT_TRUE(paths::ensurePrivateDirectory(made)) << "made private again";
    EXPECT_EQ(std::filesystem::status(made).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    std::filesystem::create_directory(folder / "elsewhere");
    // The link leads to a real directory, so a check that follows links would accept it.
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "link");
    EXPECT_FALSE(paths::ensurePrivateDirectory(folder / "link")) << "a link planted under the name";
}

}  // namespace
}  // namespace velmora
