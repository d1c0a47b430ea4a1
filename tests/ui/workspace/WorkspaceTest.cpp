/*
 * Tests the project workspace from its layout arithmetic up to the complete view. The bar
 * placement is checked first as a pure function and then through the BarLayout item. The view
 * tests browse a source, load the workspace into a harness and then either click items and look at
 * the library, or change the library and look at the items; settling the scene in between lets
 * bindings and layout catch up. The activity and promo rules are also checked directly on their
 * states, without QML.
 */
#include "QmlHarness.h"
#include "WorkspaceFixture.h"
#include "delivery/LiveGallery.h"
#include "delivery/UploadStatus.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "workspace/ActivityState.h"
#include "workspace/BarPlacement.h"
#include "workspace/PickPromoState.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <functional>
#include <future>
#include <latch>
#include <utility>

namespace velmora::test {
namespace {

using ui::BarMeasures;
using ui::placeBar;
using State = ExportJob::PhotoState;

// Leading 200..400 wide, centre 220, trailing 300 (180 icon-only).
BarMeasures bar(double width) {
    // The five measures all differ, so a wrong result shows which of them was used.
    return {.width = width,
            .leadingMinimum = 200,
            .leadingIdeal = 400,
            .centre = 220,
            .trailingFull = 300,
            .trailingCompact = 180};
}

TEST(BarPlacement, CentreStaysInTheMiddleOfAWideBar) {
    // Half of 1600 is 800, and the 220 wide centre starts 110 before it, at 690. The trailing
    // group ends at the right edge and so starts at 1300.
    const auto p = placeBar(bar(1600));
    EXPECT_DOUBLE_EQ(p.centreX, 800 - 110) << "the middle of the whole bar, not of the room between the groups";
    EXPECT_DOUBLE_EQ(p.leadingWidth, 400);
    EXPECT_DOUBLE_EQ(p.trailingWidth, 300);
    EXPECT_DOUBLE_EQ(p.trailingX, 1300);
    EXPECT_FALSE(p.trailingCompact);
}

TEST(BarPlacement, NarrowingTakesFromLeadingFirstThenTrailing) {
    // The fixed parts are the centre (220) and two gaps of 14. At 900 leading gets 900 - 220 - 300
    // - 28 = 352. At 700, with leading at its minimum, trailing has 700 - 200 - 220 - 28 = 252,
    // too little for 300, so it shrinks to 180 and leading gets 700 - 220 - 180 - 28 = 272. At 400
    // the room would be negative, and both groups stay at their smallest widths.
    const struct {
        double width;
        double leading, trailing;
        bool compact;
        const char* why;
    } cases[] = {
        {1062, 400, 300, false, "ideal widths just fit (400 + 220 + 300 + 28 + room)"},
        {900, 352, 300, false, "leading gives up width first"},
        {748, 200, 300, false, "leading at its minimum, trailing still full"},
        {700, 272, 180, true, "trailing room 252 < 300: icon-only, and leading takes back what it frees"},
        {400, 200, 180, true, "no room at all: icon-only, room clamped to 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto p = placeBar(bar(c.width));
        EXPECT_DOUBLE_EQ(p.leadingWidth, c.leading);
        EXPECT_DOUBLE_EQ(p.trailingWidth, c.trailing);
        EXPECT_EQ(p.trailingCompact, c.compact);
        // The trailing group keeps to the right edge in every case, also when the parts do not
        // fit: at 400 it starts at 220.
        EXPECT_DOUBLE_EQ(p.trailingX, c.width - c.trailing);
    }
}

// At 748 the trailing group starts at 448, so the centre can start at 448 - 14 - 220 = 214 at
// most. That is also 14 after the leading group's 200, so both gaps are met exactly.
TEST(BarPlacement, CentreKeepsItsGapToBothGroups) {
    // At 748 the middle (264) would touch the leading group: the centre moves right to 200 + 14.
    EXPECT_DOUBLE_EQ(placeBar(bar(748)).centreX, 214);
    // Wide trailing content: the centre moves left to keep 14 points before it.
    BarMeasures wideTrailing = bar(1200);
    // The trailing group now starts at 640, which moves the centre from its middle position of 490
    // to 406. The short leading group ends at 200 and plays no part in it.
    wideTrailing.trailingFull = 560;
    wideTrailing.leadingIdeal = 200;
    const auto p = placeBar(wideTrailing);
    EXPECT_DOUBLE_EQ(p.centreX, 1200 - 560 - 14 - 220);
    // When both cannot hold, the gap to the leading group wins.
    const auto squeezed = placeBar(bar(400));
    // The trailing gap would ask for 220 - 14 - 220 = -14, the leading gap for 200 + 14 = 214.
    EXPECT_DOUBLE_EQ(squeezed.centreX, 214);
}

// The children count as leading, centre and trailing by their order, with ideal widths taken from
// implicitWidth. With three of them in 800 by 52 the centre is at (800 - 200) / 2 = 300 and the
// trailing one at 800 - 120 = 680, while a height of 30 gives y = 11. With two, nothing is moved,
// but the layout still reports the tallest child's height.
TEST(BarLayout, PlacesOnlyExactlyThreeChildren) {
    QmlHarness ui(QSize(800, 60));
    ui.load(R"(
        import Velmora.Workspace
        Item {
            BarLayout { objectName: "empty"; width: 800; height: 52 }
            BarLayout {
                objectName: "two"; width: 800; height: 52
                Rectangle { objectName: "a"; x: 5; implicitWidth: 100; implicitHeight: 20 }
                Rectangle { objectName: "b"; x: 7; implicitWidth: 100; implicitHeight: 30 }
            }
            BarLayout {
                objectName: "three"; width: 800; height: 52
                Rectangle { objectName: "l"; implicitWidth: 150; implicitHeight: 20; property real minimumWidth: 100 }
                Rectangle { objectName: "c"; implicitWidth: 200; implicitHeight: 30 }
                Rectangle { objectName: "t"; implicitWidth: 120; implicitHeight: 26 }
            }
        })");
    ui.settle();
    EXPECT_DOUBLE_EQ(ui.item("empty")->implicitHeight(), 0);
    EXPECT_DOUBLE_EQ(ui.item("empty")->implicitWidth(), 1000) << "the width without a proposal";
    EXPECT_DOUBLE_EQ(ui.item("a")->x(), 5) << "two children are left where they are";
    EXPECT_DOUBLE_EQ(ui.item("b")->x(), 7);
    EXPECT_DOUBLE_EQ(ui.item("two")->implicitHeight(), 30);
    EXPECT_DOUBLE_EQ(ui.item("l")->width(), 150);
    EXPECT_DOUBLE_EQ(ui.item("c")->x(), 300) << "centred in the bar";
    EXPECT_DOUBLE_EQ(ui.item("t")->x(), 680);
    EXPECT_DOUBLE_EQ(ui.item("c")->y(), 11) << "vertically centred";
}

using WorkspaceViewTest = WorkspaceFixture;

TEST_F(WorkspaceViewTest, ProjectBarCountsTheBrowsedSource) {
    QmlHarness ui(QSize(1440, 900));
    browse(wedding);
    loadWorkspace(ui);
    EXPECT_EQ(ui.property("projectTitle", "text").toString(), QStringLiteral("Cưới Lan & Minh"));
    // The three numbers are the photos in the source, those edited and those exported.
    EXPECT_EQ(ui.property("projectCounts", "text").toString(), QStringLiteral("12 ảnh · 3 đã chỉnh · 2 đã xuất"));
    EXPECT_TRUE(ui.property("sessionPill", "visible").toBool()) << "placed while a project is browsed";
    EXPECT_TRUE(ui.property("exportButton", "enabled").toBool());

    // An edit taken back to the neutral settings no longer counts.
    library->setSettings(EditSettings::neutral(), library->browsing()->photos(LibrarySource::album(wedding))[0], false);
    ui.settle();
    EXPECT_EQ(ui.property("projectCounts", "text").toString(), QStringLiteral("12 ảnh · 2 đã chỉnh · 2 đã xuất"));

    // A photo exported while the bar is shown counts as soon as its file is written.
    {
        static constexpr const char* kExportKeys[] = {"exportSettings", "exportHistory"};
        // Clears the export keys on entry and again when the block ends, so saved settings do not
        // steer this export and its history does not reach later tests.
        struct ClearedExportKeys {
            ClearedExportKeys() { clear(); }
            ~ClearedExportKeys() { clear(); }
            static void clear() {
                for (const char* key : kExportKeys) Library::defaults().remove(key);
            }
        } cleared;
        PhotoRef photo;
        // There is no break, so this ends on the album's last photo without an exported file.
        for (const PhotoRef& p : library->browsing()->photos(LibrarySource::album(wedding)))
            if (!p->exportedURL()) photo = p;
        ASSERT_TRUE(photo);
        // The export reads the photo's file, so a small real JPEG is put where the catalog says it
        // is.
        std::filesystem::create_directories(photo->url.parent_path());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(QString::fromStdString(photo->url.string()), "JPEG"));
        library->exports()->exportPhotos({photo}, {});
        // The export finishes in the background, so the test runs the event loop until the photo
        // knows its exported file.
        EXPECT_TRUE(QTest::qWaitFor([&] { return photo->exportedURL().has_value(); }, 60000));
        ui.settle();
        EXPECT_EQ(ui.property("projectCounts", "text").toString(), QStringLiteral("12 ảnh · 2 đã chỉnh · 3 đã xuất"));
        // Waits until the job has left the list, so the keys are cleared after the export is done
        // with them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return library->exports()->exportJobs().empty(); }, 60000));
    }

    // The random id belongs to no album. It has to behave like an empty one, with zero counts and
    // the export button off.
    const struct {
        LibrarySource source;
        const char* counts;
        bool exportEnabled;
    } cases[] = {
        {LibrarySource::album(picks), "2 ảnh · 1 đã chỉnh · 0 đã xuất", true},
        {LibrarySource::album(fiveStars), "0 ảnh · 0 đã chỉnh · 0 đã xuất", false},
        {LibrarySource::album(Uuid::random()), "0 ảnh · 0 đã chỉnh · 0 đã xuất", false},
        {LibrarySource::album(portrait), "3 ảnh · 0 đã chỉnh · 0 đã xuất", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts);
        library->browsing()->setSource(c.source);
        ui.settle();
        EXPECT_EQ(ui.property("projectCounts", "text").toString(), QString::fromUtf8(c.counts));
        EXPECT_EQ(ui.property("exportButton", "enabled").toBool(), c.exportEnabled);
    }
}

TEST_F(WorkspaceViewTest, ProjectBarActionsReachTheLibrary) {
    QmlHarness ui(QSize(1440, 900));
    browse(wedding);
    loadWorkspace(ui);

    ui.click(ui.item("exportButton"));
    EXPECT_EQ(ui.rootProperty("lastPosted").toString(), QStringLiteral("velmora.showExport"));
    EXPECT_EQ(ui.rootProperty("postCount").toInt(), 1);

    EXPECT_FALSE(ui.property("infoPanel", "visible").toBool());
    // The button stores its state in the defaults and the panel follows it, so both are checked
    // after each click.
    ui.click(ui.item("infoButton"));
    EXPECT_TRUE(Library::defaults().boolean("projectShowInfo"));
    EXPECT_TRUE(ui.property("infoPanel", "visible").toBool());
    ui.click(ui.item("infoButton"));
    EXPECT_FALSE(Library::defaults().boolean("projectShowInfo"));
    EXPECT_FALSE(ui.property("infoPanel", "visible").toBool());

    library->navigation()->setViewMode(ViewMode::Edit);
    ui.settle();
    EXPECT_TRUE(ui.object("editBar"));
    EXPECT_TRUE(ui.object("adjustPanel"));
    // Going back leaves the project and the edit mode together, so the view mode is the grid
    // again.
    ui.click(ui.item("backButton"));
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
}

TEST_F(WorkspaceViewTest, GridSidePanelsStandInOrderAndNeverInEditMode) {
    Library::defaults().setBoolean("projectShowInfo", true);
    QmlHarness ui(QSize(1440, 900));
    browse(wedding);
    // Both side panels are switched on before the workspace is loaded, so they take part in its
    // first layout.
    library->cameraUse()->setShowTether(true);
    loadWorkspace(ui);
    QQuickItem* grid = ui.item("gridView");
    QQuickItem* info = ui.item("infoPanel");
    QQuickItem* session = ui.item("sessionPanel");
    EXPECT_DOUBLE_EQ(info->width(), 300);
    EXPECT_DOUBLE_EQ(session->width(), 320);
    // The panels may have different parents, so their positions are compared in scene coordinates.
    EXPECT_LT(grid->mapToScene({}).x(), info->mapToScene({}).x());
    EXPECT_LT(info->mapToScene({}).x(), session->mapToScene({}).x());
    ui.screenshot(QStringLiteral("workspace-grid-panels"));

    ui.click(ui.item("sessionPanelClose"));
    EXPECT_FALSE(library->cameraUse()->showTether());

    library->navigation()->setViewMode(ViewMode::Edit);
    ui.settle();
    EXPECT_DOUBLE_EQ(ui.item("adjustPanel")->width(), 396);
    // In edit mode the info panel is gone from the item tree, not just hidden, although its
    // setting is still on.
    EXPECT_EQ(ui.root()->findChild<QQuickItem*>(QStringLiteral("infoPanel")), nullptr);
}

TEST_F(WorkspaceViewTest, NarrowBarShowsTheExportSymbolAlone) {
    QmlHarness ui(QSize(700, 300));
    browse(wedding);
    loadWorkspace(ui);
    QQuickItem* exportButton = ui.item("exportButton");
    EXPECT_TRUE(exportButton->property("iconOnly").toBool());
    EXPECT_EQ(exportButton->property("text").toString(), QString());

    // The root item is given the window's new size explicitly, so the bar is laid out at 1440 when
    // the button is checked again.
    ui.window()->resize(1440, 300);
    ui.root()->setSize(ui.window()->size());
    ui.settle();
    EXPECT_FALSE(exportButton->property("iconOnly").toBool());
    EXPECT_EQ(exportButton->property("text").toString(), QStringLiteral("Xuất ảnh"));
}

TEST_F(WorkspaceViewTest, AnImportShowsItsProgressAndStopsWhenAsked) {
    // These hold the import worker at a known point. On the first "import.copied" step the hook
    // reports through the latch and then blocks until the promise is fulfilled. Other steps return
    // at once, and so do later copies, because the counter is above zero by then.
    std::latch firstRead(1);
    std::promise<void> resume;
    const std::shared_future<void> resumed = resume.get_future().share();
    std::atomic<int> read = 0;
    LibraryOptions options;
    options.stepHook = [&](std::string_view step) {
        if (step != "import.copied" || read++ > 0) return;
        firstRead.count_down();
        resumed.wait();
    };
    // The old library is destroyed before the new one is built; assigning directly would have both
    // alive at the same time.
    library.reset();
    library = makeTestLibrary(options);
    bool released = false;
    // Called by the test and again by the guard. Setting a promise twice throws, so the flag lets
    // only the first call through.
    const auto releaseWorker = [&] {
        if (!std::exchange(released, true)) resume.set_value();
    };
    // A failed ASSERT returns from the test early; the destructor still releases the worker, which
    // would otherwise wait without end.
    const struct Release {  // the worker never stays held past the test
        std::function<void()> release;
        ~Release() { release(); }
    } guard{releaseWorker};
    QmlHarness ui(QSize(1440, 900));
    browse(wedding);
    loadWorkspace(ui);
    EXPECT_FALSE(ui.property("importProgress", "visible").toBool());

    const std::filesystem::path card = folder / "card";
    std::filesystem::create_directories(card);
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        ASSERT_TRUE(picture.save(QString::fromStdString((card / name).string()), "JPEG"));
    const int before = library->photoCount();
    library->importer()->importFiles({QUrl::fromLocalFile(QString::fromStdString(card.string()))}, false);
    // Polls the latch from the event loop; a plain wait() would block the thread that has to keep
    // the interface running.
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstRead.try_wait(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return library->importer()->importProgress() && library->importer()->importProgress()->totalBytes > 0; },
        30000));
    ui.settle();
    EXPECT_TRUE(ui.property("importProgress", "visible").toBool());
    // The worker is held inside the first photo's step, so that photo does not count as imported
    // yet.
    EXPECT_EQ(ui.property("importProgressText", "text").toString(), QStringLiteral("Đang nhập 0/3 ảnh"));
    EXPECT_FALSE(ui.property("moveProgress", "visible").toBool());

