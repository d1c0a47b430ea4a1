#include "library/CatalogKeeper.h"
#include "library/CatalogStore.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "edit/LUTStore.h"
#include "library/ImportSettings.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// A library started on a data folder of its own, as on a first launch.
class LibraryStartUpTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        if (const char* data = std::getenv("XDG_DATA_HOME")) m_savedDataHome = data;
        setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
        setenv("VELMORA_CATALOG", (m_folder / "catalog.json").c_str(), 1);
        for (const char* key : {"catalogOwner", "autoPresetOff"}) Library::standardDefaults().remove(key);
        ImportSettings settings;
        settings.rootFolder = (m_folder / "Projects").string();
        Library::save(settings, "importSettings");
    }
    void TearDown() override {
        unsetenv("VELMORA_CATALOG");
        if (m_savedDataHome) setenv("XDG_DATA_HOME", m_savedDataHome->c_str(), 1);
        Library::defaults().remove("importSettings");
    }

    // An unreadable catalog leaves the library empty, says so, and keeps the file aside unchanged.
    void expectEmptiedWithTheFileKeptAside(Library& library, const std::string& text) const {
        EXPECT_EQ(library.photoCount(), 0);
        EXPECT_TRUE(library.albums().empty());
        ASSERT_TRUE(library.navigation()->lastMessage());
        EXPECT_NE(library.navigation()->lastMessage()->find("Không đọc được thư viện ảnh"), std::string::npos);
        bool keptAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            keptAside |= entry.path().filename().string().starts_with("catalog.json.unreadable-") &&
                         files::read(entry.path()) == text;
        EXPECT_TRUE(keptAside);
    }

    std::filesystem::path m_folder;
    std::optional<std::string> m_savedDataHome;
};

TEST_F(LibraryStartUpTest, GivesTheLUTStoreItsFolderSoImportedCubesApply) {
    Library library({.saveDelay = 50ms});
    const auto luts = m_folder / "data" / "Velmora Photo" / "LUTs";
    EXPECT_EQ(LUTStore::shared().directory(), luts);
    EXPECT_FALSE(std::filesystem::exists(luts)) << "made by the first LUT stored, not at start-up";

    const auto cube = m_folder / "Warm.cube";
    std::ofstream(cube) << "LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    library.presetUse()->importPresets({cube});
    EXPECT_EQ(library.navigation()->lastMessage(), "Đã nhập 1 preset");
    const Preset& imported = library.presetUse()->presets().back();
    ASSERT_TRUE(imported.settings.basic.extra.lut);
    EXPECT_NE(LUTStore::shared().cube(imported.settings.basic.extra.lut->id), nullptr)
        << "the render engine finds the table";
    EXPECT_TRUE(std::filesystem::exists(luts / (imported.settings.basic.extra.lut->id + ".cube")));
}

// A catalog file of `count` photos and two projects, as the last run of the app left it.
CatalogFile storedCatalog(std::size_t count) {
    CatalogFile stored;
    for (std::size_t i = 0; i < count; ++i) {
        PhotoRecord record;
        record.id = Uuid::random();
        record.path = "/photos/Cưới/IMG_" + std::to_string(i) + ".jpg";
        record.rating = long(i % 6);
        stored.photos.push_back(std::move(record));
    }
    for (const char* name : {"Cưới Lan", "Kỷ yếu"})
        stored.albums.push_back(Album{.id = Uuid::random(), .name = name, .kind = Album::Kind::manual()});
    stored.projectsMigrated = true;
    stored.trash.emplace();
    return stored;
}

std::vector<Uuid> idsOf(const std::vector<PhotoRef>& photos) {
    std::vector<Uuid> ids;
    for (const PhotoRef& photo : photos) ids.push_back(photo->id);
    return ids;
}

// Any catalog reads in the background here: projects arrive first, then photos in runs of 100.
Library::Options streaming() { return {.saveDelay = 10ms, .streamCatalogAbove = 0, .catalogRunPhotos = 100}; }

