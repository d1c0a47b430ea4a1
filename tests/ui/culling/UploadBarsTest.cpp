/*
 * Checks how the state of a cloud upload run turns into the texts, buttons and icons of the
 * culling screen, from a plain table of stages, through the bars' state object, to the drawn bar
 * and cells. Most tests put a hand-made export job into the library as the current run and move
 * its photos from state to state, while the bars read the result from the library. Edited photos
 * that need a new upload come from a connected Drive whose stored fingerprints match until a
 * photo's settings change.
 */
#include "../../app/service/MemoryCredentialStore.h"
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "culling/UploadBarsState.h"
#include "delivery/GoogleDrive.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/Uploads.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTimer>

#include <map>

namespace velmora::test {
namespace {

using Stage = RefreshStage;
using ui::UploadBarsState;

TEST(UploadRunLook, FollowsTheStagesOfTheRun) {
    struct Case {
        std::vector<Stage> stages;
        UploadBarsState::Look want;
    };
    // Progress counts two steps for each photo: Done is 2; Uploading, Exported, Failed and Stopped
    // are 1; Waiting and Exporting are 0. So Done, Uploading, Exported, Exporting make 4 of 8. The
    // title counts Done photos. An export subtitle names the photo after those past exporting,
    // here 3 + 1 = 4, and stopping is offered while a photo is not yet exported. An empty run has
    // a total of 1, so a fraction of it stays defined.
    const QString turning = QStringLiteral("arrow.triangle.2.circlepath.icloud");
    const QString check = QStringLiteral("checkmark.icloud.fill");
    const QString warning = QStringLiteral("exclamationmark.icloud.fill");
    const Case cases[] = {
        {{Stage::Done, Stage::Uploading, Stage::Exported, Stage::Exporting},
         {turning, "accent", "Đang cập nhật lên cloud · 1/4", "Đang xuất lại ảnh 4/4", 4, 8, true}},
        {{Stage::Waiting, Stage::Waiting},
         {turning, "accent", "Đang cập nhật lên cloud · 0/2", "Đang xuất lại ảnh 1/2", 0, 4, true}},
        {{Stage::Done, Stage::Uploading, Stage::Uploading, Stage::Exported},
         {turning, "accent", "Đang cập nhật lên cloud · 1/4", "Đang tải lên 2 ảnh", 5, 8, false}},
        {{Stage::Done, Stage::Done, Stage::Done}, {check, "success", "Đã cập nhật 3/3 ảnh lên cloud", "", 6, 6, false}},
        {{Stage::Done, Stage::Failed, Stage::Done},
         {warning, "warning", "Đã cập nhật 2/3 ảnh lên cloud", "1 ảnh chưa lên, vẫn chờ Cập nhật", 5, 6, false}},
        {{Stage::Stopped, Stage::Stopped, Stage::Done},
         {warning, "warning", "Đã cập nhật 1/3 ảnh lên cloud", "2 ảnh chưa lên, vẫn chờ Cập nhật", 4, 6, false}},
        {{}, {check, "success", "Đã cập nhật 0/0 ảnh lên cloud", "", 0, 1, false}},
    };
    for (const Case& c : cases) {
        // The look is worked out in two steps, first counting the stages and then describing the
        // counts, so it depends on how many photos are in each stage and not on their order.
        const UploadBarsState::Look look = UploadBarsState::describe(UploadBarsState::count(c.stages));
        EXPECT_EQ(look.symbol, c.want.symbol) << c.want.title.toStdString();
        EXPECT_EQ(look.tone, c.want.tone) << c.want.title.toStdString();
        EXPECT_EQ(look.title, c.want.title);
        EXPECT_EQ(look.subtitle, c.want.subtitle) << c.want.title.toStdString();
        EXPECT_EQ(look.progress, c.want.progress) << c.want.title.toStdString();
        EXPECT_EQ(look.progressTotal, c.want.progressTotal) << c.want.title.toStdString();
        EXPECT_EQ(look.canStop, c.want.canStop) << c.want.title.toStdString();
    }
}

// The culling project with four photos; `deliver` turns on its Drive upload with a connected
// Drive that holds every photo with its current edits (its endpoints are a closed loopback port).
class UploadBarsTest : public CullingFixture {
protected:
    // The base part runs first, because the library the bars are connected to comes from it.
    void SetUp() override {
        CullingFixture::SetUp();
        makeProject(4);
        bars.setUploads(library->uploads());
        bars.setExports(library->exports());
        bars.setBrowsing(library->browsing());
        bars.setCatalog(library->photoCatalog());
        // With no delay, a run that closes itself does so on a coming turn of the event loop, so
        // drained() is enough to tell whether it did.
        bars.setCloseDelay(std::chrono::milliseconds(0));
    }

