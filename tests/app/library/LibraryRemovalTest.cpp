/*
 * Covers what happens when projects, albums and photos are removed: the question asked first, the
 * move to the trash or the permanent deletion after it, and what stays in the library and on disk.
 * A request such as `deleteProjectsAsking` only puts up an alert, and the removal runs when
 * `answerAlert(true)` follows. Which question a photo gets depends on the set of missing photos,
 * so `scan` must run after files are deleted and before the question is asked.
 */
#include "TrashFixture.h"

#include "WaitFor.h"
#include "delivery/LiveGallery.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/SelectionState.h"
#include "library/ThumbnailStore.h"
#include "library/TrashBin.h"
#include "library/TrashEntry.h"
#include "library/Upkeep.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class RemovalTest : public test::TrashFixture {
protected:
    // The check does its work on the background queue and hands the result back through the event
    // loop. Waiting for the queue alone is not enough; without `processEvents` the missing set
    // would still be the old one.
    void scan() {
        library->upkeep()->checkMissingPhotos();
        library->loading()->backgroundQueue().waitUntilIdle();
        QCoreApplication::processEvents();
    }
    // Changes a copy of the album list and assigns it whole. An id that matches no album leaves
    // the contents as they were.
    void setLive(const Uuid& project) {
        std::vector<Album> albums = library->albums();
        for (Album& a : albums)
            if (a.id == project) a.live = LiveGallery{.id = "g1", .on = true};
        library->setAlbums(std::move(albums));
    }
};

TEST_F(RemovalTest, TheProjectQuestionCountsPhotosOnceAndWarnsAboutLiveAlbums) {
    const PhotoRef shared = photoFile("shared.jpg"), a = photoFile("a.jpg"), b = photoFile("b.jpg");
    const Uuid wedding = project("Cưới", {shared, a});
    const Uuid studio = project("Studio", {shared, b}, 100);
    const Uuid album = manualAlbum("Chọn", {a});
    const std::string live =
        "\n\nDự án đang gửi ảnh live cho khách: ảnh chụp tiếp sẽ không lên album nữa. Album trên "
        "Nimbra vẫn còn, khách vẫn xem được ảnh đã gửi.";

    // Manual albums and unknown ids are filtered out first, and with no project left there is no
    // alert.
    library->trashBin()->deleteProjectsAsking({album, Uuid::random()});
    EXPECT_FALSE(library->questions()->alert()) << "no project among the ids: nothing is asked";

    library->trashBin()->deleteProjectsAsking({wedding});
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xóa dự án “Cưới”?");
    EXPECT_EQ(library->questions()->alert()->message,
              "2 ảnh và các chỉnh sửa vào Thùng rác, khôi phục được trong 30 ngày. File ảnh "
              "gốc trên ổ đĩa vẫn giữ nguyên.");
    EXPECT_EQ(library->questions()->alert()->confirmButton, "Chuyển vào Thùng rác");
    EXPECT_EQ(library->questions()->alert()->cancelButton, "Hủy");
    EXPECT_TRUE(library->questions()->alert()->warning);
    library->questions()->answerAlert(false);
    EXPECT_TRUE(library->album(wedding)) << "cancelling changes nothing";

    // One live project changes both the title and the message when it is deleted alone.
    setLive(studio);
    library->trashBin()->deleteProjectsAsking({studio});
    EXPECT_EQ(library->questions()->alert()->title, "Dự án “Studio” đang live — vẫn xoá?");
    library->questions()->answerAlert(false);

    // The manual album is ignored, leaving two projects. `shared` is in both but counts once, so
    // the message says 3 photos, not 4, and the live warning is added although only one of the
    // projects is live.
    library->trashBin()->deleteProjectsAsking({wedding, studio, album});
    EXPECT_EQ(library->questions()->alert()->title, "Xóa 2 dự án?");
    EXPECT_EQ(library->questions()->alert()->message,
              "3 ảnh và các chỉnh sửa vào Thùng rác, khôi phục được trong 30 ngày. File ảnh "
              "gốc trên ổ đĩa vẫn giữ nguyên." +
                  live);
    library->questions()->answerAlert(true);
    EXPECT_FALSE(library->album(wedding));
    EXPECT_FALSE(library->album(studio));
    EXPECT_EQ(library->trash().size(), 2u);
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển 2 mục vào Thùng rác");
}

TEST_F(RemovalTest, TheAlbumQuestionTrashesOnlyOnConfirmation) {
    const PhotoRef a = photoFile("a.jpg");
    const Uuid album = manualAlbum("Đẹp", {a});
    // An unknown id must raise no alert, since there would be no album name to ask about.
    library->trashBin()->deleteAlbumAsking(Uuid::random());
    EXPECT_FALSE(library->questions()->alert());
    library->trashBin()->deleteAlbumAsking(album);
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xóa album “Đẹp”?");
    EXPECT_EQ(library->questions()->alert()->message,
              "Chuyển vào Thùng rác, khôi phục được trong 30 ngày. Ảnh trong album vẫn còn "
              "trong thư viện và trên ổ đĩa.");
    library->questions()->answerAlert(true);
    EXPECT_FALSE(library->album(album));
    // Trashing an album removes the grouping only; its photo is still held by the library.
    EXPECT_TRUE(holds(a));
    EXPECT_EQ(library->trash().front().kind, TrashEntry::Kind::Album);
}

