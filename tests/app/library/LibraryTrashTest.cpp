/*
 * Follows projects, albums, photos, presets and snapshots into the trash and back, with real files
 * on disk. Trashing changes the catalog at once, while moving, returning and deleting files is
 * left to later work, so the tests call settle() before they look at those files. A restore names
 * its entry; an undo goes through the current offer, which may cover several entries. Purging, by
 * hand or at a load, removes entries together with the files that were moved for them. The user's
 * messages are compared word for word, so a change of wording has to be made here too.
 */
#include "FaultyFileOps.h"
#include "TrashFixture.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/CatalogStore.h"
#include "library/FileMove.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/PhotoSnapshots.h"
#include "library/PresetUse.h"
#include "library/Questions.h"
#include "library/SelectionState.h"
#include "library/ThumbnailStore.h"
#include "library/TrashBin.h"
#include "library/TrashEntry.h"
#include "library/Upkeep.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <atomic>
#include <fstream>
#include <future>
#include <map>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Seconds in a day, the unit of secondsSince2001, so multiples of it can be subtracted from a date
// directly.
constexpr double kDay = 86'400;

class TrashTest : public test::TrashFixture {
protected:
    // These two keys are stored outside the catalog and outlive the Library, so a preset saved or
    // deleted by one test would otherwise show up in the next.
    void TearDown() override {
        test::TrashFixture::TearDown();
        Library::defaults().remove("userPresets");
        Library::defaults().remove("presetTombstones");
    }
    // New entries go in at the front. The reference points into the live list, which must not be
    // empty; copy the entry or its id when it is needed after the list has changed.
    const TrashEntry& newest() const { return library->catalog().trash().front(); }
    // Builds the path from the id without looking at the disk. Entries for which no file was moved
    // have no such folder, and several tests check just that.
    fs::path entryFolder(const TrashEntry& entry) const { return TrashBin::trashFolder() / entry.id.string(); }
    std::vector<std::string> paths(const TrashEntry& entry) const {
        std::vector<std::string> list;
        for (const PhotoRecord& record : entry.photos) list.push_back(record.path);
        return list;
    }
    // Files move into the trash, and purged folders go, once the catalog that says so is written;
    // restored files go back on the trash worker.
    void settle() {
        // The 30 s are a limit and not a pause: the wait ends as soon as no work is pending. A
        // failed ASSERT ends this helper and is recorded, but the calling test goes on.
        ASSERT_TRUE(test::waitFor([&] { return !library->trashBin()->trashWorkPending(); }, 30000));
    }
    // Using an offer does not withdraw it, so undo() can be called again after its entry is gone,
    // and some tests do so to show that nothing more happens.
    void undo() {
        ASSERT_TRUE(library->trashBin()->undoOffer());
        library->trashBin()->undoOffer()->undo();
        settle();
    }
    void restore(const Uuid& entry) {
        library->trashBin()->restore(entry);
        settle();
    }
};