TEST_F(LibraryStartUpTest, ALargeCatalogShowsProjectsFirstAndIsSavedOnlyWhole) {
    const auto file = m_folder / "catalog.json";
    const CatalogFile stored = storedCatalog(350);
    ASSERT_TRUE(catalog::save(file, stored));
    const auto original = files::read(file);

    Library library(streaming());
    std::vector<std::string> arrivals;
    QObject::connect(&library.catalog(), &PhotoCatalog::albumsChanged, [&] { arrivals.push_back("projects"); });
    QObject::connect(&library.catalog(), &PhotoCatalog::itemsChanged, [&] { arrivals.push_back("photos"); });
    EXPECT_TRUE(library.catalogKeeper()->catalogLoading());
    EXPECT_EQ(library.photoCount(), 0) << "start-up returned before the photos were read";
    EXPECT_FALSE(library.catalogKeeper()->saveCatalogNow()) << "nothing is saved while photos are still to come";
    ASSERT_TRUE(test::waitFor([&] { return library.photoCount() > 0; }, 10000));
    EXPECT_EQ(library.albums().size(), 2u);
    library.items().front()->setRating(5);
    library.scheduleSave();
    EXPECT_EQ(files::read(file), original);

    QSignalSpy saved(library.catalogKeeper(), &CatalogKeeper::catalogSaved);
    ASSERT_TRUE(test::waitFor([&] { return !library.catalogKeeper()->catalogLoading(); }, 10000));
    ASSERT_FALSE(arrivals.empty());
    EXPECT_EQ(arrivals.front(), "projects");
    const auto announced = std::count(arrivals.begin(), arrivals.end(), "photos");
    EXPECT_GE(announced, 1);
    EXPECT_LE(announced, 4) << "at most one announcement per run: runs that arrived together are listed together";
    std::vector<Uuid> storedIDs;
    for (const PhotoRecord& record : stored.photos) storedIDs.push_back(record.id);
    EXPECT_EQ(idsOf(library.items()), storedIDs) << "every photo, in the file's order";

    // The save may already have been made while the loading's end was awaited.
    ASSERT_TRUE(saved.count() > 0 || saved.wait(10000))
        << "the save asked for while loading is made once the catalog is whole";
    const auto written = catalog::load(file, catalog::Access::ReadOnly);
    ASSERT_EQ(written.state, catalog::LoadOutcome::State::Loaded);
    ASSERT_EQ(written.catalog->file.photos.size(), 350u);
    EXPECT_EQ(written.catalog->file.photos.front().rating, 5);
}

TEST_F(LibraryStartUpTest, QuittingWhileTheCatalogLoadsLeavesTheFileAsItWas) {
    const auto file = m_folder / "catalog.json";
    ASSERT_TRUE(catalog::save(file, storedCatalog(350)));
    const auto original = files::read(file);
    {
        // The reader waits after its first run until the quit has been asked for.
        std::mutex mutex;
        std::condition_variable changed;
        bool quitAsked = false;
        Library::Options options = streaming();
        options.stepHook = [&](std::string_view step) {
            std::unique_lock lock(mutex);
            if (step == "catalog.run") changed.wait(lock, [&] { return quitAsked; });
        };
        Library library(options);
        ASSERT_TRUE(test::waitFor([&] { return library.photoCount() > 0; }, 10000));
        library.items().front()->setFlag(PhotoFlag::Pick);
        library.catalogKeeper()->saveBeforeQuit();
        EXPECT_TRUE(library.catalogKeeper()->catalogLoading());
        {
            const std::lock_guard lock(mutex);
            quitAsked = true;
        }
        changed.notify_all();
    }
    EXPECT_EQ(files::read(file), original);
    Library again({.saveDelay = 10ms});
    EXPECT_EQ(again.photoCount(), 350);
}