TEST_F(RemovalTest, PhotoQuestionsTurnToPermanentDeletionWhenEveryFileIsGone) {
    const PhotoRef gone = photoFile("shoot/gone.jpg"), present = photoFile("shoot/present.jpg");
    fs::remove(gone->url);
    // Without this scan the library would not know that `gone` has lost its file, and the
    // permanent wording would not appear.
    scan();

    // Both ways of removing photos go through the same checks by member pointer, as they differ
    // only in the normal wording: one takes the original files along, the other leaves them on
    // disk.
    const struct {
        void (TrashBin::*ask)(const std::set<Uuid>&);
        std::string title;
        std::string message;
    } normal[] = {
        {&TrashBin::trash, "Xóa 2 ảnh và file gốc?",
         "Ảnh và file gốc vào Thùng rác của Velmora, khôi phục được trong 30 ngày (sau đó file bị xóa hẳn)."},
        {&TrashBin::removeFromLibraryAsking, "Xóa 2 ảnh khỏi thư viện?",
         "Chuyển vào Thùng rác, khôi phục được trong 30 ngày. File gốc vẫn giữ nguyên trên ổ đĩa."},
    };
    // One photo with its file still present is enough for the normal question. Only when all
    // chosen photos are missing does it become permanent deletion, since there is no file left to
    // restore. Each alert is answered with false so that the next row finds both photos.
    for (const auto& c : normal) {
        SCOPED_TRACE(c.title);
        (library->trashBin()->*c.ask)({});
        EXPECT_FALSE(library->questions()->alert()) << "an empty set asks nothing";
        (library->trashBin()->*c.ask)({gone->id, present->id});
        ASSERT_TRUE(library->questions()->alert());
        EXPECT_EQ(library->questions()->alert()->title, c.title);
        EXPECT_EQ(library->questions()->alert()->message, c.message);
        EXPECT_EQ(library->questions()->alert()->confirmButton, "Chuyển vào Thùng rác");
        library->questions()->answerAlert(false);

        (library->trashBin()->*c.ask)({gone->id});
        ASSERT_TRUE(library->questions()->alert());
        EXPECT_EQ(library->questions()->alert()->title, "Xóa hẳn 1 ảnh đã bị xóa?");
        EXPECT_EQ(library->questions()->alert()->message,
                  "File của các ảnh này không còn trên ổ đĩa. Ảnh và chỉnh sửa bị xóa hẳn "
                  "khỏi thư viện, không vào Thùng rác.");
        EXPECT_EQ(library->questions()->alert()->confirmButton, "Xóa hẳn");
        library->questions()->answerAlert(false);
    }
    EXPECT_TRUE(holds(gone));

    // Confirming for a missing photo removes it at once and leaves no trash entry, so it cannot be
    // restored.
    library->trashBin()->trash({gone->id});
    library->questions()->answerAlert(true);
    EXPECT_FALSE(holds(gone));
    EXPECT_THAT(library->trash(), IsEmpty());
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã xóa hẳn 1 ảnh đã bị xóa khỏi ổ đĩa");

    library->trashBin()->trash({present->id});
    library->questions()->answerAlert(true);
    // Moving the original file is done after the answer returns, so the test waits, for at most 30
    // seconds, before looking at the disk.
    ASSERT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
    EXPECT_FALSE(fs::exists(present->url)) << "the file went into the trash folder";
    EXPECT_EQ(library->trash().front().files.size(), 1u);
}

TEST_F(RemovalTest, RemovingFromTheLibraryAskingKeepsTheFiles) {
    const PhotoRef a = photoFile("a.jpg");
    library->selectionState()->removeSelection();  // nothing selected, no current photo
    EXPECT_FALSE(library->questions()->alert());
    library->trashBin()->removeFromLibraryAsking({a->id});
    library->questions()->answerAlert(true);
    EXPECT_FALSE(holds(a));
    EXPECT_TRUE(fs::exists(a->url));
    // A trash entry is still made for the photo, but its file list is empty because the original
    // was not moved.
    EXPECT_THAT(library->trash().front().files, IsEmpty());
}

// A photo counts as missing only if its folder still exists. `kept` remains, so `deleted` and its
// virtual copy, which shares the file, are marked; `disk` is gone as a whole, so `unplugged` is
// not.
TEST_F(RemovalTest, TheScanMarksFilesGoneFromFoldersThatRemain) {
    const PhotoRef deleted = photoFile("kept/deleted.jpg"), fine = photoFile("kept/fine.jpg");
    photoFile("disk/unplugged.jpg");
    copyOf(fine, 1);
    const PhotoRef deletedCopy = copyOf(deleted, 1);
    fs::remove(deleted->url);
    fs::remove_all(folder / "disk");

    QSignalSpy changed(library->upkeep(), &Upkeep::missingPhotosChanged);
    scan();
    EXPECT_EQ(library->upkeep()->missingPhotos(), (std::set<Uuid>{deleted->id, deletedCopy->id}));
    EXPECT_EQ(changed.count(), 1);
    // The second scan finds the same set and must not emit the signal again, which would make
    // listeners refresh for nothing.
    scan();
    EXPECT_EQ(changed.count(), 1) << "an unchanged result is not assigned again";
}

