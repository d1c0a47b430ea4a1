// How each durable write reaches the disk, call by call. A kill -9 leaves the page cache in place,
// so only the order of the file-system calls shows that a power cut keeps what was reported done:
// the bytes synced before the name that shows them, the folder synced after the name.

#include "RecordingFileOps.h"
#include "TestEnvironment.h"
#include "camera/ShotFiles.h"
#include "image/Image.h"
#include "io/Jpeg.h"
#include "library/CatalogStore.h"
#include "library/FileMove.h"
#include "library/ImportPlacement.h"
#include "library/RestoreJournal.h"
#include "render/Exporter.h"
#include "util/FileOps.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <fstream>
#include <functional>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Steps = std::vector<std::string>;

// The temporary stream closes at the end of the statement, so the text is in the file on return.
// It bypasses the FileOps seam, so these set-up writes stay out of the recorded calls.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The only file of a folder whose name is not hidden.
fs::path onlyVisibleFile(const fs::path& folder) {
    // Stays empty when the folder holds no visible file; with several, the last one in directory
    // order would win.
    fs::path found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.path().filename().string().starts_with(".")) found = entry.path();
    return found;
}

// One kind of write and the calls it must make. The expected steps come back from `run` rather
// than standing beside it, because some of them, such as the journal's file name, are known only
// after the write.
struct Writer {
    const char* what;
    // Does the write through `ops` inside `folder`; returns what the steps of `folder` must be.
    std::function<Steps(files::FileOps& ops, const fs::path& folder)> run;
    // The steps another folder the write touches must show (the source of a move), if any.
    std::function<Steps(const fs::path& folder)> elsewhere = {};
};

// A sibling of the target, as "target" gives "target-src", so that the steps of the two folders
// can be told apart. The writer and the test both derive the path here and so agree on it.
fs::path elsewhereFolder(const fs::path& folder) {
    return folder.parent_path() / (folder.filename().string() + "-src");
}