    // The library holds a plain pointer to the Drive, so that pointer is cleared before anything
    // is freed. The stored keys exist only after deliver(), hence the check, and the Drive itself
    // goes last, after the base part is taken down.
    void TearDown() override {
        library->uploads()->setGoogleDrive(nullptr);
        if (driveDefaults)
            for (const char* key : {kGoogleDrivePrintsKey, kGoogleDriveFoldersKey}) driveDefaults->remove(key);
        CullingFixture::TearDown();
        drive.reset();
    }

    void deliver() {
        // A random name gives each test its own settings, so stored prints cannot pass from one
        // test to another.
        driveDefaults = std::make_unique<UserDefaults>("upload-bars-" + Uuid::random().string());
        GoogleDrive::Dependencies dependencies;
        dependencies.config.googleDriveAPI = "http://127.0.0.1:9";
        dependencies.config.googlePhotosAPI = "http://127.0.0.1:9";
        // Credentials stay in memory, and opening a page is answered with false below, so the test
        // touches neither a system key store nor a browser.
        dependencies.credentials = std::make_shared<MemoryCredentialStore>();
        dependencies.defaults = driveDefaults.get();
        dependencies.historyFile = folder / "drive" / "history.json";
        dependencies.legacyTokenFile = folder / "drive" / "googledrive.json";
        dependencies.openURL = [](const QUrl&) { return false; };
        dependencies.retryWait = std::chrono::milliseconds(20);
        drive = std::make_unique<GoogleDrive>(std::move(dependencies));
        drive->install({"refresh", std::string("access"), Date{Date::now().secondsSince2001 + 3000},
                        "studio@example.test", GoogleDrive::scope});
        // A print is the fingerprint of a photo's settings at its upload. Stored prints equal to
        // the current ones make all photos count as up to date; an edit makes them differ, and a
        // photo without a print counts as not uploaded.
        std::map<std::string, std::string> prints;
        for (const PhotoRef& photo : photos) prints[photo->id.string()] = LiveShare::fingerprint(photo->settings());
        drive->setPrints(prints);
        library->uploads()->setGoogleDrive(drive.get());
        // A connected Drive is not enough: the project must also have delivery turned on, or its
        // photos show no cloud state.
        library->exports()->setGoogleDriveAuto(true, projectID);
    }

    // The exposure is raised by a step rather than set to a fixed value, so editing the same photo
    // twice changes its fingerprint twice.
    void edit(int position) {
        EditSettings settings = photos[std::size_t(position)]->settings();
        settings.basic.exposure += 0.5;
        library->setSettings(settings, photos[std::size_t(position)]);
    }