    // The stop is requested while the worker is still held. Once released, it finishes the photo
    // in hand and does not go on to the other two, which makes the final count predictable.
    ui.click(ui.item("stopImport"));
    releaseWorker();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !library->importer()->importRunning() && !library->importer()->importProgress(); }, 30000));
    ui.settle();
    EXPECT_FALSE(ui.property("importProgress", "visible").toBool());
    EXPECT_EQ(library->photoCount(), before + 1) << "the photo read before the stop stays imported";
}

TEST_F(WorkspaceViewTest, ActivityPopoverFollowsARunningJob) {
    QmlHarness ui(QSize(1440, 900));
    browse(wedding);
    loadWorkspace(ui);
    EXPECT_FALSE(ui.property("activityProgress", "visible").toBool());
    EXPECT_EQ(ui.property("activitySymbol", "symbol").toString(), QStringLiteral("tray.full"));
    EXPECT_FALSE(ui.property("activityPending", "visible").toBool());
    EXPECT_FALSE(ui.property("thumbnailProgress", "visible").toBool());

    // The job gets four empty photo references. The display needs only their number and states,
    // which are set by index.
    auto job = std::make_shared<ExportJob>("Cưới", std::vector<PhotoRef>(4));
    job->setState(0, State::Done);
    job->setState(1, State::Running);
    library->exports()->addExportJob(job);
    library->rendering()->setThumbnailsPending(3);
    ui.settle();
    EXPECT_TRUE(ui.property("activityProgress", "visible").toBool());
    // Only the finished photo counts; the one still running does not.
    EXPECT_EQ(ui.property("activityProgressText", "text").toString(), QStringLiteral("1/4"));
    EXPECT_FALSE(ui.property("activityPaused", "visible").toBool());
    EXPECT_EQ(ui.property("thumbnailCount", "text").toString(), QStringLiteral("3"));

    ui.click(ui.item("activityButton"));
    ui.settle();
    EXPECT_EQ(ui.property("exportCountText", "text").toString(), QStringLiteral("1/4 ảnh"));
    EXPECT_DOUBLE_EQ(ui.property("exportProgressBar", "value").toDouble(), 1);
    EXPECT_EQ(ui.property("nimbraLine", "text").toString(), QStringLiteral("Chưa tải gì lên"));
    EXPECT_EQ(ui.property("driveLine", "text").toString(),
              QStringLiteral("Chưa kết nối — Cài đặt › Tài khoản & dịch vụ"));
    ui.screenshot(QStringLiteral("workspace-activity-popover"));

    // The job moves on while the popover is open.
    job->setState(1, State::Done);
    job->setState(2, State::Failed);
    ui.settle();
    // A failed photo counts as dealt with: two done and one failed make 3 of 4.
    EXPECT_EQ(ui.property("exportCountText", "text").toString(), QStringLiteral("3/4 ảnh"));

    // One button pauses and resumes, and its text names what the next click will do.
    QQuickItem* pause = ui.item("pauseButton");
    EXPECT_EQ(pause->property("text").toString(), QStringLiteral("Tạm dừng"));
    ui.click(pause);
    EXPECT_TRUE(job->paused());
    EXPECT_EQ(pause->property("text").toString(), QStringLiteral("Tiếp tục"));
    EXPECT_TRUE(ui.property("activityPaused", "visible").toBool());
    ui.click(pause);
    EXPECT_FALSE(job->paused());

    // The history button opens the job sheet on its finished tab and closes the popover, so the
    // popover has to be opened again for the next step.
    ui.click(ui.item("historyButton"));
    EXPECT_TRUE(library->exports()->showExportJobs());
    EXPECT_EQ(library->exports()->exportSheetTab(), Exports::ExportSheetTab::Finished);
    EXPECT_FALSE(ui.item("activityButton")->property("shown").toBool()) << "the popover closed";

    ui.click(ui.item("activityButton"));
    // By the time the Nimbra screen shows, the job sheet opened above is closed as well.
    ui.click(ui.item("nimbraManagerButton"));
    EXPECT_FALSE(library->exports()->showExportJobs());
    EXPECT_EQ(library->navigation()->screen(), Screen::Nimbra);
}