TEST_F(RemovalTest, AddAppendsNewMembersOnly) {
    const PhotoRef a = photoFile("a.jpg"), b = photoFile("b.jpg");
    const Uuid album = manualAlbum("Chọn", {a});
    const Uuid smart = smartAlbum("Thông minh");
    library->browsing()->setSource(LibrarySource::album(album));

    library->add({a->id}, album);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã thêm 0 ảnh vào “Chọn”");
    // With nothing new to add, the message still reports 0 photos, but the album is not marked as
    // touched.
    EXPECT_FALSE(library->album(album)->touched);

    // Of the three ids, the unknown one and the existing member `a` are dropped, so one photo is
    // added and the message says 1.
    library->add({b->id, Uuid::random(), a->id}, album);
    EXPECT_THAT(members(album), ElementsAre(a->id, b->id)) << "unknown photos and members are skipped";
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã thêm 1 ảnh vào “Chọn”");
    EXPECT_TRUE(library->album(album)->touched);
    EXPECT_EQ(library->browsing()->visible().size(), 2u) << "the browsed album is refreshed";

    // The message from the previous call has to be cleared first, otherwise the check for silence
    // on a smart album would read the old text.
    library->navigation()->setLastMessage(std::nullopt);
    library->add({a->id}, smart);
    EXPECT_FALSE(library->navigation()->lastMessage());
    EXPECT_THAT(members(smart), IsEmpty());
}

TEST_F(RemovalTest, CoverAndAlbumsContaining) {
    const PhotoRef a = photoFile("a.jpg"), b = photoFile("b.jpg");
    const Uuid trip = project("Du lịch", {a, b});
    const Uuid album = manualAlbum("Chọn", {b});
    const Uuid empty = manualAlbum("Trống", {});
    const Uuid smart = smartAlbum("Tất cả");

    std::vector<Uuid> holding;
    for (const Album& held : library->albumsContaining(*b)) holding.push_back(held.id);
    EXPECT_THAT(holding, ElementsAre(trip, album)) << "never a smart album";

    std::vector<Album> albums = library->albums();
    // `trip` was created first and so is at index 0.
    albums[0].coverID = b->id;
    library->setAlbums(albums);
    EXPECT_EQ(library->projects()->cover(*library->album(trip)), b);
    // Once `b` has left the library it can no longer serve as the cover, so `cover` has to fall
    // back to `a` and not return null.
    library->removeFromLibrary({b->id}, true);
    EXPECT_EQ(library->projects()->cover(*library->album(trip)), a) << "a removed cover falls back to the first photo";
    EXPECT_EQ(library->projects()->cover(*library->album(empty)), nullptr);
    EXPECT_EQ(library->projects()->cover(*library->album(smart)), a) << "a smart album's first match";
}

TEST_F(RemovalTest, RemovingPhotosKeepsTheOriginalsPathAndDropsThumbnailsOnlyWithTheCloud) {
    const PhotoRef a = photoFile("a.jpg"), b = photoFile("b.jpg");
    const PhotoRef copy = copyOf(a, 1);
    const Uuid album = manualAlbum("Chọn", {a, copy, b});
    auto& thumbnails = ThumbnailStore::shared();
    fs::create_directories(thumbnails.directory());
    // The content is not a real image; only the presence of the files matters below. The store is
    // shared, so its directory is created first if needed.
    for (const PhotoRef& photo : {a, b}) std::ofstream(thumbnails.quickFile(photo->id)) << "jpeg";

    library->removeFromLibrary({copy->id}, false);
    // A virtual copy has the same path as its original. Removing the copy must not clear the path
    // lookup, or the original would seem unknown to the library.
    EXPECT_EQ(library->photoAtPath(a->url.string()), a) << "a virtual copy never takes its original's path";
    // The second argument decides about thumbnails: true keeps the quick file of `a`, and false,
    // used for `b` below, deletes it. The original on disk stays in both cases.
    library->removeFromLibrary({a->id}, true);
    EXPECT_EQ(library->photoAtPath(a->url.string()), nullptr);
    EXPECT_TRUE(fs::exists(thumbnails.quickFile(a->id)));
    library->removeFromLibrary({b->id}, false);
    EXPECT_FALSE(fs::exists(thumbnails.quickFile(b->id)));
    EXPECT_THAT(members(album), IsEmpty());
    EXPECT_THAT(library->items(), IsEmpty());
    EXPECT_TRUE(fs::exists(a->url));
    EXPECT_TRUE(library->savePending());
}

}  // namespace
}  // namespace velmora