    // A listed job of the first photos (not scheduled), each in the given state, as the run's only job.
    std::shared_ptr<ExportJob> runOf(const std::vector<ExportJob::PhotoState>& states) {
        // states[i] belongs to photos[i], so there may be no more states than photos, which is
        // four here.
        std::vector<PhotoRef> members(photos.begin(), photos.begin() + std::ptrdiff_t(states.size()));
        auto job = std::make_shared<ExportJob>("run", members);
        library->exports()->addExportJob(job);
        UploadRun run;
        for (std::size_t i = 0; i < states.size(); ++i) {
            job->setState(i, states[i]);
            if (states[i] == ExportJob::PhotoState::Running) job->inFlight += 1;  // as the queue counts it
            run.ids.push_back(photos[i]->id);
        }
        run.jobs.push_back(job);
        // The run is handed over last, when its ids, job and states are complete. The job is
        // shared with it, so a test can go on changing states through the returned pointer and the
        // bars will see them.
        library->uploads()->setUploadRun(run);
        return job;
    }

    // Everything posted to the event loop so far has run.
    static bool drained() {
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        return eventually([&] { return fired; });
    }

    UploadBarsState bars;
    // Declared before the Drive, which keeps a plain pointer to it: members are destroyed in
    // reverse order, so the defaults outlive the Drive.
    std::unique_ptr<UserDefaults> driveDefaults;
    std::unique_ptr<GoogleDrive> drive;
};

using State = ExportJob::PhotoState;

TEST_F(UploadBarsTest, TheBarsActionsReachTheLibrary) {
    const auto job = runOf({State::Running, State::Waiting, State::Waiting});
    ASSERT_TRUE(bars.runShown());
    EXPECT_TRUE(bars.canStop());

    // Stopping skips the two waiting photos and lets the running one finish. The skipped ones
    // count as past exporting, which is why the subtitle reads 3/3 with a single photo still at
    // work.
    bars.stop();
    EXPECT_EQ(job->state(1), State::Skipped);
    EXPECT_EQ(job->state(2), State::Skipped);
    EXPECT_EQ(job->state(0), State::Running) << "the photo being exported goes on";
    EXPECT_FALSE(bars.finished()) << "one is still exporting";
    EXPECT_EQ(bars.subtitle(), QStringLiteral("Đang xuất lại ảnh 3/3"));

    bars.showDetails();
    EXPECT_EQ(library->exports()->exportSheetTab(), Exports::ExportSheetTab::Running);
    EXPECT_TRUE(library->exports()->showExportJobs());

    // No Drive is connected in this test, so a finished export counts as updated by itself. The
    // run ends with one of three done.
    job->setState(0, State::Done);
    ASSERT_TRUE(bars.finished());
    EXPECT_EQ(bars.title(), QStringLiteral("Đã cập nhật 1/3 ảnh lên cloud"));
    // The close delay is zero, so a run that closed itself would be gone by now. That it is still
    // there shows that skipped photos prevent this.
    ASSERT_TRUE(drained());
    EXPECT_TRUE(library->uploads()->uploadRun()) << "a run with stopped photos is closed by the user only";
    bars.close();
    EXPECT_FALSE(library->uploads()->uploadRun());
    EXPECT_FALSE(bars.runShown());
}

// The close is only scheduled when the last photo is done. Each case does something before the
// event loop runs again, and the late close must then judge the situation anew.
TEST_F(UploadBarsTest, ACleanFinishClosesItselfUnlessTheQueueIsOpenOrAnotherRunTookItsPlace) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool closed;
    };
    const Case cases[] = {
        {"nothing else happens", [] {}, true},
        {"the export queue is open", [&] { library->exports()->setShowExportJobs(true); }, false},
        {"a run of other photos started",
         [&] {
             // The waiting close compares the photos of the run: one with other ids is left alone,
             // whereas the next case's copy with the same ids is closed.
             library->uploads()->setUploadRun(UploadRun{{photos[3]->id}, {}});
         },
         false},
        {"a run of the same photos started",
         [&] { library->uploads()->setUploadRun(UploadRun{*library->uploads()->uploadRun()}); }, true},
        {"the user closed it", [&] { library->uploads()->setUploadRun(std::nullopt); }, true},
    };
    for (const Case& c : cases) {
        // The second case leaves the queue open, and some cases leave a run behind. Closing the
        // queue here and installing a new run below make the cases independent.
        library->exports()->setShowExportJobs(false);
        const auto job = runOf({State::Running, State::Running});
        job->setState(0, State::Done);
        job->setState(1, State::Done);  // finished cleanly: the close is on its way
        c.meanwhile();
        ASSERT_TRUE(drained());
        EXPECT_EQ(!library->uploads()->uploadRun(), c.closed) << c.what;
    }
}