TEST_F(WorkspaceViewTest, ActivityShowsUploadsAndTheirFailures) {
    // The state is built directly and given its sources by hand, so its texts can be checked
    // without a view.
    ui::ActivityState activity;
    activity.setExports(library->exports());
    activity.setRendering(library->rendering());
    activity.setNavigation(library->navigation());
    activity.setNimbra(&nimbra);
    activity.setDrive(&drive);
    int nimbraRetries = 0, driveRetries = 0;
    nimbra.setRetry([&] { ++nimbraRetries; });
    drive.setRetry([&] { ++driveRetries; });

    EXPECT_TRUE(activity.allPaused()) << "no job counts as all paused";
    EXPECT_FALSE(activity.hasExportProgress());
    // Each setState() passes a complete new state: fields not named go back to their defaults,
    // which is why connected is repeated in the calls below.
    drive.setState({.connected = true, .account = "studio@example.com"});
    EXPECT_EQ(activity.driveLine(), QStringLiteral("Đã tải xong · studio@example.com"));
    nimbra.setState({.sent = 4});
    EXPECT_EQ(activity.nimbraLine(), QStringLiteral("Đã tải xong"));

    nimbra.setState({.queued = 2, .sent = 4});
    drive.setState({.queued = 1, .running = true, .connected = true, .activity = "Đang gửi IMG_1.JPG"});
    // Both queues are added up: 2 for Nimbra and 1 for Drive.
    EXPECT_EQ(activity.pending(), 3);
    EXPECT_TRUE(activity.uploading());
    EXPECT_EQ(activity.statusSymbol(), QStringLiteral("icloud.and.arrow.up"));
    EXPECT_EQ(activity.nimbraLine(), QStringLiteral("Đang tải 2 ảnh…"));
    EXPECT_EQ(activity.driveLine(), QStringLiteral("Đang gửi IMG_1.JPG"));

    // A disconnected Drive still counts its queue in pending.
    drive.setState({.queued = 1, .connected = false});
    EXPECT_EQ(activity.driveLine(), QStringLiteral("Chưa kết nối — Cài đặt › Tài khoản & dịch vụ"));
    EXPECT_EQ(activity.pending(), 3);

    // Both failed: the Drive text wins in the button; each section keeps its own.
    nimbra.setState({.lastError = "Máy chủ báo lỗi (500): hỏng"});
    drive.setState({.connected = true, .lastError = "Hết dung lượng Drive"});
    EXPECT_EQ(activity.problem(), QStringLiteral("Hết dung lượng Drive"));
    EXPECT_EQ(activity.toolTip(), QStringLiteral("Hết dung lượng Drive"));
    EXPECT_EQ(activity.statusSymbol(), QStringLiteral("exclamationmark.icloud")) << "even with nothing pending";
    EXPECT_EQ(activity.nimbraProblem(), QStringLiteral("Máy chủ báo lỗi (500): hỏng"));
    // Each section's retry has to reach its own service, which the two counters tell apart.
    activity.retryNimbra();
    activity.retryDrive();
    EXPECT_EQ(nimbraRetries, 1);
    EXPECT_EQ(driveRetries, 1);

    // Jobs whose photos were all skipped: total 0, the bars use 1.
    auto skipped = std::make_shared<ExportJob>("Bỏ qua", std::vector<PhotoRef>(2));
    // Skipped photos leave the total, so it drops from 2 to 0. The bars use 1 instead, which
    // spares them an empty range.
    skipped->skipWaiting();
    library->exports()->addExportJob(skipped);
    EXPECT_TRUE(activity.hasExportProgress());
    EXPECT_EQ(activity.exportTotal(), 0);
    EXPECT_EQ(activity.progressTotal(), 1);
    EXPECT_EQ(activity.pauseTitle(), QStringLiteral("Tạm dừng")) << "a finished job that is not paused";
}

