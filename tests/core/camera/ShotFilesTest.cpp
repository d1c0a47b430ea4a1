#include "camera/ShotFiles.h"

#include "TestEnvironment.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <fstream>

namespace velmora {
namespace {

TEST(ShotFilesTest, CameraNamesAreReducedToAPlainFileName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"DSC_0001.JPG", "DSC_0001.JPG"},
        {"../../x.jpg", "x.jpg"},
        {"..\\..\\evil.jpg", "evil.jpg"},
        {"/etc/passwd", "passwd"},
        {"DCIM/100CANON/IMG_1.CR3", "IMG_1.CR3"},
        {"", "IMG_42.JPG"},
        {".", "IMG_42.JPG"},
        {"..", "IMG_42.JPG"},
        {"photos/..", "IMG_42.JPG"},
        {".hidden.jpg", "IMG_42.JPG"},
        {"a/", "IMG_42.JPG"},
        {std::string("bad\0name.jpg", 12), "IMG_42.JPG"},
        {"line\nbreak.jpg", "IMG_42.JPG"},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(safeShotName(given, 42), expected) << given;
}

TEST(ShotFilesTest, ClashingNamesGetCountersAndNothingIsOverwritten) {
    const auto folder = test::freshDirectory("shots") / "made";
    const std::vector<std::uint8_t> first{1, 2, 3};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(saveUniqueFile(folder, "IMG_0012.JPG", first));
    for (const char* name : {"IMG_0012.JPG", "IMG_0012_1.JPG", "IMG_0012_2.JPG"})
        EXPECT_EQ(std::filesystem::file_size(folder / name), 3u) << name;

    // A link planted under the wanted name is never followed.
    const auto outside = test::freshDirectory("shots-outside") / "target";
    std::ofstream(outside) << "keep";
    std::filesystem::create_symlink(outside, folder / "LINK.JPG");
    const auto saved = saveUniqueFile(folder, "LINK.JPG", first);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->filename(), "LINK_1.JPG");
    EXPECT_EQ(std::filesystem::file_size(outside), 4u);
}

TEST(ShotFilesTest, ThePrivateDownloadFolderIsTheUsersAlone) {
    const auto folder = privateDownloadFolder();
    EXPECT_EQ(folder.parent_path(), paths::cache());
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ::chmod(folder.c_str(), 0755);
    privateDownloadFolder();
    ::stat(folder.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
}  // namespace velmora
