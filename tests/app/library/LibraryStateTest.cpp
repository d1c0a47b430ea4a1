/*
 * Runs a Library against real catalog files and checks when it loads, saves, sets aside or hands
 * over its catalog, and how it treats stored settings at start. The tests prepare the file or the
 * stored defaults first, because a Library reads them while it is constructed; then they act on it
 * and read the file back from disk. The base fixture points VELMORA_CATALOG at a file of the
 * test's own, while the owner tests drop that override so that the path follows the account.
 * Timing tests pass a ManualLoop, so the save delay runs on simulated time and the write itself is
 * awaited through a signal.
 */
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/CatalogLock.h"
#include "library/CatalogStore.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Screens.h"

#include "CatalogFixture.h"
#include "FaultyFileOps.h"
#include "TestEnvironment.h"
#include "camera/ManualLoop.h"
#include "library/ImportSettings.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Each test starts without stored owner, import settings or start-up mark, with its own catalog
// file (VELMORA_CATALOG) unless it clears the override.
class LibraryTest : public testing::Test {
protected:
    // Defaults outlive a test and TearDown removes none of them, so whatever an earlier test
    // stored goes here, before the body constructs a Library. A test that stores a new key needs
    // it added to these lists.
    void SetUp() override {
        // The two stores are separate: a key has to be removed from the one it is written to, or
        // the old value stays.
        for (const char* key : {"catalogOwner", "autoPresetOff"}) Library::standardDefaults().remove(key);
        for (const char* key : {"importSettings", "userPresets"}) Library::defaults().remove(key);
        m_folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        m_catalog = m_folder / "catalog.glintcat.json";
        setenv("VELMORA_CATALOG", m_catalog.c_str(), 1);
    }
    void TearDown() override { unsetenv("VELMORA_CATALOG"); }

    // Where a test adds a ManualLoop to these options, advancing it by 200 ms is what makes a
    // scheduled save due.
    static Library::Options fast() { return {.saveDelay = 200ms, .uploadRecheckDelay = 50ms}; }
    // No file is created at the path. The random id makes two photos of one path distinct, which
    // the path index test relies on.
    static PhotoRef newPhoto(const std::string& path) {
        return std::make_shared<PhotoItem>(Uuid::random(), path, EditSettings::neutral(), false);
    }
    // Finds the set-aside copy by the marker in its name and returns an empty path when there is
    // none. With several matches the last one listed wins, and directory order is unspecified, so
    // this suits folders with at most one.
    static std::filesystem::path onlyAside(const std::filesystem::path& folder) {
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) found = entry.path();
        return found;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_catalog;
};

TEST_F(LibraryTest, LoadsTheFixtureAndSavesItBackUnchanged) {
    const json::Json stored = test::fixtureCatalog();
    ASSERT_TRUE(files::writeAtomically(m_catalog, stored.dump()));
    Library library(fast());
    // An ASSERT, because the lines below index items 0 and 1.
    ASSERT_EQ(library.items().size(), 2u);
    EXPECT_EQ(library.albums().size(), 3u);
    EXPECT_EQ(library.albumFolders().size(), 2u);
    EXPECT_EQ(library.trash().size(), 1u);
    EXPECT_EQ(library.activeSessionID()->string(), "A0000000-0000-4000-8000-000000000001");
    EXPECT_FALSE(library.navigation()->lastMessage());
    const PhotoRef first = library.items()[0];
    EXPECT_EQ(library.photo(first->id), first);
    EXPECT_EQ(library.photoAtPath("/photos/b.jpg"), library.items()[1]);
    EXPECT_EQ(library.photoAtPath(first->url.string()), nullptr) << "a virtual copy is not indexed by path";

    // The spy starts after the load, so the count of 1 belongs to the explicit save alone. That
    // save is finished when saveCatalogNow returns, so nothing has to be awaited.
    QSignalSpy saved(library.catalogKeeper(), &CatalogKeeper::catalogSaved);
    ASSERT_TRUE(library.catalogKeeper()->saveCatalogNow());
    EXPECT_EQ(saved.count(), 1);
    // Both sides are parsed, so spacing in the file does not matter, but a field lost, added or
    // changed on the way through the Library does.
    EXPECT_EQ(json::Json::parse(*files::read(m_catalog)), stored);
}

