// A camera shot into a project with a live album, and the app killed at any moment: the shot is
// queued for the guests only once the catalog that holds it is on disk, a shot the catalog holds
// but the queue never got goes at the next start, and a shot moved into the project before its
// catalog was saved is taken in at the next start, once.
#include "ChildProcess.h"
#include "LibraryFixture.h"

#include "TestEnvironment.h"
#include "WaitFor.h"
#include "delivery/LiveShare.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "util/FileIO.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Holds a library and the live-share engine it points to, both working on files in the fixture's
// folder. Replacing the two through openLibrary acts as a restart of the app: what the next pair
// knows comes from those files.
class LiveArrivalTest : public test::LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        std::filesystem::create_directories(folder / "tmp");
        openLibrary();
        library->projects()->newSession("Tiec");
        // The id is kept rather than a pointer to the album, because restarts replace the library
        // and its catalog.
        project = *library->catalog().activeSessionID();
        Album* album = library->catalog().albumToChange(project);
        album->live = LiveGallery{"g1", "https://example.test/g1", "https://example.test/q/g1", "", true, {}, {}};
        // The record was changed directly, so the catalog has to be told, and then saved: the
        // tests reopen it from disk and need the live album there.
        library->catalog().announce(PhotoCatalog::Change::Albums);
        ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    }
    void TearDown() override {
        // The library goes first because it was given a bare pointer to the engine.
        library.reset();
        engine.reset();
        LibraryFixture::TearDown();
    }
    // No token: the jobs wait, so the queue shows what was routed.
    void openLibrary() {
        // The old library must be gone before the next statement destroys the engine it points to.
        // Its going also frees the catalog for the library made below.
        library.reset();
        engine = std::make_unique<LiveShare>(
            LiveShare::Dependencies{folder / "nimbra-queue.json", folder / "tmp", nullptr, [] {}, {}});
        auto options = fastOptions();
        options.liveShare = engine.get();
        library = makeLibrary(options);
        // Loading goes on after makeLibrary returns, and the tests look at the photos straight
        // away. A failure here leaves this helper but not the test that called it.
        ASSERT_TRUE(test::waitFor([&] { return !library->catalogKeeper()->catalogLoading(); }, 10000));
    }
    // A file that cannot be read gives an empty text, so a search for an id in it fails as an
    // ordinary expectation.
    std::string catalogOnDisk() const { return files::read(folder / "catalog.glintcat.json").value_or(""); }

    std::unique_ptr<LiveShare> engine;
    Uuid project;
};

TEST_F(LiveArrivalTest, AShotIsQueuedOnlyOnceTheCatalogHoldingItIsOnDisk) {
    ImportSettings settings = library->importer()->importSettings();
    // With this on, arriving shots are meant for the live album; the last test expects a queued
    // job just in the cases that set it.
    settings.autoExport = true;
    library->importer()->setImportSettings(settings);
    std::filesystem::create_directories(folder / "downloads");
    const auto shot = folder / "downloads" / "DSC_0001.JPG";
    std::ofstream(shot) << "not really a photo";

    std::string catalogWhenQueued;
    // The disk is read inside the signal, at the moment the queue changes. Reading it after the
    // wait would prove nothing, since the catalog could have been written after the shot was
    // queued.
    QObject::connect(engine.get(), &LiveShare::queueChanged, [&] { catalogWhenQueued = catalogOnDisk(); });
    library->cameraUse()->cameraFileArrived(shot);
    ASSERT_EQ(library->catalog().items().size(), 1u);
    const std::string id = library->catalog().items().back()->id.string();
    // The photo is registered by the time the call returns, while queueing waits for the catalog
    // write.
    EXPECT_TRUE(engine->queue().empty()) << "not before the catalog write";

    ASSERT_TRUE(test::waitFor([&] { return engine->queue().size() == 1; }, 10000));
    EXPECT_EQ(engine->queue().front().uid, id);
    EXPECT_NE(catalogWhenQueued.find(id), std::string::npos) << "the catalog on disk held the shot";
}

TEST_F(LiveArrivalTest, AtStartAPhotoTheLiveAlbumNeverGotIsQueuedAndNoOtherIs) {
    const PhotoRef sent = add({"SENT.jpg"});
    const PhotoRef lost = add({"LOST.jpg"});
    const PhotoRef elsewhere = add({"OTHER.jpg"});  // in no live project
    Album* album = library->catalog().albumToChange(project);
    // The third photo is left out, so it is in the library but not in the project, and the next
    // start must pass it over.
    album->photoIDs = {sent->id, lost->id};
    library->catalog().announce(PhotoCatalog::Change::Albums);
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    // The first went up in an earlier run: its stem is recorded.
    engine->enqueue(sent->url, sent->name(), sent->id.string(), "g1", {});
    // Cancelling empties the queue but leaves the record that this photo was handled, so the next
    // start can tell it from the lost one.
    engine->cancel({sent->id.string()}, "g1");
    // The next engine starts from the queue file, so the state has to be there before the restart.
    engine->flush();
    ASSERT_TRUE(engine->queue().empty());

    openLibrary();
    // No waiting here: missing photos are routed by the time the catalog counts as loaded.
    ASSERT_EQ(engine->queue().size(), 1u);
    EXPECT_EQ(engine->queue().front().uid, lost->id.string());

    // A second start finds the job queued and adds none.
    engine->flush();
    openLibrary();
    EXPECT_EQ(engine->queue().size(), 1u);
    (void)elsewhere;
}

