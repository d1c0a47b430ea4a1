/*
 * Checks how edits made after a Drive delivery turn a photo's cloud state stale, and how an upload
 * run brings it up to date again. Every case rests on one comparison: the print Drive stores for a
 * photo against the fingerprint of the photo's present edits. The fixture writes matching prints
 * by hand, so each test starts from a delivered project without sending anything. Tests then edit
 * photos, replace prints, reload the library or start runs, and read the outcome through the
 * library's uploads object. Work off the GUI thread is awaited with waitFor before its results are
 * checked.
 */
#include "ProjectFixture.h"

#include "../service/MemoryCredentialStore.h"
#include "WaitFor.h"
#include "delivery/GoogleDrive.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/CatalogKeeper.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"
#include "util/UserDefaults.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A project of three photos that Drive delivery holds with their current edits, browsed in the
// grid. Drive's endpoints point at a closed loopback port, so its uploads go nowhere.
class LibraryUploadsTest : public test::ProjectFixture {
protected:
    // The order matters: the library must know the drive before photos are imported and rechecked,
    // and the prints can be computed once the catalog holds the photos.
    void SetUp() override {
        ProjectFixture::SetUp();
        // The random suffix gives each test its own defaults, so prints stored by one test cannot
        // reach another.
        driveDefaults = std::make_unique<UserDefaults>("uploads-" + Uuid::random().string());
        GoogleDrive::Dependencies dependencies;
        dependencies.config.googleDriveAPI = "http://127.0.0.1:9";
        dependencies.config.googlePhotosAPI = "http://127.0.0.1:9";
        dependencies.credentials = std::make_shared<test::MemoryCredentialStore>();
        dependencies.defaults = driveDefaults.get();
        dependencies.historyFile = folder / "drive" / "history.json";
        dependencies.legacyTokenFile = folder / "drive" / "googledrive.json";
        dependencies.openURL = [](const QUrl&) { return false; };
        dependencies.retryWait = std::chrono::milliseconds(20);
        drive = std::make_unique<GoogleDrive>(std::move(dependencies));
        library->uploads()->setGoogleDrive(drive.get());

        for (const char* name : {"Shoot/IMG_1.jpg", "Shoot/IMG_2.jpg", "Shoot/IMG_3.jpg"}) writePhoto(name);
        library->projects()->newProject(folder / "Shoot");
        settleImport();
        project = albumNamed("Shoot").id;
        // A cloud state needs both this switch and the project as the browsed source; with either
        // one missing, state() returns nullopt.
        library->exports()->setGoogleDriveAuto(true, project);
        library->browsing()->setSource(LibrarySource::album(project));
        for (const Uuid& id : albumNamed("Shoot").photoIDs) photos.push_back(library->catalog().photo(id));
        // A failed assertion here returns from SetUp, and GoogleTest then skips the test body but
        // still runs TearDown.
        ASSERT_EQ(photos.size(), 3u);
        connectDrive();
        std::map<std::string, std::string> prints;
        // Taking the print from the photo's own settings is what makes all three photos start as
        // Up.
        for (const PhotoRef& photo : photos) prints[photo->id.string()] = LiveShare::fingerprint(photo->settings());
        drive->setPrints(prints);

        ExportSettings settings = library->exports()->exportSettings();
        settings.folderPath = (folder / "Out").string();
        library->exports()->setExportSettings(settings);
    }

    void TearDown() override {
        // Drive's run ends once its jobs have used their tries; ending the test earlier would leave
        // its requests suspended for good.
        EXPECT_TRUE(test::waitFor([&] { return !drive->running(); }, 60000));
        // The library is handed a raw pointer, so it has to let go of the drive before
        // drive.reset() destroys it below.
        library->uploads()->setGoogleDrive(nullptr);
        ProjectFixture::TearDown();
        drive.reset();
        for (const char* key : {kGoogleDrivePrintsKey, kGoogleDriveFoldersKey, kGoogleDriveFilesKey})
            driveDefaults->remove(key);
        // These two keys live in the library's defaults rather than in the fixture's own, so they
        // would outlast the test if not removed by name.
        for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
    }