// The two photos share a path but not an id: the path lookup moves on to the later one, while both
// stay in the list and the first is still found by its id.
TEST_F(LibraryTest, RegisterKeepsTheLaterPhotoOfAPath) {
    Library library(fast());
    const PhotoRef a = newPhoto("/p/same.jpg"), b = newPhoto("/p/same.jpg");
    QSignalSpy items(&library.catalog(), &PhotoCatalog::itemsChanged);
    library.registerPhoto(a);
    library.registerPhoto(b);
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(library.photoAtPath("/p/same.jpg"), b);
    EXPECT_EQ(library.photo(a->id), a);
    EXPECT_EQ(library.items().size(), 2u);
}

TEST_F(LibraryTest, TenRequestsAFifthOfTheDelayApartWriteOnce) {
    test::ManualLoop loop;
    Library library({.saveDelay = 1000ms, .loop = &loop});
    library.registerPhoto(newPhoto("/p/a.jpg"));
    QSignalSpy due(&library.catalog(), &PhotoCatalog::saveDue);
    QSignalSpy saved(library.catalogKeeper(), &CatalogKeeper::catalogSaved);
    // Requests come at 0, 200, ... 1800 ms and the clock stands at 2000 ms after the loop. One
    // delay after the last request is 2800 ms, hence 799 ms without a write and then 1 ms more.
    // That is still short of the limit of three delays, 3000 ms, so this test sees the postponing
    // alone.
    for (int i = 0; i < 10; ++i) {
        library.scheduleSave();
        loop.advance(200ms);
    }
    EXPECT_EQ(due.count(), 0) << "each request postpones the write";
    loop.advance(799ms);
    EXPECT_EQ(due.count(), 0) << "the full delay counts from the last request";
    loop.advance(1ms);
    EXPECT_EQ(due.count(), 1);
    // wait() looks for an emission from now on, so this passes because the write finishes after
    // advance() has returned. The 30 s are real time and an upper limit; the manual clock stands
    // still meanwhile.
    EXPECT_TRUE(saved.wait(30000));
    loop.advance(60s);
    EXPECT_EQ(due.count(), 1) << "a second write must not follow";
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(library.savePending());
    // Reads the file itself, so the signal is not taken as proof that the photo reached the disk.
    EXPECT_EQ(catalog::load(m_catalog).catalog->file.photos.size(), 1u);
}

// Shots arriving every half second never let the delay run out: the write still comes within
// three delays of the first change, so a crash mid-shoot loses seconds, not the shoot.
TEST_F(LibraryTest, RequestsThatNeverPauseStillWriteWithinThreeDelays) {
    test::ManualLoop loop;
    Library library({.saveDelay = 1000ms, .loop = &loop});
    library.registerPhoto(newPhoto("/p/a.jpg"));
    QSignalSpy due(&library.catalog(), &PhotoCatalog::saveDue);
    QSignalSpy saved(library.catalogKeeper(), &CatalogKeeper::catalogSaved);
    // This request, at 0 ms, starts the limit. The loop adds requests at 500 to 2500 ms; the plain
    // delay would then end at 3500 ms, but the limit of three delays ends at 3000 ms and wins.
    library.scheduleSave();
    for (int i = 0; i < 5; ++i) {
        loop.advance(500ms);
        library.scheduleSave();
    }
    EXPECT_EQ(due.count(), 0) << "2.5 s after the first request";
    loop.advance(500ms);
    EXPECT_EQ(due.count(), 1) << "3 s after the first request, though the last came 0.5 s ago";
    EXPECT_TRUE(saved.wait(30000));
    // The clock stands at 3000 ms, so this burst is due at 4000 ms. Had the first burst's limit
    // stayed in force, the write would come at once instead of after a full delay.
    library.registerPhoto(newPhoto("/p/b.jpg"));
    library.scheduleSave();
    loop.advance(999ms);
    EXPECT_EQ(due.count(), 1) << "the next burst starts its own count";
    loop.advance(1ms);
    EXPECT_EQ(due.count(), 2);
    EXPECT_TRUE(saved.wait(30000));
    EXPECT_EQ(catalog::load(m_catalog).catalog->file.photos.size(), 2u);
}