// The editor opened on the last photo while the catalog still loads shows its edits: a photo is
// listed only with them, though they stay text until the editor reads them.
TEST_F(LibraryStartUpTest, TheEditorOnTheLastPhotoOfALoadingCatalogShowsItsEdits) {
    const auto file = m_folder / "catalog.json";
    CatalogFile stored = storedCatalog(350);
    for (std::size_t i = 0; i < stored.photos.size(); ++i) {
        EditSettings settings = EditSettings::neutral();
        settings.basic.exposure = 0.25 + double(i % 7) / 10;
        settings.basic.contrast = double(i % 50);
        stored.photos[i].settings = settings;
    }
    ASSERT_TRUE(catalog::save(file, stored));

    // The reader waits after its last run until the editor has been looked at.
    std::mutex mutex;
    std::condition_variable changed;
    bool looked = false;
    int runs = 0;
    Library::Options options = streaming();
    options.stepHook = [&](std::string_view step) {
        std::unique_lock lock(mutex);
        if (step == "catalog.run" && ++runs == 4) changed.wait(lock, [&] { return looked; });
    };
    const auto letTheReaderGoOn = [&] {
        {
            const std::lock_guard lock(mutex);
            looked = true;
        }
        changed.notify_all();
    };
    Library library(options);
    const std::shared_ptr<void> goesOnAnyway(nullptr, [&](void*) { letTheReaderGoOn(); });  // a failed check too
    ASSERT_TRUE(test::waitFor([&] { return library.photoCount() == 350; }, 10000));
    EXPECT_TRUE(library.catalogKeeper()->catalogLoading());
    const PhotoRef last = library.items().back();
    ASSERT_EQ(last->id, stored.photos.back().id);
    const auto decoded = std::count_if(library.items().begin(), library.items().end(), [](const PhotoRef& photo) {
        EXPECT_TRUE(photo->isEdited());
        return photo->storedRecord()->settings.isDecoded();
    });
    EXPECT_LE(decoded, 4) << "text until read: at most the photo each run made current";
    library.selectionState()->setCurrentID(last->id);
    library.navigation()->enterEdit();
    EXPECT_EQ(library.navigation()->viewMode(), ViewMode::Edit);
    EXPECT_TRUE(library.selectionState()->current()->isEdited());
    EXPECT_EQ(library.selectionState()->current()->settings(), stored.photos.back().settings.get());
    letTheReaderGoOn();
    ASSERT_TRUE(test::waitFor([&] { return !library.catalogKeeper()->catalogLoading(); }, 10000));
    EXPECT_EQ(library.photoCount(), 350);
}

// Where `key` stands for the 301st time in a catalog's text: a photo late in the file, after the
// first runs of photos are shown.
std::size_t photoAt(const std::string& text, const std::string& key) {
    std::size_t at = 0;
    for (int photo = 0; photo <= 300; ++photo) at = text.find(key, at + 1);
    return at;
}

// A photo that is not even JSON can come after runs already shown: they go again, and the file is
// kept aside as for any unreadable catalog.
TEST_F(LibraryStartUpTest, AnUnreadablePhotoLateInTheFileEmptiesTheLibraryAndKeepsTheFile) {
    const auto file = m_folder / "catalog.json";
    std::string text = *encodeCatalog(storedCatalog(350));
    const std::string rating = "\"rating\":";
    text.insert(photoAt(text, rating) + rating.size(), "0");  // a leading zero: no JSON number
    ASSERT_TRUE(files::writeAtomically(file, text));

    Library library(streaming());
    ASSERT_TRUE(test::waitFor([&] { return !library.catalogKeeper()->catalogLoading(); }, 10000));
    expectEmptiedWithTheFileKeptAside(library, text);
}

// Photos of a working catalog: each with an edited document and a snapshot.
CatalogFile editedCatalog(std::size_t count) {
    CatalogFile stored = storedCatalog(count);
    for (std::size_t i = 0; i < stored.photos.size(); ++i) {
        EditSettings settings = EditSettings::neutral();
        settings.basic.exposure = 0.25 + double(i % 7) / 10;
        settings.basic.contrast = double(i % 50);
        stored.photos[i].settings = settings;
        stored.photos[i].snapshots =
            std::vector{Snapshot{Uuid::random(), "Trước", Date{double(i)}, EditSettings::neutral()}};
    }
    return stored;
}

// Holds the reader at one of its steps until let go (or the test ends).
class HeldReader {
public:
    explicit HeldReader(std::string step) : m_step(std::move(step)) {}
    ~HeldReader() { letGo(); }