// Whole days are rounded down from the time left of thirty days. After one second 2,591,999 s are
// left, which is 29 days and a fraction, so 29. After 29 days and an hour 23 hours are left, so 0
// days although the entry has not expired: daysLeft of 0 cannot stand in for expired().
TEST(TrashEntryTest, DaysLeftCountsWholeDaysOfTheThirty) {
    const Date now{800'000'000};
    const struct {
        double ago;
        long long days;
        bool expired;
        const char* why;
    } cases[] = {
        {1, 29, false, "a second old: 29 whole days left"}, {kDay + 1, 28, false, "one day and a second ago"},
        {29 * kDay + 3600, 0, false, "its last 24 hours"},  {30 * kDay - 60, 0, false, "a minute before expiry"},
        {30 * kDay + 60, 0, true, "a minute after expiry"}, {31 * kDay, 0, true, "never below zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TrashEntry entry;
        // Counted back from the fixed `now`, so the cases near the limit do not depend on the
        // clock or on how fast the test runs.
        entry.deletedAt = Date{now.secondsSince2001 - c.ago};
        EXPECT_EQ(entry.daysLeft(now), c.days);
        EXPECT_EQ(entry.expired(now), c.expired);
    }
}

TEST_F(TrashTest, AProjectLeavesWithThePhotosNoOtherProjectHoldsAndComesBackWhole) {
    const PhotoRef shared = photoFile("shared.jpg"), own = photoFile("own.jpg"), other = photoFile("other.jpg");
    const Uuid wedding = project("Cưới", {shared, own});
    const Uuid portraits = project("Chân dung", {shared, other}, 100);
    const Uuid picks = manualAlbum("Chọn", {own});
    const Uuid smart = smartAlbum("Tất cả");
    // Makes the project both the active session and the one on show, so the checks below can see
    // that both let go of it.
    library->setActiveSessionID(wedding);
    library->navigation()->openProject(wedding);

    // An album and an unknown id are passed along with the project; neither gets an entry, and the
    // album stays in the catalog.
    library->trashBin()->trashProjects({wedding, picks, Uuid::random()});
    ASSERT_EQ(library->catalog().trash().size(), 1u) << "only projects are trashed";
    const TrashEntry& entry = newest();
    EXPECT_EQ(entry.kind, TrashEntry::Kind::Project);
    EXPECT_EQ(entry.title, "Cưới");
    ASSERT_TRUE(entry.album);
    EXPECT_THAT(entry.album->photoIDs, ElementsAre(shared->id, own->id)) << "the record lists every photo";
    EXPECT_THAT(paths(entry), ElementsAre(own->url.string())) << "the shared photo stays in the library";
    EXPECT_EQ(entry.memberships, (std::map<std::string, std::vector<Uuid>>{{own->id.string(), {picks}}}))
        << "the manual album counts, the smart one and the project itself do not";
    EXPECT_THAT(entry.files, IsEmpty());
    EXPECT_FALSE(fs::exists(entryFolder(entry)));

    EXPECT_FALSE(library->catalog().album(wedding));
    // Neither the active session nor the browsing source may keep the id of a project that is
    // gone, so the first is cleared and the second falls back to all photos.
    EXPECT_FALSE(library->catalog().activeSessionID());
    EXPECT_EQ(library->browsing()->source().kind, LibrarySource::Kind::All);
    EXPECT_TRUE(holds(shared));
    EXPECT_FALSE(holds(own));
    EXPECT_THAT(members(portraits), ElementsAre(shared->id, other->id));
    EXPECT_THAT(members(picks), IsEmpty());
    EXPECT_TRUE(library->catalog().album(smart));
    EXPECT_TRUE(fs::exists(own->url)) << "nothing on disk is touched";
    EXPECT_TRUE(fs::exists(folder / "Projects" / "Cưới"));
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển “Cưới” vào Thùng rác");

    const auto offer = library->trashBin()->undoOffer()->id;
    undo();
    // The restore rebuilds more than the project: the photo returns to the library, to its place
    // after the shared one, and to the manual album recorded in the memberships.
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    ASSERT_TRUE(library->catalog().album(wedding));
    EXPECT_THAT(members(wedding), ElementsAre(shared->id, own->id));
    EXPECT_THAT(members(picks), ElementsAre(own->id));
    ASSERT_TRUE(library->catalog().photo(own->id));
    EXPECT_EQ(library->catalog().photo(own->id)->url, own->url);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã khôi phục “Cưới”");
    EXPECT_EQ(library->trashBin()->undoOffer()->id, offer) << "a restore leaves the offer alone";

    undo();  // the entry is gone: nothing more happens
    // Still three photos and four albums (two projects, a manual and a smart one), so the second
    // undo added no duplicates.
    EXPECT_EQ(library->catalog().items().size(), 3u);
    EXPECT_EQ(library->catalog().albums().size(), 4u);
}

// The home screen trashes projects and albums in several calls and offers one undo for all of them.
TEST_F(TrashTest, OneUndoBringsBackProjectsAndAlbumsTrashedTogether) {
    const PhotoRef shared = photoFile("shared.jpg"), a = photoFile("a.jpg"), b = photoFile("b.jpg");
    const Uuid newer = project("Mới", {shared, a});
    const Uuid older = project("Cũ", {shared, b}, 100);
    const Uuid kept = project("Giữ", {}, 200);
    const Uuid favourites = manualAlbum("Yêu thích", {shared, b});

    // When the newer project goes, the older one still holds the shared photo, so the entry gets
    // a.jpg alone. When the older one goes, no project is left that holds it, so it leaves
    // together with b.jpg. The manual album containing it does not keep it in the library.
    library->trashBin()->trashProjects({newer, older});
    ASSERT_EQ(library->catalog().trash().size(), 2u);
    EXPECT_EQ(library->catalog().trash()[1].title, "Mới") << "the newer project is processed first";
    EXPECT_THAT(paths(library->catalog().trash()[1]), ElementsAre(a->url.string()));
    EXPECT_THAT(paths(library->catalog().trash()[0]), UnorderedElementsAre(shared->url.string(), b->url.string()))
        << "a photo the two share goes with the older one";
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển 2 mục vào Thùng rác");

    // Ids are copied in the order of trashing, the front of the list being the latest, before the
    // album's entry moves them back by one.
    std::vector<Uuid> entries = {library->catalog().trash()[1].id, library->catalog().trash()[0].id};
    library->trashBin()->trashAlbum(favourites);
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển “Yêu thích” vào Thùng rác");
    entries.push_back(newest().id);
    // Trashing the album replaced the offer for the two projects; this replaces it again with one
    // that covers all three entries.
    library->trashBin()->offerTrashUndo(entries);
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển 3 mục vào Thùng rác");
    EXPECT_THAT(library->catalog().items(), IsEmpty());

    undo();
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    // The shared photo travelled in the older project's entry, yet the newer project gets it back
    // too, in first place, because each entry's album record lists its full membership.
    EXPECT_THAT(members(newer), ElementsAre(shared->id, a->id));
    EXPECT_THAT(members(older), ElementsAre(shared->id, b->id));
    EXPECT_THAT(members(favourites), ElementsAre(shared->id, b->id));
    EXPECT_TRUE(library->catalog().album(kept));
    EXPECT_EQ(library->catalog().items().size(), 3u);
    EXPECT_EQ(library->catalog().albums().size(), 4u);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã khôi phục 3 mục");
}

TEST_F(TrashTest, AnAlbumLeavesAloneAndItsPhotosStay) {
    const PhotoRef a = photoFile("a.jpg");
    const Uuid trip = project("Du lịch", {a});
    const Uuid best = manualAlbum("Đẹp nhất", {a});
    // An unknown id leaves no trace: no entry and no offer.
    library->trashBin()->trashAlbum(Uuid::random());
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    EXPECT_FALSE(library->trashBin()->undoOffer());

    library->trashBin()->trashAlbum(best);
    EXPECT_EQ(newest().kind, TrashEntry::Kind::Album);
    EXPECT_THAT(newest().photos, IsEmpty());
    EXPECT_FALSE(fs::exists(entryFolder(newest())));
    EXPECT_FALSE(library->catalog().album(best));
    EXPECT_TRUE(holds(a));
    EXPECT_THAT(members(trip), ElementsAre(a->id));

    // With false the photo leaves the catalog while its file stays where it is.
    library->trashBin()->trashPhotos({a->id}, false);
    EXPECT_EQ(library->catalog().trash().size(), 2u);
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển “a.jpg” vào Thùng rác")
        << "the offer names the newer entry only";
    undo();
    EXPECT_EQ(library->catalog().trash().size(), 1u) << "the undo restores only the newer entry";
    EXPECT_THAT(members(trip), ElementsAre(a->id));
    EXPECT_FALSE(library->catalog().album(best));
    restore(newest().id);
    EXPECT_THAT(members(best), ElementsAre(a->id));

    // An album restored while one of its photos is out of the library comes back without it.
    library->trashBin()->trashAlbum(best);
    library->trashBin()->trashPhotos({a->id}, false);
    // The photo was trashed after the album, so its entry is in front and the album's is at index
    // 1.
    restore(library->catalog().trash()[1].id);
    EXPECT_THAT(members(best), IsEmpty());
}

TEST_F(TrashTest, PhotosWithTheirFilesMoveIntoTheEntryFolderAndBack) {
    const PhotoRef a = photoFile("shoot/a.jpg"), b = photoFile("shoot/b.jpg");
    // A virtual copy has an id of its own but shares the file of its original. Once that file
    // moves the copy has nothing to show, so trashing the original takes both.
    const PhotoRef copy = copyOf(a, 1);
    const Uuid album = manualAlbum("Chọn", {a, copy, b});

    library->trashBin()->trashPhotos({a->id}, true);
    settle();
    const TrashEntry& entry = newest();
    EXPECT_EQ(entry.title, "2 ảnh") << "the virtual copy goes with its file";
    EXPECT_EQ(entry.photos.size(), 2u);
    ASSERT_EQ(entry.files.size(), 1u);
    // `files` maps a file's original path to its place in the trash, so two photos of one file
    // make one entry in it. The path is copied out because the trash entry is gone after the
    // restore.
    const fs::path moved = entry.files.at(a->url.string());
    EXPECT_EQ(moved.parent_path(), entryFolder(entry));
    // The moved file keeps its name behind eight hexadecimal digits, for example 1A2B3C4D-a.jpg.
    EXPECT_THAT(moved.filename().string(), testing::MatchesRegex("[0-9A-F]{8}-a\\.jpg"));
    EXPECT_EQ(content(moved), "shoot/a.jpg");
    EXPECT_FALSE(fs::exists(a->url));
    EXPECT_FALSE(holds(copy));
    EXPECT_THAT(members(album), ElementsAre(b->id));

    restore(entry.id);
    EXPECT_EQ(content(a->url), "shoot/a.jpg");
    EXPECT_FALSE(fs::exists(moved.parent_path()));
    // A restore removes the entry's own folder but not the trash folder around it.
    EXPECT_TRUE(fs::exists(TrashBin::trashFolder()));
    EXPECT_EQ(library->catalog().photoAtPath(a->url.string())->id, a->id);
    EXPECT_THAT(members(album), UnorderedElementsAre(b->id, a->id, copy->id));
    EXPECT_EQ(members(album).front(), b->id) << "the photos go back at the end of the album";
}

// A restore moves the files back on the trash worker with its progress; the entry stays listed,
// and cannot be restored twice or purged, until every file is back.
TEST_F(TrashTest, FilesGoBackOnTheWorkerAndTheEntryLeavesOnceTheyAreBack) {
    // Holds the worker after the first of two files, so the state in the middle of a restore can
    // be examined without a race. The shared future lets the hook wait until the test sets the
    // promise.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> moved = 0;
    library.reset();
    LibraryOptions options = fastOptions();
    // Called on the trash worker while the test runs on its own thread, hence the atomic counter.
    // The increment yields 0 for the first moved file alone, so the second one passes without
    // waiting.
    options.stepHook = [&](std::string_view step) {
        if (step == "restore.moved" && moved++ == 0) released.wait();
    };
    library = makeLibrary(options);
    const PhotoRef a = photoFile("day/a.jpg"), b = photoFile("day/b.jpg");
    const fs::path pathA = a->url, pathB = b->url;
    library->trashBin()->trashPhotos({a->id, b->id}, true);
    settle();
    const Uuid entry = newest().id;

    library->trashBin()->restore(entry);
    // From here until release.set_value() the worker stands still with one of two files back, so
    // the checks in between cannot be overtaken.
    ASSERT_TRUE(test::waitFor(
        [&] { return library->trashBin()->trashProgress() && library->trashBin()->trashProgress()->files == 1; },
        30000));
    EXPECT_EQ(library->trashBin()->trashProgress()->totalFiles, 2);
    EXPECT_TRUE(library->trashBin()->trashWorkPending());
    ASSERT_EQ(library->catalog().trash().size(), 1u) << "listed until its files are back";
    EXPECT_FALSE(holds(a));
    // Both calls have to be ignored while the files are on their way: a second restore would move
    // the same files again, and a purge would delete what is not back yet.
    library->trashBin()->restore(entry);
    library->trashBin()->purge({entry});
    EXPECT_EQ(library->catalog().trash().size(), 1u) << "neither a second restore nor a purge takes it meanwhile";

    release.set_value();
    settle();
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    EXPECT_FALSE(library->trashBin()->trashProgress());
    ASSERT_TRUE(library->catalog().photo(a->id) && library->catalog().photo(b->id));
    EXPECT_EQ(library->catalog().photo(a->id)->url, pathA);
    EXPECT_EQ(content(pathA), "day/a.jpg");
    EXPECT_EQ(content(pathB), "day/b.jpg");
    EXPECT_FALSE(fs::exists(TrashBin::trashFolder() / entry.string()));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã khôi phục “2 ảnh”");
}

TEST_F(TrashTest, WithoutMovingFilesNothingOnDiskChanges) {
    const PhotoRef a = photoFile("a.jpg");
    library->trashBin()->trashPhotos({a->id}, false);
    // Without a moved file the entry names none and gets no folder, so a later purge has nothing
    // of the photo to delete.
    EXPECT_THAT(newest().files, IsEmpty());
    EXPECT_FALSE(fs::exists(entryFolder(newest())));
    EXPECT_EQ(content(a->url), "a.jpg");
    EXPECT_FALSE(holds(a));
}

// The number goes before the extension, starts at 2 and rises until a name is free: with
// IMG_0002.JPG and IMG_0002 (2).JPG taken, the file becomes IMG_0002 (3).JPG. A name without an
// extension gets the number at its end.
TEST_F(TrashTest, AFileComesBackUnderAFreeNameWhenItsPlaceIsTaken) {
    const struct {
        std::string name;
        std::vector<std::string> taken;
        std::string back;
    } cases[] = {
        {"IMG_0001.JPG", {"IMG_0001.JPG"}, "IMG_0001 (2).JPG"},
        {"IMG_0002.JPG", {"IMG_0002.JPG", "IMG_0002 (2).JPG"}, "IMG_0002 (3).JPG"},
        {"README", {"README"}, "README (2)"},
        {"IMG_0003.JPG", {}, "IMG_0003.JPG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhotoRef photo = photoFile("gone/" + c.name);
        library->trashBin()->trashPhotos({photo->id}, true);
        settle();
        const Uuid entry = newest().id;
        // Also shows that the restore makes the folder again: in the last case nothing is taken,
        // so no one else has created it.
        fs::remove_all(folder / "gone");  // the folder itself was deleted meanwhile
        for (const std::string& name : c.taken) {
            fs::create_directories(folder / "gone");
            std::ofstream(folder / "gone" / name) << "someone else";
        }
        restore(entry);
        // A test photo's file contains the relative name it was created with, so the content tells
        // which file lies under a name.
        EXPECT_EQ(content(folder / "gone" / c.back), "gone/" + c.name);
        if (!c.taken.empty()) {
            EXPECT_EQ(content(folder / "gone" / c.name), "someone else") << "nothing is replaced";
        }
        ASSERT_TRUE(library->catalog().photo(photo->id));
        // The photo must follow its file to the new name, or it would show the stranger's file
        // under the old one.
        EXPECT_EQ(library->catalog().photo(photo->id)->url, folder / "gone" / c.back);
    }

    // A photo that never left still has its file moved back.
    const PhotoRef kept = photoFile("kept.jpg");
    library->trashBin()->trashPhotos({kept->id}, true);
    settle();
    // A copy, because the list is replaced below. Registering the photo while its entry is still
    // in the trash gives the state in which the restore must move the file but not add the photo a
    // second time.
    TrashEntry entry = newest();
    library->catalog().registerPhoto(kept);
    library->catalog().setTrash({entry});
    restore(entry.id);
    EXPECT_EQ(content(kept->url), "kept.jpg");
    EXPECT_EQ(std::count(library->catalog().items().begin(), library->catalog().items().end(), kept), 1);
}

TEST_F(TrashTest, AFileThatCannotMoveIsNeverLost) {
    // Trashing: a file that is not there cannot move; the photo is still trashed, and the user told.
    const PhotoRef absent = add({.name = "absent.jpg", .seconds = std::nullopt});
    const PhotoRef present = photoFile("present.jpg");
    library->trashBin()->trashPhotos({absent->id, present->id}, true);
    settle();
    EXPECT_EQ(newest().photos.size(), 2u);
    // Both photos are in the entry, but only the file that did move is named in it, so a restore
    // does not look for the other in the trash.
    EXPECT_EQ(newest().files.size(), 1u);
    EXPECT_EQ(library->navigation()->lastMessage(), "Không chuyển được 1 file vào Thùng rác; file vẫn nằm ở chỗ cũ.");
    ASSERT_TRUE(library->trashBin()->undoOffer());

    // Restoring: the old folder's place is now a file, so the photo's file cannot go back there;
    // it stays in the trash folder and the photo points at it.
    const PhotoRef blocked = photoFile("blocked/b.jpg");
    library->trashBin()->trashPhotos({blocked->id}, true);
    settle();
    const TrashEntry entry = newest();
    fs::remove_all(folder / "blocked");
    // A regular file under the folder's name keeps the folder from being created again, so the way
    // back is closed.
    std::ofstream(folder / "blocked") << "not a folder";
    restore(entry.id);
    const PhotoRef back = library->catalog().photo(blocked->id);
    ASSERT_TRUE(back);
    // The photo has to point at the file in the trash folder, since that is the one place where
    // its picture still exists.
    EXPECT_EQ(back->url, fs::path(entry.files.at(blocked->url.string())));
    EXPECT_EQ(content(back->url), "blocked/b.jpg");
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Đã khôi phục “b.jpg” · 1 file không về được chỗ cũ, vẫn nằm trong thư mục Thùng rác");
}

TEST_F(TrashTest, MovingNeverReplacesAFileAndCrossesVolumes) {
    const fs::path from = folder / "from.jpg", to = folder / "to.jpg";
    std::ofstream(from) << "mine";
    std::ofstream(to) << "theirs";
    // On one volume a taken target makes the move fail and leaves both files as they were; the
    // caller learns it from the return value.
    EXPECT_FALSE(moveWithoutReplacing(from, to));
    EXPECT_EQ(content(from), "mine");
    EXPECT_EQ(content(to), "theirs");

    // /dev/shm is a separate memory file system on most machines.
    struct stat here {
    }, there{};
    // Equal device numbers mean one file system, on which the rest would not test a crossing. The
    // checks above have already run by then.
    if (::stat(folder.c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second volume";
    // mkdtemp replaces the X's in place, so the string has to be writable, and it holds the real
    // folder name afterwards.
    std::string pattern = "/dev/shm/velmora-move-XXXXXX";
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const fs::path other(pattern);
    std::ofstream(other / "taken.jpg") << "theirs";
    EXPECT_FALSE(moveWithoutReplacing(from, other / "taken.jpg"));
    EXPECT_EQ(content(from), "mine");
    // A rename does not work between file systems, so the content has to be copied and the source
    // removed; the next two lines check both halves.
    EXPECT_TRUE(moveWithoutReplacing(from, other / "from.jpg"));
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(content(other / "from.jpg"), "mine");
    // This folder lies outside the test's own, so it is removed here.
    fs::remove_all(other);
}

// The trash folder on another drive than the photos: each move is a copy, and the second one
// runs out of space partway.
TEST_F(TrashTest, AMoveToAnotherDriveThatRunsOutOfSpaceLeavesTheFileWhereItWas) {
    test::FaultyFileOps ops;
    ops.setAcrossVolumes(true);
    LibraryOptions options = fastOptions();
    options.fileOps = &ops;
    library = makeLibrary(options);
    // The Library is a member of the fixture and would outlive this function's locals while still
    // holding a pointer to `ops`. The guard is declared after `ops`, so it runs first, also when
    // an ASSERT leaves early.
    const auto release = qScopeGuard([&] { library.reset(); });  // before `ops` goes
    const PhotoRef copied = photoFile("copied.jpg"), full = photoFile("full.jpg");

    library->trashBin()->trashPhotos({copied->id}, true);
    settle();
    const TrashEntry first = newest();
    ASSERT_EQ(first.files.size(), 1u);
    EXPECT_FALSE(fs::exists(copied->url));
    EXPECT_EQ(content(first.files.begin()->second), "copied.jpg");

    // The copy needs 8 bytes, the length of "full.jpg", and fails after 3. The fault is tied to
    // the trash folder, so saving the catalog is not what runs out of space.
    ops.arm(test::FaultyFileOps::Fault::diskFull, 3, TrashBin::trashFolder());
    library->trashBin()->trashPhotos({full->id}, true);
    settle();
    EXPECT_EQ(ops.written(), 3u) << "the copy ran out of space partway";
    EXPECT_EQ(content(full->url), "full.jpg") << "the original stays whole";
    EXPECT_THAT(newest().files, IsEmpty()) << "the entry no longer names a file in the trash";
    EXPECT_EQ(library->navigation()->lastMessage(), "Không chuyển được 1 file vào Thùng rác; file vẫn nằm ở chỗ cũ.");
    // The entry's folder was made before the copy failed; its marker file may stay, a part of the
    // photo may not.
    for (const auto& item : fs::directory_iterator(entryFolder(newest())))
        EXPECT_EQ(item.path().filename(), ".owner") << "nothing is left of the copy cut short";

    ops.arm(test::FaultyFileOps::Fault::none);
    // This entry names no file, so restoring it brings back the photo alone; the one after it also
    // copies its file back from the trash.
    restore(newest().id);
    restore(first.id);
    for (const PhotoRef& photo : {copied, full}) {
        ASSERT_TRUE(holds(photo));
        EXPECT_EQ(content(library->catalog().photo(photo->id)->url), photo->url.filename().string());
    }
}

TEST_F(TrashTest, PurgeDeletesEntriesWithTheirFoldersOnly) {
    const PhotoRef moved = photoFile("moved.jpg"), stays = photoFile("stays.jpg"), back = photoFile("back.jpg");
    library->trashBin()->trashPhotos({moved->id}, true);
    settle();
    const TrashEntry movedEntry = newest();
    library->trashBin()->trashPhotos({stays->id}, false);
    const Uuid staysEntry = newest().id;
    library->trashBin()->trashPhotos({back->id}, false);
    const Uuid backEntry = newest().id;
    // The photo is in the library again while its entry is still in the trash. Purging that entry
    // must not take the thumbnails away from a photo in use.
    library->catalog().registerPhoto(back);  // came back another way

    auto& thumbnails = ThumbnailStore::shared();
    for (const PhotoRef& photo : {moved, back}) {
        fs::create_directories(thumbnails.directory());
        std::ofstream(thumbnails.quickFile(photo->id)) << "jpeg";
    }
    library->trashBin()->purge({movedEntry.id, staysEntry, backEntry, Uuid::random()});
    // The entries are gone as soon as purge returns; their folders follow once the catalog is
    // written, hence settle() before the checks on disk.
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    settle();
    EXPECT_FALSE(fs::exists(entryFolder(movedEntry)));
    EXPECT_TRUE(fs::exists(TrashBin::trashFolder()));
    EXPECT_EQ(content(stays->url), "stays.jpg") << "files that were not moved are never touched";
    EXPECT_FALSE(fs::exists(thumbnails.quickFile(moved->id)));
    EXPECT_TRUE(fs::exists(thumbnails.quickFile(back->id))) << "a photo back in the library keeps its thumbnails";
    // Reads the list from the saved file: if folders went first and the program stopped, the
    // catalog would still list entries whose files are gone.
    EXPECT_THAT(*catalog::load(library->catalogKeeper()->catalogURL()).catalog->file.trash, IsEmpty())
        << "saved before the delete";

    undo();  // its entry is gone
    EXPECT_FALSE(holds(stays));
}

TEST_F(TrashTest, ALoadPurgesEntriesOlderThanThirtyDays) {
    const PhotoRef a = photoFile("a.jpg"), b = photoFile("b.jpg");
    library->trashBin()->trashPhotos({a->id}, true);
    TrashEntry expired = newest();
    library->trashBin()->trashPhotos({b->id}, true);
    settle();
    TrashEntry kept = newest();
    const Date now = Date::now();
    // One entry is a minute past thirty days and the other a minute short of them, so the test has
    // to reach the load within 60 s for the second to be kept.
    expired.deletedAt = Date{now.secondsSince2001 - 30 * kDay - 60};
    kept.deletedAt = Date{now.secondsSince2001 - 30 * kDay + 60};
    library->catalog().setTrash({kept, expired});
    // The changed dates exist in memory so far; the new Library reads them from the file, so they
    // have to be saved first.
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());

    library = makeLibrary(fastOptions());
    settle();
    ASSERT_EQ(library->catalog().trash().size(), 1u);
    EXPECT_EQ(newest().id, kept.id);
    EXPECT_FALSE(fs::exists(entryFolder(expired)));
    EXPECT_TRUE(fs::exists(entryFolder(kept)));
}

TEST_F(TrashTest, MissingPhotosLeaveForGoodWithoutAnEntry) {
    const PhotoRef a = photoFile("a.jpg"), b = photoFile("b.jpg"), c = photoFile("c.jpg"), d = photoFile("d.jpg");
    fs::remove(a->url);
    fs::remove(b->url);
    fs::remove(c->url);
    library->upkeep()->checkMissingPhotos();
    // The check looks at the files in the background and hands its result to this thread. Waiting
    // for the queue finishes the first part and processing events delivers it; with either left
    // out the set could still be empty.
    library->loading()->backgroundQueue().waitUntilIdle();
    QCoreApplication::processEvents();
    ASSERT_EQ(library->upkeep()->missingPhotos(), (std::set<Uuid>{a->id, b->id, c->id}));

    // Asks for the files to be moved as well, but there are none: these photos leave at once,
    // without an entry to restore and without an undo.
    library->trashBin()->trashPhotos({a->id, b->id}, true);
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    EXPECT_FALSE(library->trashBin()->undoOffer());
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã xóa hẳn 2 ảnh đã bị xóa khỏi ổ đĩa");
    EXPECT_EQ(library->upkeep()->missingPhotos(), std::set<Uuid>{c->id});
    EXPECT_FALSE(holds(a));

    // Clears the earlier message, so the check below can tell that a mix of missing and present
    // photos sets none of its own.
    library->navigation()->setLastMessage(std::nullopt);
    // The missing photo leaves for good and the present one gets an entry to itself, titled as if
    // it had been trashed alone.
    library->trashBin()->trashPhotos({c->id, d->id}, false);
    ASSERT_EQ(library->catalog().trash().size(), 1u);
    EXPECT_EQ(newest().title, "d.jpg");
    EXPECT_EQ(newest().photos.size(), 1u);
    EXPECT_FALSE(library->navigation()->lastMessage());
    EXPECT_FALSE(holds(c));
}

TEST_F(TrashTest, PresetsAndSnapshotsComeBack) {
    const PhotoRef photo = photoFile("a.jpg");
    // Saving a preset and adding snapshots both work on the current photo, so it has to be chosen
    // first.
    library->selectionState()->setCurrentID(photo->id);
    library->presetUse()->saveCurrentAsPreset("Ấm");
    const Preset preset = library->presetUse()->presets().back();
    library->presetUse()->deletePresetAsking(preset);
    // Deleting asks first; nothing goes into the trash until the question is answered with yes.
    library->questions()->answerAlert(true);
    EXPECT_EQ(newest().kind, TrashEntry::Kind::Preset);
    EXPECT_NE(library->presetUse()->presets().back().id, preset.id);
    // The deleted preset's id is also recorded in the defaults. A restore has to take that record
    // out again, not just put the preset back in the list.
    auto tombstones = Library::load<std::map<std::string, double>>("presetTombstones");
    ASSERT_TRUE(tombstones);
    EXPECT_TRUE(tombstones->contains(preset.id.string()));
    restore(newest().id);
    EXPECT_EQ(library->presetUse()->presets().back().id, preset.id);
    tombstones = Library::load<std::map<std::string, double>>("presetTombstones");
    // Both outcomes are fine: the key is gone altogether, or the map is there without this id.
    EXPECT_FALSE(tombstones && tombstones->contains(preset.id.string()));

    library->snapshots()->addSnapshot("Trước");
    library->snapshots()->addSnapshot("Sau");
    const Uuid before = photo->snapshots()[0].id;
    library->snapshots()->deleteSnapshotAsking(before);
    library->questions()->answerAlert(true);
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển “Trước” vào Thùng rác");
    // Added while the first snapshot is in the trash. The restore must give Trước, Sau, Mới, so
    // the old position is used and not the end of the list.
    library->snapshots()->addSnapshot("Mới");
    undo();
    ASSERT_EQ(photo->snapshots().size(), 3u);
    EXPECT_EQ(photo->snapshots()[0].id, before) << "back at the front";

    // A snapshot whose photo left the library waits in the trash for it.
    library->snapshots()->deleteSnapshotAsking(before);
    library->questions()->answerAlert(true);
    const Uuid entry = newest().id;
    library->trashBin()->trashPhotos({photo->id}, false);
    const Uuid photoEntry = newest().id;
    // The photo is in the trash itself, so the snapshot has nowhere to go and its entry is kept:
    // both entries are still there. After the photo is back, the same call succeeds.
    restore(entry);
    EXPECT_EQ(library->catalog().trash().size(), 2u);
    restore(photoEntry);
    restore(entry);
    EXPECT_THAT(library->catalog().trash(), IsEmpty());
    EXPECT_EQ(library->catalog().photo(photo->id)->snapshots()[0].id, before);
}

TEST_F(TrashTest, TheTrashListIsSavedWithTheCatalog) {
    const PhotoRef a = photoFile("a.jpg");
    library->trashBin()->trashPhotos({a->id}, true);
    settle();
    // The id is copied because the Library that owns the entry is replaced below. The second
    // Library knows the moved file's place from the saved catalog alone, so getting the file back
    // shows that the entry was stored with its file list.
    const Uuid entry = newest().id;
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    library = makeLibrary(fastOptions());
    ASSERT_EQ(library->catalog().trash().size(), 1u);
    restore(entry);
    EXPECT_EQ(content(a->url), "a.jpg");
    EXPECT_TRUE(library->catalog().photo(a->id));
}

}  // namespace
}  // namespace velmora