TEST_F(LibraryTest, APendingSaveIsWrittenAtQuitAndWhenTheLibraryGoes) {
    {
        Library library(fast());
        library.registerPhoto(newPhoto("/p/a.jpg"));
        library.scheduleSave();
        QSignalSpy saved(library.catalogKeeper(), &CatalogKeeper::catalogSaved);
        // The signal is private to QCoreApplication and cannot be emitted from here, so it is
        // invoked by name. A direct connection runs its handlers before the call returns, which
        // lets the next line count the save; the application itself does not quit.
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
        EXPECT_EQ(saved.count(), 1);
        // A second save is pending when the scope closes. No event loop runs in between, so the
        // 200 ms cannot fire and it is left to the Library's destruction to write this photo.
        library.registerPhoto(newPhoto("/p/b.jpg"));
        library.scheduleSave();
    }
    EXPECT_EQ(catalog::load(m_catalog).catalog->file.photos.size(), 2u);
}

TEST_F(LibraryTest, AnUndecodableCatalogIsSetAsideAndNeverOverwritten) {
    // Cutting the text leaves the outer JSON object unclosed, so the whole file fails to parse,
    // unlike the single bad photo in APartlyReadableCatalogKeepsTheRestAndTellsTheUser.
    const std::string broken = test::fixtureCatalog().dump().substr(0, 500);
    ASSERT_TRUE(files::writeAtomically(m_catalog, broken));
    Library library(fast());
    EXPECT_TRUE(library.items().empty());
    ASSERT_TRUE(library.navigation()->lastMessage());
    const auto aside = onlyAside(m_folder);
    // Must stop the test here: an empty path is found in any string, so the check of the message
    // below would pass without a set-aside file.
    ASSERT_FALSE(aside.empty());
    EXPECT_NE(library.navigation()->lastMessage()->find(aside.string()), std::string::npos)
        << *library.navigation()->lastMessage();

    // Saving is allowed again because the broken file has been moved out of the way. The new
    // catalog takes the usual path and the copy stays byte for byte the same.
    library.registerPhoto(newPhoto("/p/new.jpg"));
    ASSERT_TRUE(library.catalogKeeper()->saveCatalogNow());
    EXPECT_EQ(*files::read(aside), broken) << "the user's catalog is kept as it was";
    EXPECT_EQ(catalog::load(m_catalog).catalog->file.photos.size(), 1u);
}

TEST_F(LibraryTest, ACatalogThatCannotBeSetAsideIsNotSavedOver) {
    const std::string broken = "not json";
    ASSERT_TRUE(files::writeAtomically(m_catalog, broken));
    test::FaultyFileOps ops;
    // Armed before the Library exists, because setting aside happens during the load in its
    // constructor.
    ops.arm(test::FaultyFileOps::Fault::setAsideFails);
    Library::Options options = fast();
    options.fileOps = &ops;
    {
        // Declared before the Library so that it is destroyed after it; the options hold just a
        // pointer to the loop, as they do to `ops`.
        test::ManualLoop loop;
        options.loop = &loop;
        Library library(options);
        ASSERT_TRUE(library.navigation()->lastMessage());
        EXPECT_TRUE(onlyAside(m_folder).empty());
        ops.arm(test::FaultyFileOps::Fault::none);  // from here on a save could write over it
        library.registerPhoto(newPhoto("/p/new.jpg"));
        EXPECT_FALSE(library.catalogKeeper()->saveCatalogNow());
        QSignalSpy due(&library.catalog(), &PhotoCatalog::saveDue);
        library.scheduleSave();
        loop.advance(200ms);  // the scheduled save's chance to write over the catalog, which it must not take
        // The delay ran out and the signal fired, so the refusal to write lies behind saveDue and
        // not in the scheduling.
        EXPECT_EQ(due.count(), 1);
    }
    // Read after the Library is gone, so a write during its destruction would show up here too.
    EXPECT_EQ(*files::read(m_catalog), broken);
}