    // Installs made-up credentials directly, without a sign-in. The date lies 3000 seconds ahead
    // so that the access token does not start out expired.
    void connectDrive() {
        drive->install({"refresh", std::string("access"), Date{Date::now().secondsSince2001 + 3000},
                        "studio@example.test", GoogleDrive::scope});
    }

    // Changes the exposure alone and goes through the library, so that the upload bookkeeping
    // learns of the edit. The position is an unchecked index into photos, 0 to 2 here.
    void edit(int position, double exposure) {
        EditSettings settings = photos[std::size_t(position)]->settings();
        settings.basic.exposure = exposure;
        library->setSettings(settings, photos[std::size_t(position)]);
    }
    // Gives nullopt when no cloud state applies at all, which differs from NotYet, the state of a
    // photo in a delivering project that has no print.
    std::optional<CloudState> state(int position) const {
        return library->uploads()->cloudState(*photos[std::size_t(position)]);
    }
    const Uuid& id(int position) const { return photos[std::size_t(position)]->id; }
    std::vector<Uuid> staleInProject() const {
        return library->uploads()->staleUploads(library->catalog().album(project));
    }
    // Waits for the run to be over and for the export job list to empty as well. It returns false
    // on a timeout, so callers assert on it.
    bool runOver() {
        return test::waitFor(
            [&] { return library->uploads()->uploadRunOver() && library->exports()->exportJobs().empty(); }, 60000);
    }

    // Declared before drive, which keeps a raw pointer to it: members are destroyed in reverse
    // order, so the defaults outlive their user.
    std::unique_ptr<UserDefaults> driveDefaults;
    std::unique_ptr<GoogleDrive> drive;
    Uuid project;
    // Kept in album order; edit(), state() and id() all address photos by their position here.
    std::vector<PhotoRef> photos;
};

TEST_F(LibraryUploadsTest, AnEditAfterUploadMakesThePhotoStaleAndARecheckOfCurrentEditsClearsIt) {
    EXPECT_EQ(state(0), CloudState::Up);
    edit(0, 0.7);
    EXPECT_EQ(state(0), CloudState::Stale);
    EXPECT_EQ(state(1), CloudState::Up) << "only the edited photo";
    EXPECT_THAT(staleInProject(), ElementsAre(id(0)));

    edit(0, 0);  // back to the delivered edits
    // Photo 0 has to become current first, otherwise the next line would not be leaving it and no
    // recheck would follow.
    library->selectionState()->setCurrentID(id(0));
    library->selectionState()->setCurrentID(id(1));  // leaving the photo rechecks it
    EXPECT_EQ(state(0), CloudState::Up);
    EXPECT_TRUE(library->uploads()->staleUploads().empty());
}

// The recheck after a load judges each delivered photo by the fingerprint of its stored edits,
// taken away from the GUI thread, and only the photos whose copy is behind become stale.
TEST_F(LibraryUploadsTest, AfterTheCatalogLoadsTheRecheckFindsThePhotosEditedSinceTheyWentUp) {
    // Photo 0 is edited and has an outdated print, so it ends Stale. Photo 2 is edited too but has
    // no print, so it ends NotYet: an edit alone does not make a photo stale.
    edit(0, 0.7);
    edit(2, -0.3);
    std::map<std::string, std::string> prints;
    prints[id(0).string()] = LiveShare::fingerprint(EditSettings::neutral());  // behind its edit
    prints[id(1).string()] = LiveShare::fingerprint(photos[1]->settings());    // current
    drive->setPrints(prints);                                                  // photo 3 never went up
    // The ids are copied because id() reads from photos, which is emptied next and stays empty
    // until the new library has loaded.
    const std::vector<Uuid> ids{id(0), id(1), id(2)};
    photos.clear();
    // The new library reads the edits from the stored catalog, and makeLibrary runs before the
    // assignment releases the old library, so saving cannot be left to the old one's end.
    ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
    library->uploads()->setGoogleDrive(nullptr);

    library = makeLibrary(fastOptions());
    library->uploads()->setGoogleDrive(drive.get());
    // The second condition rejects a catalog that reports no loading but has no photos yet.
    ASSERT_TRUE(test::waitFor(
        [&] { return !library->catalogKeeper()->catalogLoading() && library->catalog().photo(ids[0]); }, 60000));
    for (const Uuid& photo : ids) photos.push_back(library->catalog().photo(photo));
    library->browsing()->setSource(LibrarySource::album(project));
    EXPECT_TRUE(test::waitFor([&] { return !library->uploads()->staleUploads().empty(); }, 60000));
    EXPECT_THAT(staleInProject(), ElementsAre(ids[0]));
    EXPECT_EQ(state(0), CloudState::Stale);
    EXPECT_EQ(state(1), CloudState::Up);
    EXPECT_EQ(state(2), CloudState::NotYet);
}