    std::function<void(std::string_view)> hook() {
        return [this](std::string_view step) {
            std::unique_lock lock(m_mutex);
            if (step == m_step) m_changed.wait(lock, [this] { return m_let; });
        };
    }
    void letGo() {
        {
            const std::lock_guard lock(m_mutex);
            m_let = true;
        }
        m_changed.notify_all();
    }

private:
    std::string m_step;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_let = false;
};

// Every photo is listed before the edit documents are checked. Meanwhile an edit applies to the
// document as stored, and nothing is written: the save asked for, or the quit, waits for the
// check and then writes every document with the edit.
TEST_F(LibraryStartUpTest, WhileTheDocumentsAreCheckedEditsApplyAndSavesWaitForTheCheck) {
    const auto file = m_folder / "catalog.json";
    const CatalogFile stored = editedCatalog(350);
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quitting" : "saving");
        ASSERT_TRUE(catalog::save(file, stored));
        const auto original = files::read(file);
        HeldReader held("catalog.listed");
        Library::Options options = streaming();
        options.stepHook = held.hook();
        Library library(options);
        ASSERT_TRUE(test::waitFor([&] { return library.catalogKeeper()->catalogListed(); }, 10000));
        EXPECT_TRUE(library.catalogKeeper()->catalogLoading());
        ASSERT_EQ(library.photoCount(), 350) << "every photo listed";
        for (const PhotoRef& photo : library.items()) EXPECT_TRUE(photo->isEdited());

        const PhotoRef photo = library.items()[120];
        EditSettings changed = photo->settings();
        EXPECT_EQ(changed, stored.photos[120].settings.get()) << "the document as stored";
        changed.basic.highlights = -35;
        photo->setSettings(changed);
        EXPECT_EQ(photo->settings(), changed);
        QSignalSpy saved(library.catalogKeeper(), &CatalogKeeper::catalogSaved);
        EXPECT_FALSE(library.catalogKeeper()->saveCatalogNow()) << "not while the documents are checked";
        EXPECT_EQ(files::read(file), original);

        held.letGo();
        if (quit) {
            library.catalogKeeper()->saveBeforeQuit();
            EXPECT_FALSE(library.catalogKeeper()->catalogLoading()) << "the quit waited for the check";
        } else {
            ASSERT_TRUE(saved.wait(10000)) << "the save asked for is made once the check is done";
        }
        const auto written = catalog::load(file, catalog::Access::ReadOnly);
        ASSERT_EQ(written.state, catalog::LoadOutcome::State::Loaded);
        ASSERT_EQ(written.catalog->file.photos.size(), 350u);
        for (std::size_t i = 0; i < 350; ++i) {
            const PhotoRecord& record = written.catalog->file.photos[i];
            EXPECT_EQ(record.settings.get(), i == 120 ? changed : stored.photos[i].settings.get()) << i;
            EXPECT_EQ(record.snapshots, stored.photos[i].snapshots) << i;
        }
    }
}

// An edit document that is no JSON is found only after every photo is listed: the photos go
// again, and the file is kept aside, as for a photo that is no JSON.
TEST_F(LibraryStartUpTest, ADocumentThatIsNoJsonEmptiesTheListedLibraryAndKeepsTheFile) {
    const auto file = m_folder / "catalog.json";
    std::string text = *encodeCatalog(editedCatalog(350));
    const std::string settings = "\"settings\":{";
    const std::size_t at = text.find(settings, photoAt(text, "\"name\":\"Trước\","));
    text.insert(at + settings.size(), "\"x\":nul,");
    ASSERT_TRUE(files::writeAtomically(file, text));

    Library library(streaming());
    int listed = -1;
    QObject::connect(library.catalogKeeper(), &CatalogKeeper::catalogListedChanged, [&] {
        if (library.catalogKeeper()->catalogListed()) listed = library.photoCount();
    });
    ASSERT_TRUE(test::waitFor([&] { return !library.catalogKeeper()->catalogLoading(); }, 10000));
    EXPECT_EQ(listed, 350) << "every photo was listed first";
    expectEmptiedWithTheFileKeptAside(library, text);
}

}  // namespace
}  // namespace velmora