TEST_F(LibraryTest, ASaveOnAFullDiskKeepsThePreviousCatalogAndTellsTheUser) {
    test::FaultyFileOps ops;
    Library::Options options = fast();
    options.fileOps = &ops;
    Library library(options);
    library.registerPhoto(newPhoto("/p/a.jpg"));
    ASSERT_TRUE(library.catalogKeeper()->saveCatalogNow());
    const auto saved = files::read(m_catalog);

    // The write fails after 100 bytes, less than this catalog needs, so the failure comes in the
    // middle of the file and not at its start.
    ops.arm(test::FaultyFileOps::Fault::diskFull, 100);
    library.registerPhoto(newPhoto("/p/b.jpg"));
    EXPECT_FALSE(library.catalogKeeper()->saveCatalogNow());
    EXPECT_EQ(ops.written(), 100u) << "the disk filled midway through the write";
    ASSERT_TRUE(library.navigation()->lastMessage());
    EXPECT_THAT(*library.navigation()->lastMessage(), testing::StartsWith("Không lưu được thư viện ảnh: "));
    EXPECT_THAT(*library.navigation()->lastMessage(), testing::HasSubstr(std::strerror(ENOSPC)));
    // The save that failed did not touch the catalog's own path: the new content goes to a hidden
    // file beside it first, and the loop below looks for a leftover of that by its leading dot.
    EXPECT_EQ(files::read(m_catalog), saved);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with("." + m_catalog.filename().string()))
            << "a write cut short leaves nothing behind: " << entry.path();

    // The failed save lost nothing in memory, so this one writes both photos without anything
    // being registered again.
    ops.arm(test::FaultyFileOps::Fault::none);  // space again
    EXPECT_TRUE(library.catalogKeeper()->saveCatalogNow());
    EXPECT_EQ(catalog::load(m_catalog).catalog->file.photos.size(), 2u);
}

TEST_F(LibraryTest, APartlyReadableCatalogKeepsTheRestAndTellsTheUser) {
    json::Json stored = test::fixtureCatalog();
    // This value makes one of the two photos undecodable while the JSON stays valid, so the load
    // drops that photo and keeps the other.
    stored["photos"][0]["label"] = 9;
    ASSERT_TRUE(files::writeAtomically(m_catalog, stored.dump()));
    Library library(fast());
    EXPECT_EQ(library.items().size(), 1u);
    ASSERT_TRUE(library.navigation()->lastMessage());
    // The original is set aside whole, dropped photo included, because the next save would write
    // the catalog without it.
    EXPECT_EQ(json::Json::parse(*files::read(onlyAside(m_folder))), stored);
}

TEST_F(LibraryTest, FirstStartWritesTheImportSettingsAndTheMark) {
    Library library(fast());
    EXPECT_EQ(library.importer()->importSettings(), ImportSettings{});
    EXPECT_TRUE(Library::standardDefaults().boolean("autoPresetOff"));
    EXPECT_EQ(Library::load<ImportSettings>("importSettings"), ImportSettings{});
    EXPECT_EQ(library.presetUse()->presets().size(), Preset::builtIns().size());
    EXPECT_EQ(library.browsing()->filter(), LibraryFilter{});
    EXPECT_EQ(library.browsing()->source(), LibrarySource{});
    EXPECT_EQ(library.browsing()->sortKey(), SortKey::CaptureDate);
    EXPECT_TRUE(library.browsing()->sortAscending());
}