// Prints an earlier version stored become today's form once per installation. The recheck after
// a load waits for that upgrade (its digests are taken off the GUI thread), so a photo whose old
// print still matches its edits stays up; one whose edits moved on keeps its print and is stale.
TEST_F(LibraryUploadsTest, PrintsOfAnEarlierVersionAreUpgradedOnceBeforeTheRecheckJudgesThem) {
    edit(1, 0.7);
    // Takes the first of the legacy forms and returns it by value, so the string outlives the
    // temporary collection it came from.
    const auto legacyOf = [](const EditSettings& settings) { return *LiveShare::legacyFingerprints(settings).begin(); };
    const std::string matching = legacyOf(photos[0]->settings()), behind = legacyOf(EditSettings::neutral());
    drive->setPrints({{id(0).string(), matching},
                      {id(1).string(), behind},
                      {id(2).string(), LiveShare::fingerprint(photos[2]->settings())}});
    const std::vector<Uuid> ids{id(0), id(1), id(2)};
    // An assertion that fails inside this lambda leaves the lambda only; the test itself carries
    // on after the call.
    const auto reload = [&] {
        photos.clear();
        ASSERT_TRUE(library->catalogKeeper()->saveCatalogNow());
        library->uploads()->setGoogleDrive(nullptr);
        library = makeLibrary(fastOptions());
        library->uploads()->setGoogleDrive(drive.get());
        ASSERT_TRUE(test::waitFor(
            [&] { return !library->catalogKeeper()->catalogLoading() && library->catalog().photo(ids[0]); }, 60000));
        for (const Uuid& photo : ids) photos.push_back(library->catalog().photo(photo));
        library->browsing()->setSource(LibrarySource::album(project));
    };

    // Clears the mark that the upgrade has been done. It must happen before reload(), since the
    // new library decides on the upgrade while loading.
    Library::standardDefaults().remove("printsV2");
    reload();
    EXPECT_TRUE(test::waitFor([&] { return !library->uploads()->staleUploads().empty(); }, 60000));
    EXPECT_TRUE(Library::standardDefaults().boolean("printsV2"));
    EXPECT_EQ(drive->sentPrint(ids[0]), LiveShare::fingerprint(photos[0]->settings()));
    EXPECT_EQ(drive->sentPrint(ids[1]), behind);
    EXPECT_THAT(staleInProject(), ElementsAre(ids[1]));

    // Once: an old form stored after the upgrade is judged as it is.
    auto prints = drive->prints();
    // The mark is now set, so this print is not converted again. It differs from today's
    // fingerprint, and photo 0 turns stale although its edits never changed.
    prints[ids[0].string()] = matching;
    drive->setPrints(prints);
    reload();
    EXPECT_TRUE(test::waitFor([&] { return library->uploads()->staleUploads().size() == 2; }, 60000));
    EXPECT_EQ(drive->sentPrint(ids[0]), matching);
    EXPECT_THAT(staleInProject(), UnorderedElementsAre(ids[0], ids[1]));
}

