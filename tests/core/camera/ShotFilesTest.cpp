/*
 * Follows a camera-supplied name to disk: safeShotName reduces it to one plain component,
 * numberedShotName fits it and a counter into the length limit, and saveUniqueFile or
 * SpoolFile::commit stores bytes under a name not yet taken. The commit tests write through a
 * RecordingFileOps told which operations to fail, so fallbacks run on an ordinary disk. Results
 * are checked both in the returned value and in the real directory.
 */
#include "camera/ShotFiles.h"

#include "RecordingFileOps.h"
#include "TestEnvironment.h"
#include "util/Paths.h"
#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace velmora {
namespace {

TEST(ShotFilesTest, CameraNamesAreReducedToAPlainFileName) {
    // Both kinds of slash separate, and only the last component counts. If that is empty, starts
    // with a dot or holds a control byte, the number names the shot: with 42, "photos/.." gives
    // IMG_42.JPG. The explicit length 12 keeps the NUL and the text after it; without it the
    // string would end at "bad".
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
    // The "made" level does not exist yet, so the first save has to create it.
    const auto folder = test::freshDirectory("shots") / "made";
    const std::vector<std::uint8_t> first{1, 2, 3};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(saveUniqueFile(folder, "IMG_0012.JPG", first));
    for (const char* name : {"IMG_0012.JPG", "IMG_0012_1.JPG", "IMG_0012_2.JPG"})
        EXPECT_EQ(std::filesystem::file_size(folder / name), 3u) << name;

    // A link planted under the wanted name is never followed.
    const auto outside = test::freshDirectory("shots-outside") / "target";
    // The temporary stream closes at the end of this statement, so the four bytes are on disk
    // before the link is made. A save through the link would leave three bytes there, which the
    // last check would notice.
    std::ofstream(outside) << "keep";
    std::filesystem::create_symlink(outside, folder / "LINK.JPG");
    const auto saved = saveUniqueFile(folder, "LINK.JPG", first);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->file.filename(), "LINK_1.JPG");
    EXPECT_EQ(std::filesystem::file_size(outside), 4u);
}

TEST(ShotFilesTest, LongCameraNamesAreCutToTheFileSystemsLimitKeepingTheExtension) {
    const std::string vietnamese = "Ảnh_cưới_";  // letters of two and three bytes
    // Whole words are appended, so the input is valid UTF-8 and a broken letter in the result can
    // only come from the cut.
    std::string manyBytes;
    while (manyBytes.size() < 700) manyBytes += vietnamese;
    const struct {
        std::string name;
        std::string extension;
        const char* why;
    } cases[] = {
        {std::string(700, 'A') + ".CR3", ".CR3", "a plain name of 700 bytes"},
        {manyBytes + ".ARW", ".ARW", "cut between letters, never inside one"},
        {"IMG." + std::string(300, 'x'), "", "a 300-byte \"extension\" is part of the name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The counter takes its room from the stem: "_99999" needs six bytes, while the extension
        // must survive.
        for (int counter : {0, 1, 99999}) {
            const std::string name = numberedShotName(safeShotName(c.name, 7), counter);
            EXPECT_LE(name.size(), kMaxFileNameBytes);
            // Cutting before a three-byte letter can leave up to two bytes unused, so the result
            // may end slightly under the limit, by at most 7 bytes.
            EXPECT_GT(name.size(), kMaxFileNameBytes - 8) << "only what does not fit is cut";
            EXPECT_TRUE(utf8::isValid(name));
            if (!c.extension.empty()) {
                EXPECT_TRUE(name.ends_with(c.extension)) << name;
            }
        }
    }
}

// Returns a spool that already holds the bytes and only needs a commit. It uses EXPECT because the
// ASSERT macros return no value and would not compile in a function that must return one.
std::shared_ptr<SpoolFile> spoolWith(const std::filesystem::path& folder, files::FileOps& ops,
                                     const std::string& bytes) {
    auto created = SpoolFile::create(folder, ops);
    EXPECT_TRUE(created) << (created ? "" : created.error().message);
    auto spool = std::make_shared<SpoolFile>(std::move(*created));
    EXPECT_TRUE(spool->write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    return spool;
}

// A file that cannot be opened reads as empty, so a match with non-empty text also proves that the
// file exists.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the folder but the hidden spools.
std::vector<std::string> visibleNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ShotFilesTest, ACommitWithoutLinksStillNamesTheShotAndReplacesNothing) {
    const struct {
        const char* failing;
        int error;
        const char* why;
    } fileSystems[] = {
        {"link", EPERM, "FAT and exFAT: no hard links"},
        {"link", EOPNOTSUPP, "a FUSE mount without links"},
    };
    for (const auto& system : fileSystems) {
        SCOPED_TRACE(system.why);
        const auto folder = test::freshDirectory("shots-nolink");
        // Takes the wanted name beforehand, so the commit must do without a link and also move on
        // to the next counter.
        std::ofstream(folder / "IMG_0001.CR3") << "an earlier shot";
        test::RecordingFileOps ops;
        ops.failAll(system.failing, system.error);
        const auto spool = spoolWith(folder, ops, "the new shot");
        const auto saved = spool->commit("IMG_0001.CR3");
        ASSERT_TRUE(saved) << saved.error().message;
        EXPECT_EQ(saved->file, folder / "IMG_0001_1.CR3");
        EXPECT_EQ(contentOf(saved->file), "the new shot");
        EXPECT_EQ(contentOf(folder / "IMG_0001.CR3"), "an earlier shot") << "the taken name is kept";
        EXPECT_EQ(visibleNames(folder), (std::vector<std::string>{"IMG_0001.CR3", "IMG_0001_1.CR3"}));
        EXPECT_TRUE(saved->warning.empty()) << saved->warning;
    }

    // A file system that cannot refuse a replacement itself: looked at first, then renamed.
    const auto folder = test::freshDirectory("shots-norenameflags");
    std::ofstream(folder / "DSC_1.ARW") << "kept";
    test::RecordingFileOps ops;
    // With both operations refused, the commit has to notice by itself that DSC_1.ARW is taken,
    // since a plain POSIX rename replaces an existing file silently.
    ops.failAll("link", EPERM);
    ops.failAll("renameNoReplace", EINVAL);
    const auto saved = spoolWith(folder, ops, "new")->commit("DSC_1.ARW");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->file.filename(), "DSC_1_1.ARW");
    EXPECT_EQ(contentOf(folder / "DSC_1.ARW"), "kept");
}