TEST_F(LibraryTest, AStoredTestRunFolderIsReplacedAtStart) {
    ImportSettings stored;
    stored.rootFolder =
        (QDir::tempPath() + "/velmora-project-test-E621E1F8-C36C-495A-93FC-0C247A3E6E5F/root").toStdString();
    stored.nextNumber = 42;
    stored.presetID = Preset::defaultID();
    stored.nextEffect = ImportSettings::NextEffect::Preset;
    Library::save(stored, "importSettings");
    // Marks the one-time reset as done. Without the mark the start would clear presetID and the
    // check of it below would fail.
    Library::standardDefaults().setBoolean("autoPresetOff", true);
    // One stored preset of the user's own, which is why the list below is one longer than the
    // built-in presets.
    Library::defaults().setJson("userPresets", json::Json::array({*json::toJson(Preset(Uuid::random(), "Mine", {}))}));
    Library library(fast());
    EXPECT_EQ(library.importer()->importSettings().rootFolder, ImportSettings::defaultRootFolder());
    EXPECT_EQ(library.importer()->importSettings().nextNumber, 42);
    EXPECT_EQ(library.importer()->importSettings().presetID, Preset::defaultID()) << "the one-time reset already ran";
    EXPECT_EQ(Library::load<ImportSettings>("importSettings")->rootFolder, stored.rootFolder)
        << "the cleaned value is stored only at the next change";
    EXPECT_EQ(library.presetUse()->presets().size(), Preset::builtIns().size() + 1);

    // Two folders under the temporary path that resemble a test run's folder but carry no UUID;
    // they are kept exactly as stored.
    for (const char* kept : {"/velmora photos/root", "/velmora-test-sTOirb/Projects"}) {
        stored.rootFolder = (QDir::tempPath() + kept).toStdString();  // no run folder: no UUID
        Library::save(stored, "importSettings");
        Library again(fast());
        EXPECT_EQ(again.importer()->importSettings().rootFolder, stored.rootFolder);
    }
}

// SetUp removed the mark, so the reset runs here. It changes the stored settings at once, unlike
// the replaced root folder, which is stored at the next change.
TEST_F(LibraryTest, TheOneTimeResetDropsTheImportPreset) {
    ImportSettings stored;
    stored.presetID = Preset::defaultID();
    Library::save(stored, "importSettings");
    Library library(fast());
    EXPECT_FALSE(library.importer()->importSettings().presetID);
    EXPECT_FALSE(Library::load<ImportSettings>("importSettings")->presetID);
}

// Runs without the override, so each account has a catalog path of its own and useCatalog can
// switch between them.
class LibraryOwnerTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // Has to follow the base SetUp, which sets the variable. The app data folder is emptied as
        // well, because tests reuse account names such as acc-1 and would find each other's
        // catalogs.
        unsetenv("VELMORA_CATALOG");
        std::filesystem::remove_all(paths::appData());
    }
    // Photo paths carry the file's stem and a counter, so photos from different catalogs can be
    // told apart. A failed ASSERT in here ends this helper but not the calling test.
    static void writeCatalog(const std::filesystem::path& file, std::size_t photos) {
        CatalogFile catalog;
        for (std::size_t i = 0; i < photos; ++i) {
            PhotoRecord record;
            record.id = Uuid::random();
            record.path = "/p/" + file.stem().string() + std::to_string(i) + ".jpg";
            catalog.photos.push_back(record);
        }
        catalog.projectsMigrated = true;  // as every save writes it
        catalog.trash.emplace();
        ASSERT_TRUE(catalog::save(file, catalog));
    }
};

TEST_F(LibraryOwnerTest, TheFirstAccountAdoptsTheOwnerlessCatalog) {
    const auto ownerless = CatalogKeeper::catalogURL(std::nullopt);
    writeCatalog(ownerless, 3);
    const std::string before = *files::read(ownerless);
    Library library(fast());
    ASSERT_EQ(library.items().size(), 3u);
    // A shared pointer compares by identity, so finding the same one after the switch shows that
    // adoption moved the file and kept the photos in memory.
    const PhotoRef shown = library.items()[0];
    library.catalogKeeper()->useCatalog("acc-1");
    EXPECT_EQ(library.catalogKeeper()->catalogOwner(), "acc-1");
    EXPECT_EQ(Library::standardDefaults().string("catalogOwner"), "acc-1");
    EXPECT_FALSE(std::filesystem::exists(ownerless));
    // The account's file holds what the ownerless one held: the catalog changed its place, not its
    // content.
    EXPECT_EQ(json::Json::parse(*files::read(CatalogKeeper::catalogURL("acc-1"))), json::Json::parse(before));
    EXPECT_EQ(library.items()[0], shown) << "nothing is reloaded";

    library.catalogKeeper()->useCatalog("acc-1");
    EXPECT_EQ(library.items().size(), 3u) << "the same owner again does nothing";
}