TEST_F(LibraryUploadsTest, TheCloudStateShowsOnlyWhileADeliveringProjectIsBrowsed) {
    auto prints = drive->prints();
    prints.erase(id(2).string());
    drive->setPrints(prints);
    edit(1, 1);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::optional<CloudState>> want;
    };
    // The cases run in order and build on each other. The third returns to the project before
    // switching delivery off, so that the switch alone accounts for the missing states.
    const Case cases[] = {
        {"the project", [] {}, {CloudState::Up, CloudState::Stale, CloudState::NotYet}},
        {"all photos",
         [&] { library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::All)); },
         {std::nullopt, std::nullopt, std::nullopt}},
        {"without Drive upload",
         [&] {
             library->browsing()->setSource(LibrarySource::album(project));
             library->exports()->setGoogleDriveAuto(false, project);
         },
         {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        c.arrange();
        // The extra parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments at its commas.
        EXPECT_EQ((std::vector<std::optional<CloudState>>{state(0), state(1), state(2)}), c.want) << c.what;
    }
}

TEST_F(LibraryUploadsTest, ADisconnectedDriveNeverMakesAPhotoStale) {
    edit(0, 0.5);
    // Disconnecting comes after the edit and before the photo is left, so the recheck meets an
    // outdated print with no account behind it.
    drive->disconnectAccount();
    library->selectionState()->setCurrentID(id(0));
    library->selectionState()->setCurrentID(id(1));
    EXPECT_TRUE(library->uploads()->staleUploads().empty());
}

TEST_F(LibraryUploadsTest, UpdatingResendsTheStalePhotosThroughOneRunThatEndsCurrent) {
    edit(0, 0.5);
    edit(2, -0.5);
    ASSERT_THAT(staleInProject(), ElementsAre(id(0), id(2)));

    library->uploads()->updateStaleUploads(library->catalog().album(project));
    EXPECT_EQ(library->navigation()->lastMessage(), std::optional<std::string>("Đang cập nhật 2 ảnh đã chỉnh lại"));
    ASSERT_TRUE(library->uploads()->uploadRun());
    EXPECT_THAT(library->uploads()->uploadRun()->ids, ElementsAre(id(0), id(2)));
    EXPECT_THAT(library->uploads()->refreshingUploads(), UnorderedElementsAre(id(0), id(2)));
    EXPECT_EQ(state(0), CloudState::Sending);
    EXPECT_TRUE(staleInProject().empty()) << "photos being sent are not offered";
    EXPECT_FALSE(library->uploads()->uploadRunOver());

    library->uploads()->refreshUploads({id(0), id(1)});  // id(0) is on its way, id(1) is current
    EXPECT_EQ(library->uploads()->uploadRun()->jobs.size(), 1u) << "nothing new to send";

    // Done does not require a finished upload: nothing answers at the endpoint, yet the run ends
    // and the stored print is that of the new edits.
    ASSERT_TRUE(runOver());
    EXPECT_THAT(library->uploads()->refreshStages(), ElementsAre(RefreshStage::Done, RefreshStage::Done));
    EXPECT_TRUE(library->uploads()->refreshingUploads().empty());
    EXPECT_TRUE(library->uploads()->staleUploads().empty()) << "the new Drive prints match the edits";
    EXPECT_EQ(drive->sentPrint(id(0)), LiveShare::fingerprint(photos[0]->settings()));
    EXPECT_TRUE(library->uploads()->uploadRun()) << "an over run stays until closed or replaced";
    EXPECT_TRUE(library->exports()->exportJobs().empty()) << "the run's export is silent";
}