const std::vector<Writer>& writers() {
    static const std::vector<Writer> list{
        {"the catalog",
         [](files::FileOps& ops, const fs::path& folder) {
             // The hidden file is synced before the rename puts it in place of catalog.json, so a
             // power cut leaves either the old catalog or the whole new one under that name.
             CatalogFile catalog;
             EXPECT_TRUE(catalog::save(folder / "catalog.json", catalog, ops));
             return Steps{"create (hidden)", "write (hidden)", "sync (hidden)", "rename (hidden) → catalog.json",
                          "sync folder"};
         }},
        {"an import copy",
         [](files::FileOps& ops, const fs::path& folder) {
             const fs::path card = elsewhereFolder(folder);
             fs::create_directories(card);
             writeText(card / "IMG_0001.JPG", "photo");
             const Placement placed = placeInto(folder, card / "IMG_0001.JPG", ops);
             EXPECT_EQ(placed.kind, Placement::Kind::Copied) << placed.problem;
             // The folder is synced twice: once while the copy still has its hidden name, and
             // again after the rename, without which the visible name could be lost in a power
             // cut. The rename must not replace, so a photo already in the folder under that name
             // survives.
             return Steps{"remove (hidden)",
                          "write (hidden)",
                          "sync (hidden)",
                          "sync folder",
                          "renameNoReplace (hidden) → IMG_0001.JPG",
                          "sync folder"};
         }},
        {"a trash move across disks",
         [](files::FileOps& ops, const fs::path& folder) {
             const fs::path from = elsewhereFolder(folder);
             fs::create_directories(from);
             writeText(from / "IMG_0002.JPG", "photo");
             // The cast to a reference throws std::bad_cast for any other FileOps, so this entry
             // can run only on a recording one.
             auto& recording = dynamic_cast<test::RecordingFileOps&>(ops);
             recording.failAll("renameNoReplace", EXDEV);  // another drive
             EXPECT_TRUE(moveWithoutReplacing(from / "IMG_0002.JPG", folder / "IMG_0002.JPG", ops, 0600));
             // The refused rename is recorded too and names both folders, so it opens this list
             // and the one for the source. The copy then goes straight to its final name, without
             // a hidden step.
             return Steps{"renameNoReplace IMG_0002.JPG → IMG_0002.JPG", "write IMG_0002.JPG", "sync IMG_0002.JPG",
                          "sync folder"};
         },
         [](const fs::path& from) {
             // The source folder has its own sync after the removal, since the sync of the target
             // folder says nothing about entries here.
             return Steps{"renameNoReplace IMG_0002.JPG → IMG_0002.JPG", "remove IMG_0002.JPG", "sync folder"};
         }},
        {"the restore journal",
         [](files::FileOps& ops, const fs::path& folder) {
             RestoreJournal journal(folder, Uuid::random(), folder / "catalog.json", ops);
             EXPECT_TRUE(journal.record({"/a/IMG_1.JPG", "/t/IMG_1.JPG", "/a/IMG_1 (2).JPG"}));
             EXPECT_TRUE(journal.record({"/a/IMG_2.JPG", "/t/IMG_2.JPG", "/a/IMG_2 (2).JPG"}));
             // The journal picks its own file name, so the test reads it from the folder. That
             // works while the journal is the one visible file there.
             const std::string name = onlyVisibleFile(folder).filename().string();
             // Its head line, the folder that now names it, then a line per placement.
             return Steps{"write " + name, "sync " + name,  "sync folder", "write " + name,
                          "sync " + name,  "write " + name, "sync " + name};
         }},
        {"a streamed shot",
         [](files::FileOps& ops, const fs::path& folder) {
             auto spool = SpoolFile::create(folder, ops);
             EXPECT_TRUE(spool);
             EXPECT_TRUE(spool->write(std::vector<std::uint8_t>{1, 2, 3}));
             EXPECT_TRUE(spool->commit("IMG_0003.CR3"));
             // A link fails if the name is already taken, so it cannot overwrite an earlier shot.
             // The single folder sync comes last and covers both the new name and the removal of
             // the hidden one.
             return Steps{"create (hidden)", "write (hidden)", "sync (hidden)", "link (hidden) → IMG_0003.CR3",
                          "remove (hidden)", "sync folder"};
         }},
        {"a streamed shot without links",
         [](files::FileOps& ops, const fs::path& folder) {
             // Stands for a file system without hard links. The commit then falls back to a rename
             // that does not replace, and no removal follows because the rename itself takes the
             // hidden name away.
             dynamic_cast<test::RecordingFileOps&>(ops).failAll("link", EPERM);
             auto spool = SpoolFile::create(folder, ops);
             EXPECT_TRUE(spool);
             EXPECT_TRUE(spool->write(std::vector<std::uint8_t>{1, 2, 3}));
             EXPECT_TRUE(spool->commit("IMG_0004.CR3"));
             return Steps{"create (hidden)",
                          "write (hidden)",
                          "sync (hidden)",
                          "link (hidden) → IMG_0004.CR3",
                          "renameNoReplace (hidden) → IMG_0004.CR3",
                          "sync folder"};
         }},
        {"a shot in memory",
         [](files::FileOps& ops, const fs::path& folder) {
             EXPECT_TRUE(saveUniqueFile(folder, "IMG_0005.JPG", std::vector<std::uint8_t>{1, 2, 3}, ops));
             // The whole shot is at hand, so it is written directly under its visible name, with
             // no hidden file and no rename.
             return Steps{"write IMG_0005.JPG", "sync IMG_0005.JPG", "sync folder"};
         }},
        {"an export",
         [](files::FileOps& ops, const fs::path& folder) {
             const Image picture = Image::constant({0.5f, 0.4f, 0.3f, 1}).cropped(Rect{0, 0, 8, 8});
             // The metadata path lies outside `folder`, so work on it would not be among the steps
             // compared here.
             const auto written = Exporter::write(picture, folder / "out.jpg", ExportSettings{},
                                                  folder.parent_path() / "no-metadata.jpg", ops);
             EXPECT_TRUE(written) << (written ? "" : written.error().detail);
             // The encoders write the temporary file by its path; the seam syncs and names it.
             return Steps{"create (hidden)", "sync (hidden)", "rename (hidden) → out.jpg", "sync folder"};
         }},
    };
    return list;
}