// Every round shares one library folder, so the shots pile up: the first round ends with one
// photo, the third with three. A round drops the parent's library, lets a child process take in a
// shot and die, then starts again and looks for exactly one new photo.
TEST_F(LiveArrivalTest, AShotKilledBeforeItsCatalogWasSavedIsTakenInOnceAtTheNextStart) {
    const struct {
        const char* why;
        bool live;
        bool rename;
        bool killWhenPlaced;  // else once the shot is registered, before the delayed save
    } cases[] = {
        {"moved into the project's folder, killed before its record", true, false, true},
        {"moved and given its new name, killed before its record", true, true, true},
        {"registered, killed before the delayed save", false, false, false},
    };
    const auto goc = std::filesystem::path(*library->catalog().album(project)->kind.sessionPath()) / "Goc";
    const auto journals = folder / "CameraArrivals";
    std::filesystem::create_directories(folder / "downloads");
    std::set<Uuid> before;
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ImportSettings settings = library->importer()->importSettings();
        settings.autoExport = c.live;
        settings.renameEnabled = c.rename;
        library->importer()->setImportSettings(settings);
        // Gathers all photos known before the shot, those of earlier rounds included. What is not
        // in the set after the restart is the shot that was recovered.
        for (const PhotoRef& photo : library->catalog().items()) before.insert(photo->id);
        // The number goes into both the name and the content, so the later content check still
        // recognises the shot after a rename.
        const auto shot = folder / "downloads" / ("DSC_000" + std::to_string(++number) + ".JPG");
        std::ofstream(shot) << "shot " << number;

        library.reset();  // the child is the catalog's only holder
        // The child opens the same queue file with an engine of its own, so the parent's is closed
        // as well, after the library that points to it.
        engine.reset();
        // The block runs in a separate process, so trouble there is passed back by exit code:
        // returning 1 means the catalog did not load in time, and the check on end.killed then
        // shows that code.
        const auto end = test::runInChild([&] {
            LiveShare childEngine({folder / "nimbra-queue.json", folder / "tmp", nullptr, [] {}, {}});
            auto options = fastOptions();
            options.liveShare = &childEngine;
            options.stepHook = [&](std::string_view step) {
                if (c.killWhenPlaced && step == "camera.placed") test::killSelf();
            };
            const auto child = makeLibrary(options);
            if (!test::waitFor([&] { return !child->catalogKeeper()->catalogLoading(); }, 10000)) return 1;
            child->cameraUse()->cameraFileArrived(shot);
            // Killing the process here skips the destructors of the library and the engine. A
            // plain return would run them, an orderly end that the case of the delayed save must
            // not have.
            test::killSelf();
        });
        ASSERT_TRUE(end.killed) << "exit " << end.exitCode;
        // The download folder no longer has the file, so the next start must find the shot from
        // what the child left in the library's own folders.
        ASSERT_FALSE(std::filesystem::exists(shot)) << "the shot left the download folder";

        openLibrary();
        std::vector<PhotoRef> taken;
        for (const PhotoRef& photo : library->catalog().items())
            if (!before.contains(photo->id)) taken.push_back(photo);
        ASSERT_EQ(taken.size(), 1u) << "the shot is in the library once";
        const PhotoRef photo = taken.front();
        EXPECT_EQ(photo->url.parent_path(), goc);
        EXPECT_EQ(files::read(photo->url), "shot " + std::to_string(number));
        EXPECT_TRUE(photo->fromCamera);
        const auto& members = library->catalog().album(project)->photoIDs;
        // Counted rather than looked up, since taking the shot in again could add its id a second
        // time.
        EXPECT_EQ(std::count(members.begin(), members.end(), photo->id), 1) << "a member of its project";
        if (c.live) {
            ASSERT_TRUE(test::waitFor([&] { return engine->holdsJob("g1", photo->id.string()); }, 10000))
                << "queued for the guests under the id it was given";
            EXPECT_NE(catalogOnDisk().find(photo->id.string()), std::string::npos) << "after the catalog held it";
        }
        // The overload with an error code returns false when the directory cannot be read, so the
        // wait goes on instead of ending in an exception.
        ASSERT_TRUE(test::waitFor(
            [&] {
                std::error_code error;
                return std::filesystem::is_empty(journals, error);
            },
            10000))
            << "its journal goes once the catalog holding it is written";

        // With the journal gone, another start has no trace to act on. The count must stay at the
        // earlier photos plus one.
        openLibrary();
        EXPECT_EQ(library->catalog().items().size(), before.size() + 1) << "a later start takes in nothing more";
    }
    // A photo taken out of the library keeps its file in the project's folder; it stays out.
    const PhotoRef removed = library->catalog().items().back();
    library->removeFromLibrary({removed->id}, true);
    // The removal has to be on disk before the restart, or the old catalog would bring the photo
    // back and the test would say nothing about the file left in the folder.
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    openLibrary();
    EXPECT_TRUE(std::filesystem::exists(removed->url));
    EXPECT_FALSE(library->catalog().photo(removed->id));
}

}  // namespace
}  // namespace velmora