// The first request starts a run with photo 0. The second names photos 0 and 1, but adds a job for
// photo 1 alone, giving two ids and two jobs.
TEST_F(LibraryUploadsTest, ARequestWhileTheRunGoesJoinsItAndOneAfterItStartsAnother) {
    edit(0, 0.5);
    edit(1, 0.5);
    library->uploads()->refreshUploads({id(0)});
    library->uploads()->refreshUploads({id(0), id(1)});
    ASSERT_TRUE(library->uploads()->uploadRun());
    EXPECT_THAT(library->uploads()->uploadRun()->ids, ElementsAre(id(0), id(1)));
    ASSERT_EQ(library->uploads()->uploadRun()->jobs.size(), 2u);
    EXPECT_THAT(library->uploads()->uploadRun()->jobs[1]->photos(), ElementsAre(photos[1]))
        << "id(0) was on its way already";
    ASSERT_TRUE(runOver());

    edit(2, 1);
    library->uploads()->refreshUploads({id(2)});
    ASSERT_TRUE(library->uploads()->uploadRun());
    EXPECT_THAT(library->uploads()->uploadRun()->ids, ElementsAre(id(2))) << "a new run";
    ASSERT_TRUE(runOver());
}

TEST_F(LibraryUploadsTest, APhotoWhoseExportFailsKeepsItsOldPrintAndStaysStale) {
    edit(0, 0.5);
    edit(1, 0.5);
    const std::string oldPrint = *drive->sentPrint(id(1));
    // With the source file gone the export of photo 1 fails, while its catalog entry and its edit
    // remain.
    fs::remove(photos[1]->url);
    library->uploads()->updateStaleUploads(library->catalog().album(project));
    ASSERT_TRUE(runOver());
    EXPECT_THAT(library->uploads()->refreshStages(), ElementsAre(RefreshStage::Done, RefreshStage::Failed));
    EXPECT_EQ(drive->sentPrint(id(1)), oldPrint);
    EXPECT_THAT(library->uploads()->staleUploads(), ElementsAre(id(1)));
    EXPECT_THAT(staleInProject(), ElementsAre(id(1))) << "offered again";
}

// Hand-made jobs: the stage follows the newest job holding the photo, then its cloud copy.
TEST_F(LibraryUploadsTest, StagesFollowTheNewestJobAndStoppingSkipsTheWaitingPhotos) {
    using State = ExportJob::PhotoState;
    auto older = std::make_shared<ExportJob>("a", std::vector<PhotoRef>{photos[0], photos[1], photos[2]});
    // setState takes the index within the job, so index 0 of this job is photos[1], the photo at
    // index 1 of the older one.
    auto newer = std::make_shared<ExportJob>("b", std::vector<PhotoRef>{photos[1]});
    library->exports()->addExportJob(older);
    library->exports()->addExportJob(newer);
    older->setState(0, State::Running);
    older->setState(1, State::Failed);
    newer->setState(0, State::Waiting);
    library->uploads()->setUploadRun(UploadRun{{id(0), id(1), id(2)}, {older, newer}});
    // Photo 1 failed in the older job but waits in the newer one, so it reads Waiting. Photo 2 was
    // given no state and reads Waiting too.
    EXPECT_THAT(library->uploads()->refreshStages(),
                ElementsAre(RefreshStage::Exporting, RefreshStage::Waiting, RefreshStage::Waiting));
    EXPECT_EQ(library->uploads()->refreshStage(id(1)), RefreshStage::Waiting);

    library->uploads()->stopUploadRun();
    EXPECT_THAT(library->uploads()->refreshStages(),
                ElementsAre(RefreshStage::Exporting, RefreshStage::Stopped, RefreshStage::Stopped))
        << "the photo in flight goes on";
    EXPECT_FALSE(library->uploads()->uploadRunOver());
    older->setState(0, State::Done);
    EXPECT_EQ(library->uploads()->refreshStage(id(0)), RefreshStage::Done) << "written and current on Drive";
    // The new exposure changes the fingerprint, so the print from SetUp no longer matches and the
    // stage drops to Failed even though the job's own state is still Done.
    edit(0, 2);
    EXPECT_EQ(library->uploads()->refreshStage(id(0)), RefreshStage::Failed) << "edited again after its hand-off";
    EXPECT_TRUE(library->uploads()->uploadRunOver());

    // Having no run counts as being over, with an empty list of stages.
    library->uploads()->setUploadRun(std::nullopt);
    EXPECT_TRUE(library->uploads()->uploadRunOver());
    EXPECT_TRUE(library->uploads()->refreshStages().empty());
}

}  // namespace
}  // namespace velmora