TEST(Durability, EveryWriteSyncsItsBytesThenItsNameThenItsFolder) {
    for (const Writer& writer : writers()) {
        SCOPED_TRACE(writer.what);
        // A fresh directory for each writer keeps files of one out of the steps of the next. The
        // extra "target" level leaves room for the sibling source folder inside that directory.
        const fs::path folder = test::freshDirectory("durability") / "target";
        fs::create_directories(folder);
        test::RecordingFileOps ops;
        // The write must run before the calls are read, so this line stays ahead of the
        // comparison. ElementsAreArray wants the same steps in the same order, so an extra or
        // missing sync fails as well.
        const Steps expected = writer.run(ops, folder);
        EXPECT_THAT(test::durableSteps(ops.calls(), folder), testing::ElementsAreArray(expected));
        if (writer.elsewhere) {
            const fs::path other = elsewhereFolder(folder);
            EXPECT_THAT(test::durableSteps(ops.calls(), other), testing::ElementsAreArray(writer.elsewhere(other)));
        }
    }
}

TEST(Durability, AFolderThatCannotBeSyncedIsReported) {
    const fs::path folder = test::freshDirectory("durability-folder") / "target";
    fs::create_directories(folder);
    test::RecordingFileOps ops;
    // Stays in force for all the writes below. Syncs of the files themselves still succeed, so
    // each result shows how the caller takes the loss of the last step alone.
    ops.failFolderSyncs(EIO);

    const std::string_view bytes = "{}";
    // The span holds one string_view, that is one piece of content, and not one byte.
    const auto written = files::writeAtomically(ops, folder / "settings.json", std::span(&bytes, 1));
    ASSERT_FALSE(written);
    EXPECT_THAT(written.error().message, testing::HasSubstr("flush the folder"));

    const Image picture = Image::constant({1, 1, 1, 1}).cropped(Rect{0, 0, 4, 4});
    const auto exported = Exporter::write(picture, folder / "out.jpg", ExportSettings{}, folder / "none.jpg", ops);
    ASSERT_FALSE(exported) << "an export is done only once its name is on disk";
    EXPECT_THAT(exported.error().detail, testing::HasSubstr("flush the folder"));

    const fs::path card = test::freshDirectory("durability-card");
    writeText(card / "IMG_7.JPG", "photo");
    const Placement placed = placeInto(folder, card / "IMG_7.JPG", ops);
    EXPECT_EQ(placed.kind, Placement::Kind::Failed) << "a copy whose name may vanish does not count";

    auto spool = SpoolFile::create(folder, ops);
    ASSERT_TRUE(spool);
    ASSERT_TRUE(spool->write(std::vector<std::uint8_t>{1}));
    // Unlike the writes above, a commit succeeds here and carries a warning: the bytes are synced
    // and the name is in place, and a failure would report a shot as lost that is there.
    const auto shot = spool->commit("IMG_8.CR3");
    ASSERT_TRUE(shot) << "the shot is whole under its name";
    EXPECT_THAT(shot->warning, testing::HasSubstr("flush the folder")) << "and the log hears of the risk";

    // A placement counts as recorded once the journal would survive a power cut, so record answers
    // false when the folder naming the journal cannot be synced.
    RestoreJournal journal(folder / "journal", Uuid::random(), folder / "catalog.json", ops);
    EXPECT_FALSE(journal.record({"/a/x.jpg", "/t/x.jpg", "/a/x (2).jpg"}));
}

}  // namespace
}  // namespace velmora