TEST_F(CatalogViewFixture, PickPromoRules) {
    // Passes false for the dismissed flag, so the checks below depend on the library alone.
    const auto shows = [&] {
        return ui::PickPromoState::shows(*library->browsing(), library->catalog(), *library->cameraUse(), false);
    };
    browse(wedding);
    EXPECT_TRUE(shows()) << "a project of 12 photos without a cloud album";
    EXPECT_FALSE(ui::PickPromoState::shows(*library->browsing(), library->catalog(), *library->cameraUse(), true))
        << "dismissed";

    library->browsing()->setFilter({.text = "IMG_11"});
    EXPECT_TRUE(shows()) << "the grid filter does not count";
    library->browsing()->setFilter({});

    library->cameraUse()->setShowTether(true);
    EXPECT_FALSE(shows()) << "the session panel is open";
    library->cameraUse()->setShowTether(false);

    // None of these sources brings the card: a small album, the two other albums, the whole
    // library and a plain folder.
    for (const LibrarySource& other :
         {LibrarySource::album(portrait), LibrarySource::album(picks), LibrarySource::album(fiveStars),
          LibrarySource::fixed(LibrarySource::Kind::All), LibrarySource::folderAt((folder / "wedding").string())}) {
        library->browsing()->setSource(other);
        EXPECT_FALSE(shows());
    }

    // Nine photos: no card; the tenth brings it.
    std::vector<Album> albums = library->catalog().albums();
    // Works on a copy of the album list, so each change takes effect only with setAlbums(). The
    // portrait album borrows photos from the first album, which has to hold at least ten.
    albums[1].photoIDs.clear();
    for (int i = 0; i < 9; ++i) albums[1].photoIDs.push_back(albums[0].photoIDs[i]);
    library->catalog().setAlbums(albums);
    browse(portrait);
    EXPECT_FALSE(shows());
    albums[1].photoIDs.push_back(albums[0].photoIDs[9]);
    library->catalog().setAlbums(albums);
    EXPECT_TRUE(shows());

    albums[1].live = LiveGallery{};
    library->catalog().setAlbums(albums);
    EXPECT_FALSE(shows()) << "a live album";
    // The live gallery is taken off again first, so the delivery alone is what hides the card in
    // the last check.
    albums[1].live.reset();
    albums[1].delivery = LiveGallery{};
    library->catalog().setAlbums(albums);
    EXPECT_FALSE(shows()) << "a delivered album";
}