TEST_F(UploadBarsTest, TheStaleRowCountsTheBrowsedAlbumsEditedPhotosNotOnTheirWay) {
    deliver();
    edit(0);
    edit(1);
    edit(2);
    EXPECT_EQ(bars.staleCount(), 3);
    EXPECT_EQ(bars.staleTitle(), QStringLiteral("3 ảnh đã chỉnh lại"));

    // The run holds photo 0, one of the three edited ones, so 3 - 1 = 2 remain for the stale row.
    runOf({State::Running});
    EXPECT_EQ(bars.staleCount(), 2) << "a photo of the unfinished run is left out";

    // The stale count depends on the browsed album, the run does not: with all photos browsed the
    // count drops to 0 and the run bar stays.
    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::All));
    EXPECT_EQ(bars.staleCount(), 0) << "not an album";
    EXPECT_TRUE(bars.runShown()) << "the run still shows";

    library->browsing()->setSource(LibrarySource::album(projectID));
    // The unfinished run is removed first. Otherwise photo 0 would still count as being on its
    // way, and the update would cover two photos instead of three.
    library->uploads()->setUploadRun(std::nullopt);
    bars.updateStale();
    EXPECT_EQ(library->navigation()->lastMessage(), std::optional<std::string>("Đang cập nhật 3 ảnh đã chỉnh lại"));
    // The event loop does not run between the update and these checks, so they see the new run at
    // its very start, with the first photo of three next to be exported.
    EXPECT_EQ(library->uploads()->refreshingUploads().size(), 3u);
    EXPECT_EQ(bars.staleCount(), 0) << "all three are being sent again";
    EXPECT_EQ(bars.subtitle(), QStringLiteral("Đang xuất lại ảnh 1/3"));
}