TEST_F(LibraryOwnerTest, AdoptionThatCannotLockTheAccountsFileStaysOnTheOwnerlessCatalog) {
    const auto ownerless = CatalogKeeper::catalogURL(std::nullopt);
    writeCatalog(ownerless, 2);
    const std::string before = *files::read(ownerless);
    Library library(fast());
    // The directory occupies the lock's path, so the lock cannot be taken. Adoption then has to
    // give up before it writes the account's file, and the owner stays unset.
    std::filesystem::create_directory(CatalogLock::lockFile(CatalogKeeper::catalogURL("acc-9")));  // no lock file there
    library.catalogKeeper()->useCatalog("acc-9");
    EXPECT_FALSE(library.catalogKeeper()->catalogOwner());
    EXPECT_FALSE(std::filesystem::exists(CatalogKeeper::catalogURL("acc-9"))) << "nothing written unlocked";
    EXPECT_EQ(*files::read(ownerless), before);
    EXPECT_EQ(library.navigation()->lastMessage(),
              "Không chuyển được thư viện ảnh sang tài khoản; thư viện vẫn ở tệp cũ.");
}

// Follows the counts through three switches. The ownerless catalog has 2 photos and gains 1, so 3
// are saved; acc-2 brings its 5 and gains 1, so 6 are saved; acc-3 has no file and takes over the
// ownerless 3; acc-4 finds neither and starts empty.
TEST_F(LibraryOwnerTest, AnAccountWithACatalogGetsItAndTheOldOneIsKept) {
    writeCatalog(CatalogKeeper::catalogURL(std::nullopt), 2);
    writeCatalog(CatalogKeeper::catalogURL("acc-2"), 5);
    Library library(fast());
    // Leaves the home screen first, so that the return to it after the switch can be seen.
    library.navigation()->setScreen(Screen::Project);
    library.registerPhoto(newPhoto("/p/added-before-sign-in.jpg"));
    library.catalogKeeper()->useCatalog("acc-2");
    EXPECT_EQ(library.items().size(), 5u);
    EXPECT_EQ(library.navigation()->screen(), Screen::Home);
    EXPECT_EQ(library.navigation()->viewMode(), ViewMode::Grid);
    EXPECT_EQ(catalog::load(CatalogKeeper::catalogURL(std::nullopt)).catalog->file.photos.size(), 3u)
        << "the ownerless catalog was saved, with the photo added, and kept";

    // Switching on to an account without a file takes over the ownerless catalog.
    library.registerPhoto(newPhoto("/p/in-acc-2.jpg"));
    library.catalogKeeper()->useCatalog("acc-3");
    EXPECT_EQ(library.items().size(), 3u);
    // Taken over means moved: the ownerless file is gone, which is why acc-4 below finds nothing
    // to adopt.
    EXPECT_FALSE(std::filesystem::exists(CatalogKeeper::catalogURL(std::nullopt)));
    EXPECT_EQ(catalog::load(CatalogKeeper::catalogURL("acc-2")).catalog->file.photos.size(), 6u);

    // And to one with no file at all: an empty library and a new file.
    library.catalogKeeper()->useCatalog("acc-4");
    EXPECT_TRUE(library.items().empty());
    EXPECT_TRUE(library.trash().empty());
    // The new file is on disk as soon as the switch is done, without a save being asked for.
    EXPECT_EQ(catalog::load(CatalogKeeper::catalogURL("acc-4")).state, catalog::LoadOutcome::State::Loaded);
}

TEST_F(LibraryOwnerTest, TheOverrideKeepsItsOneFile) {
    // The owner fixture cleared the variable, so it is set again before the Library reads it. With
    // it set, an account neither changes the owner nor the photos shown.
    setenv("VELMORA_CATALOG", m_catalog.c_str(), 1);
    Library library(fast());
    library.registerPhoto(newPhoto("/p/a.jpg"));
    library.catalogKeeper()->useCatalog("acc-1");
    EXPECT_FALSE(library.catalogKeeper()->catalogOwner());
    EXPECT_EQ(library.items().size(), 1u);
}

}  // namespace
}  // namespace velmora