TEST_F(WorkspaceViewTest, PickPromoOpensTheDeliveryPanelAndStaysAwayOnceDismissed) {
    QmlHarness ui(QSize(1440, 900));
    browse(wedding);
    loadWorkspace(ui);
    // The same item is checked throughout, so the card has to hide and return without being
    // created anew.
    QQuickItem* promo = ui.item("pickPromo");
    EXPECT_TRUE(promo->isVisible());
    EXPECT_GT(promo->height(), 0);
    ui.screenshot(QStringLiteral("workspace-pick-promo"));

    ui.click(ui.item("pickPromoOpen"));
    EXPECT_TRUE(library->cameraUse()->showTether());
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver);
    EXPECT_FALSE(promo->isVisible()) << "hidden while the session panel is open";
    // Only opening the panel does not dismiss the card; with no album made, closing the panel
    // brings it back.
    library->cameraUse()->setShowTether(false);
    ui.settle();
    EXPECT_TRUE(promo->isVisible()) << "back once the panel closes without an album";

    ui.click(ui.item("pickPromoLater"));
    ui.settle();  // the layout moves the grid up on its next polish
    EXPECT_TRUE(Library::defaults().boolean("pickPromoDismissed"));
    EXPECT_FALSE(promo->isVisible());
    // Hiding alone could leave a gap; the height of zero is what lets the grid move up to the top.
    EXPECT_DOUBLE_EQ(promo->implicitHeight(), 0);
    EXPECT_DOUBLE_EQ(ui.item("gridView")->y(), 0) << "the grid takes the card's place";
    // The rule, given the stored flag, has to agree with what the view shows.
    EXPECT_FALSE(ui::PickPromoState::shows(*library->browsing(), library->catalog(), *library->cameraUse(),
                                           Library::defaults().boolean("pickPromoDismissed")));
}

}  // namespace
}  // namespace velmora::test