TEST(ShotFilesTest, AShotWithA700ByteNameLandsUnderAValidName) {
    const auto folder = test::freshDirectory("shots-longname");
    const std::string cameraName = std::string(696, 'L') + ".NEF";
    // Both passes share the folder, so the second meets the shortened name of the first and must
    // fit a counter in as well.
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "with links" : "without links");
        test::RecordingFileOps ops;
        if (!links) ops.failAll("link", EPERM);
        const auto saved = spoolWith(folder, ops, "raw bytes")->commit(safeShotName(cameraName, 3));
        ASSERT_TRUE(saved) << saved.error().message;
        EXPECT_LE(saved->file.filename().string().size(), kMaxFileNameBytes);
        EXPECT_EQ(saved->file.extension(), ".NEF");
        EXPECT_EQ(contentOf(saved->file), "raw bytes");
    }
    EXPECT_EQ(visibleNames(folder).size(), 2u) << "the second took the next counter";
}

TEST(ShotFilesTest, AFailedCommitKeepsTheBytesUnderAVisibleNameAndSaysWhere) {
    const auto folder = test::freshDirectory("shots-failed");
    {
        // The inner scope ends the spool before the content is read below; ops is declared first
        // and so outlives it.
        test::RecordingFileOps ops;
        ops.failAll("link", EIO);  // a failing disk: no fallback makes it work
        const auto spool = spoolWith(folder, ops, "only copy");
        const auto saved = spool->commit("IMG_9.CR3");
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.error().message.find(std::strerror(EIO)), std::string::npos) << saved.error().message;
        EXPECT_EQ(spool->keptAt(), folder / "recovered-IMG_9.CR3");
    }
    EXPECT_EQ(contentOf(folder / "recovered-IMG_9.CR3"), "only copy") << "the spool's end removed nothing";

    // Not even a rename works: the bytes stay in the hidden spool, which the error names.
    const auto stuck = test::freshDirectory("shots-stuck");
    std::filesystem::path kept;
    {
        test::RecordingFileOps ops;
        ops.failAll("link", EIO);
        ops.failAll("renameNoReplace", EIO);
        const auto spool = spoolWith(stuck, ops, "still here");
        ASSERT_FALSE(spool->commit("IMG_10.CR3"));
        kept = spool->keptAt();
    }
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.parent_path(), stuck);
    EXPECT_EQ(contentOf(kept), "still here");
}

TEST(ShotFilesTest, ThePrivateDownloadFolderIsTheUsersAlone) {
    const auto folder = privateDownloadFolder();
    EXPECT_EQ(folder.parent_path(), paths::cache());
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ::chmod(folder.c_str(), 0755);
    // The folder now exists with 0755, so this call has to tighten an existing folder, not just
    // create a new one with the right mode.
    privateDownloadFolder();
    ::stat(folder.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

}  // namespace
}  // namespace velmora
