// Catalog saves off the main thread, the one-process hold on a catalog, and quitting while
// background passes run.
#include "library/CatalogKeeper.h"
#include "library/CatalogLock.h"
#include "library/CatalogStore.h"
#include "library/CatalogWriter.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"

#include "ChildProcess.h"
#include "LibraryFixture.h"
#include "TestEnvironment.h"
#include "library/Culling.h"
#include "library/Upkeep.h"
#include "util/FileIO.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <latch>
#include <mutex>

namespace velmora {
namespace {

using CatalogWrites = test::LibraryFixture;

// The variable must be set when this runs, since a path cannot be built from a null pointer. It is
// read anew at each call, also where it serves as a default argument.
std::filesystem::path catalogFile() { return std::getenv("VELMORA_CATALOG"); }

// Returns 0 when the file cannot be examined, which no expected mode equals. The mask drops the
// file type, so 0100600 becomes 0600.
unsigned modeOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

// Whether another holder (a fresh open of the lock file) could take the catalog now.
bool lockFree(const std::filesystem::path& catalog) {
    // flock belongs to the open file, not to the process, so this separate open is refused even
    // when the hold is this process's own. A missing lock file is created, and one that cannot be
    // opened counts as not free.
    const int fd = ::open(CatalogLock::lockFile(catalog).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // LOCK_NB makes a taken lock fail at once instead of waiting for it. Closing the descriptor
    // gives up a lock gained here, so asking leaves nothing held.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// Reads what is on disk, not what the library has in memory. No catalog counts as 0 photos.
std::size_t storedPhotos(const std::filesystem::path& file = catalogFile()) {
    const auto outcome = catalog::load(file, catalog::Access::ReadOnly);
    return outcome.catalog ? outcome.catalog->file.photos.size() : 0;
}

TEST_F(CatalogWrites, TheFileIsPrivateAndOneQuitWritesOnce) {
    add({"a.jpg"});
    library->catalog().scheduleSave();
    QSignalSpy saved(library->catalogKeeper(), &CatalogKeeper::catalogSaved);
    // The signal is raised by name, and the direct connection runs its handlers before this line
    // returns. The explicit call after it is then the second notice of one quit and finds nothing
    // left to write.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    library->catalogKeeper()->saveBeforeQuit();  // the application delegate's notice of the same quit
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(library->catalog().savePending());
    EXPECT_EQ(storedPhotos(), 1u);
    EXPECT_EQ(modeOf(catalogFile()), 0600u) << "album PINs and guest links are the user's alone";
}

TEST_F(CatalogWrites, ADebouncedSaveIsWrittenInTheBackgroundAndAnnouncedOnce) {
    add({"a.jpg"});
    QSignalSpy saved(library->catalogKeeper(), &CatalogKeeper::catalogSaved);
    library->catalog().scheduleSave();
    // Waiting runs the event loop, which the delayed save needs to start and to be announced. The
    // limit of 30 seconds is only reached when something fails.
    ASSERT_TRUE(saved.wait(30000));
    add({"b.jpg"});
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    // The writer's own notice of that write was posted before the wait ended: deliver it.
    QCoreApplication::processEvents();
    // One announcement belongs to the delayed save and one to the direct save. A late notice
    // counted a second time would make three.
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(storedPhotos(), 2u);
}

// Unchanged photos hand their record to the save as it is; every kind of change, through a
// setter or a public field, gives a new record that matches the photo.
TEST_F(CatalogWrites, ASaveSharesUnchangedRecordsAndSeesEveryChange) {
    const PhotoRef photo = add({"a.jpg", 10});
    // The two results are compared as pointers, so equality means the same record was handed out,
    // not an equal copy.
    EXPECT_EQ(photo->storedRecord(), photo->storedRecord()) << "nothing changed: nothing copied";
    // The first entries go through setters, the later ones write public fields directly. Those
    // writes pass through no method that could note a change, so they have to be noticed when the
    // record is next asked for.
    const struct {
        const char* what;
        std::function<void(PhotoItem&)> change;
    } changes[] = {
        {"rating", [](PhotoItem& p) { p.setRating(4); }},
        {"keywords", [](PhotoItem& p) { p.setKeywords({"cưới"}); }},
        {"settings",
         [](PhotoItem& p) {
             EditSettings s = p.settings();
             s.basic.exposure = 1;
             p.setSettings(s);
         }},
        {"snapshots",
         [](PhotoItem& p) {
             p.setSnapshots({Snapshot{Uuid::random(), "A", Date{3}, p.settings()}});
         }},
        {"sharpness", [](PhotoItem& p) { p.meta->sharpness = 3.5; }},
        {"preset amount", [](PhotoItem& p) { p.presetAmount = 0.5; }},
        {"preset before", [](PhotoItem& p) { p.presetBefore = EditSettings::neutral(); }},
        {"added", [](PhotoItem& p) { p.added = Date{5}; }},
        {"import batch", [](PhotoItem& p) { p.importBatch = Uuid::random(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Holding the old record keeps its memory in use, so the new one cannot land at the same
        // address and look unchanged.
        const auto before = photo->storedRecord();
        c.change(*photo);
        const auto after = photo->storedRecord();
        EXPECT_NE(after, before);
        EXPECT_EQ(*after, photo->record());
    }
}

TEST(CatalogWriter, KeepsOnlyTheNewestWaitingSnapshotOfAFile) {
    const auto file = test::freshDirectory("writer") / "catalog.json";
    std::mutex mutex;
    std::condition_variable resumed;
    bool resume = false;
    std::vector<std::uint64_t> written;
    std::latch firstWritten(1);
    // Called on the writer's thread after each write. The first call blocks there until the test
    // lets it go, and later calls only note their ticket.
    CatalogWriter writer([&](const CatalogWriter::Written& done) {
        std::unique_lock lock(mutex);
        written.push_back(done.ticket);
        if (written.size() > 1) return;
        firstWritten.count_down();
        // The wait gives up the mutex while it sleeps, which lets the test thread take it below
        // and set the flag.
        resumed.wait(lock, [&] { return resume; });  // holds the thread while more arrive
    });
    // The number of photos identifies the snapshot, so the count read from the file at the end
    // tells which one was written last.
    const auto withPhotos = [](int count) {
        CatalogSnapshot snapshot;
        for (int i = 0; i < count; ++i)
            snapshot.photos.push_back(std::make_shared<const PhotoRecord>(
                PhotoItem(Uuid::random(), "/p/" + std::to_string(i) + ".jpg", EditSettings::neutral(), false)
                    .record()));
        return snapshot;
    };
    writer.submit(file, withPhotos(1));
    // The first write must be finished and its callback blocked before more arrive. Otherwise a
    // later snapshot could replace the first while it was still waiting.
    firstWritten.wait();
    EXPECT_TRUE(writer.busy());
    writer.submit(file, withPhotos(2));
    writer.submit(file, withPhotos(3));
    const auto last = writer.submit(file, withPhotos(4));
    {
        // The flag is set under the mutex so that the change cannot slip in between the callback's
        // check of it and its sleep, where the notification would be lost.
        const std::lock_guard lock(mutex);
        resume = true;
    }
    resumed.notify_all();
    ASSERT_TRUE(writer.wait(last));
    // The snapshots with 2 and 3 photos were each replaced while waiting, so only the first ticket
    // and the last appear.
    EXPECT_EQ(written, (std::vector<std::uint64_t>{1, last}));
    EXPECT_EQ(storedPhotos(file), 4u);
}

TEST_F(CatalogWrites, ASecondProcessOnAHeldCatalogSaysSoAndWritesNothing) {
    add({"a.jpg"});
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    const std::string before = *files::read(catalogFile());
    // The child prints no test report, so each check that fails returns its own exit code from 1
    // to 4. The second library is destroyed when the body returns, before the child exits, which
    // puts its shutdown under test too.
    const auto end = test::runInChild([&] {
        const test::TestLibrary other = test::makeTestLibrary(fastOptions());
        if (other->catalogKeeper()->holdsCatalog()) return 1;
        if (!other->navigation()->lastMessage() ||
            other->navigation()->lastMessage()->find(catalogFile().string()) == std::string::npos)
            return 2;
        if (other->catalog().items().size() != 1) return 3;  // it still shows what is there
        // Adds a real change, so the refused save has something it would have written.
        other->catalog().registerPhoto(
            std::make_shared<PhotoItem>(Uuid::random(), folder / "b.jpg", EditSettings::neutral(), false));
        if (other->catalogKeeper()->saveCatalogNow()) return 4;
        other->catalog().scheduleSave();
        return 0;  // its end must not write the pending save either
    });
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(*files::read(catalogFile()), before);

    library.reset();
    EXPECT_TRUE(lockFree(catalogFile())) << "the hold ends with the process's last library";
}

TEST_F(CatalogWrites, ACatalogWhoseLockCannotBeMadeOpensReadOnly) {
    add({"a.jpg"});
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    // The first library has to let go before its lock file is replaced, so that the next one must
    // take the lock afresh.
    library.reset();
    const std::string before = *files::read(catalogFile());
    // A folder where the lock file should be: opening it fails, as a share without locks does.
    std::filesystem::remove(CatalogLock::lockFile(catalogFile()));
    // A directory cannot be opened for writing, so taking the lock fails for a reason other than
    // another holder.
    std::filesystem::create_directory(CatalogLock::lockFile(catalogFile()));
    library = makeLibrary(fastOptions());
    EXPECT_FALSE(library->catalogKeeper()->holdsCatalog());
    ASSERT_TRUE(library->navigation()->lastMessage());
    EXPECT_THAT(*library->navigation()->lastMessage(), testing::HasSubstr("chỉ mở để xem"));
    EXPECT_THAT(*library->navigation()->lastMessage(), testing::HasSubstr(catalogFile().string()));
    EXPECT_EQ(library->catalog().items().size(), 1u) << "it still shows what is there";
    add({"b.jpg"});
    EXPECT_FALSE(library->catalogKeeper()->saveCatalogNow());
    library.reset();
    EXPECT_EQ(*files::read(catalogFile()), before) << "nothing written without the lock";
    // Removes the folder again, so that a later use of the same catalog path can create its lock
    // file.
    std::filesystem::remove(CatalogLock::lockFile(catalogFile()));
}

TEST_F(CatalogWrites, EverySpellingOfACatalogMeetsOneLock) {
    const auto base = test::freshDirectory("catalog-spellings");
    std::filesystem::create_directory(base / "real");
    std::filesystem::create_directory_symlink(base / "real", base / "linked");
    std::ofstream(base / "real" / "catalog.json") << "{}";
    std::filesystem::create_symlink(base / "real" / "catalog.json", base / "alias.json");

    const auto held = CatalogLock::take(base / "real" / "catalog.json");
    ASSERT_EQ(held.outcome, CatalogLock::Outcome::Held);
    // All three lead to base/real/catalog.json: through a linked folder, through a linked file,
    // and through a link followed by "..", which steps up from real to base.
    for (const auto& spelling :
         {base / "linked" / "catalog.json", base / "alias.json", base / "linked" / ".." / "real" / "catalog.json"}) {
        SCOPED_TRACE(spelling.string());
        const auto again = CatalogLock::take(spelling);
        EXPECT_EQ(again.outcome, CatalogLock::Outcome::Held) << "this process's own hold, not a second one";
        // The same lock object comes back. A second open in this process would be refused by the
        // first, as flock treats them as two holders.
        EXPECT_EQ(again.lock, held.lock);
        EXPECT_FALSE(lockFree(spelling)) << "another process finds it taken through this spelling too";
    }
}

TEST_F(CatalogWrites, HandingOverWritesThenLetsGoAndWritesNothingMore) {
    add({"a.jpg"});
    EXPECT_FALSE(lockFree(catalogFile()));
    // The write has to come before the release, since another process may load the file as soon as
    // the lock is free.
    library->catalogKeeper()->closeCatalog();
    EXPECT_EQ(storedPhotos(), 1u);
    EXPECT_TRUE(lockFree(catalogFile())) << "the new process can take the catalog";
    // The photo added now is offered to a direct save, a delayed save and the library's end. The
    // stored count stays at 1 through all three.
    add({"b.jpg"});
    EXPECT_FALSE(library->catalogKeeper()->saveCatalogNow());
    library->catalog().scheduleSave();
    library.reset();
    EXPECT_EQ(storedPhotos(), 1u);
}

// The first file is still being scored when the application quits in the middle of a long
// first pass; the library then goes.
TEST_F(CatalogWrites, QuittingStopsASharpnessPassAtTheNextFile) {
    constexpr int kPhotos = 2000;
    // Without a sharpness value each photo needs measuring, which gives the pass 2000 files to
    // work through.
    for (int i = 0; i < kPhotos; ++i) add({"p" + std::to_string(i), double(i)})->meta->sharpness.reset();
    std::atomic<int> measured = 0;
    std::latch started(1);
    std::latch quit(1);
    // The callback uses the counter and both latches of this test by reference, so the library
    // must be gone before the test returns.
    library->culling()->setSharpnessMeasure([&](const std::filesystem::path&) -> std::optional<double> {
        if (measured++ == 0) {
            started.count_down();
            quit.wait();  // the first file is scored until the quit has been asked for
        }
        return 100.0;
    });
    library->culling()->measureSharpness();
    // Quitting before the first file is in work would test a pass that had not begun.
    started.wait();
    library->upkeep()->checkMissingPhotos();
    library->catalogKeeper()->saveBeforeQuit();
    // Released only after the quit was asked for. In the other order the pass could run on through
    // many files first, and resetting the library without releasing it would wait forever.
    quit.count_down();
    library.reset();  // waits for the background queue
    EXPECT_LT(measured.load(), 100) << "the pass ended at the next file, not after every photo";
}

}  // namespace
}  // namespace velmora