TEST_F(UploadBarsTest, TheBarTakesNoSpaceUntilARunOrAStalePhotoAndItsButtonsAct) {
    deliver();
    QmlHarness ui(QSize(700, 300));
    expose(ui);
    // The layout has no spacing, so a bar that hides but keeps some height would show up as a gap.
    // Height 0 is checked along with visibility.
    ui.load(
        QStringLiteral("import QtQuick\nimport QtQuick.Layouts\nimport Velmora.Culling\n"
                       "ColumnLayout { width: 700; spacing: 0\n"
                       "StaleUploadsBar { Layout.fillWidth: true; uploads: testLibrary.uploads\n"
                       "exports: testLibrary.exports; browsing: testLibrary.browsing\n"
                       "catalog: testLibrary.catalog } }"));
    ui.settle();
    QQuickItem* bar = ui.item(QStringLiteral("staleUploadsBar"));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->height(), 0);

    edit(1);
    ui.settle();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(ui.item(QStringLiteral("staleRow"))->isVisible());
    EXPECT_FALSE(ui.item(QStringLiteral("uploadRunBar"))->isVisible());
    EXPECT_EQ(ui.property(QStringLiteral("staleTitle"), "text").toString(), QStringLiteral("1 ảnh đã chỉnh lại"));

    // Photo 1 is the edited one and is still running, so the run accounts for it and the stale row
    // disappears.
    const auto job = runOf({State::Done, State::Running});
    ui.settle();
    EXPECT_FALSE(ui.item(QStringLiteral("staleRow"))->isVisible()) << "the stale photo is in the unfinished run";
    EXPECT_TRUE(ui.item(QStringLiteral("uploadRunBar"))->isVisible());
    EXPECT_EQ(ui.property(QStringLiteral("runTitle"), "text").toString(),
              QStringLiteral("Đang cập nhật lên cloud · 1/2"));
    EXPECT_TRUE(ui.item(QStringLiteral("runStop"))->isVisible());
    EXPECT_FALSE(ui.item(QStringLiteral("runClose"))->isVisible());
    // No photo is waiting, so there is nothing to skip, and the running photo must keep its state.
    ui.click(ui.item(QStringLiteral("runStop")));
    EXPECT_EQ(job->state(1), State::Running);

    // The failure ends the run, but not as a clean one, so it stays until it is closed by hand.
    // Photo 1 is no longer on its way and returns to the stale row.
    job->setState(1, State::Failed);
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("runSubtitle"), "text").toString(),
              QStringLiteral("1 ảnh chưa lên, vẫn chờ Cập nhật"));
    EXPECT_FALSE(ui.item(QStringLiteral("runProgress"))->isVisible());
    EXPECT_TRUE(ui.item(QStringLiteral("staleRow"))->isVisible()) << "the run is over: the stale photo counts again";
    ui.screenshot(QStringLiteral("culling-upload-bars"));
    ui.click(ui.item(QStringLiteral("runClose")));
    ui.settle();
    EXPECT_FALSE(library->uploads()->uploadRun());
    EXPECT_FALSE(ui.item(QStringLiteral("uploadRunBar"))->isVisible());

    // The edit was never uploaded, so closing the old run did not settle it. Updating starts a new
    // run with photo 1 alone.
    ui.click(ui.item(QStringLiteral("staleUpdate")));
    ASSERT_TRUE(library->uploads()->uploadRun()) << "the stale photo went into a new run";
    EXPECT_EQ(library->uploads()->uploadRun()->ids, std::vector<Uuid>{photos[1]->id});
}

TEST_F(UploadBarsTest, EachCellShowsItsPhotosCloudCopy) {
    deliver();
    auto prints = drive->prints();
    // Without its print photo 3 counts as not uploaded. Photos 1 and 2 keep their old prints but
    // are edited below, so those no longer match.
    prints.erase(photos[3]->id.string());
    drive->setPrints(prints);
    edit(1);
    edit(2);
    QmlHarness ui(QSize(1200, 500));
    expose(ui);
    ui.load(gridPageQml());
    ui.settle();
    // Read before the event loop runs again: the photo's file is missing, so its export soon fails.
    library->uploads()->refreshUploads({photos[1]->id});
    // Each cell has an icon of the same name, so the lookup starts from the cell and not from the
    // page.
    const auto icon = [&](int position) {
        return ui.item(ui.item(QStringLiteral("photoCell%1").arg(position)), QStringLiteral("cloudStateIcon"));
    };
    // The four photos cover one state each: 0 matches its print, 1 is edited and being sent again,
    // 2 is edited and left waiting, 3 has no print. Photos 1 and 2 differ just by the refresh,
    // which must win over the warning.
    const struct {
        int position;
        const char* symbol;
        const char* text;
    } cases[] = {
        {0, "checkmark.icloud.fill", "Đã tải lên"},
        {1, "icloud.and.arrow.up", "Đang tải lên"},
        {2, "exclamationmark.icloud.fill", "Đã chỉnh lại — bản đã tải lên còn là bản cũ"},
        {3, "icloud", "Chưa tải lên"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(icon(c.position)->isVisible()) << c.text;
        EXPECT_EQ(icon(c.position)->property("symbol").toString(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(icon(c.position)->property("description").toString(), QString::fromUtf8(c.text));
    }

    // The prints are still stored, so it is the project's delivery setting alone that hides the
    // icon.
    library->exports()->setGoogleDriveAuto(false, projectID);
    ui.settle();
    EXPECT_FALSE(icon(0)->isVisible()) << "a project that delivers nowhere shows no cloud state";
}

}  // namespace
}  // namespace velmora::test
