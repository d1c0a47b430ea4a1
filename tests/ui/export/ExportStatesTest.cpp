/*
 * Checks the C++ state objects behind the export views, without loading any QML. The first tests
 * call pure functions with tables of cases, and the others run on fixtures that wire a state
 * object to parts of the library through its setters. A test then changes an input, such as a
 * scope, a tab, a job or a PIN, and reads the texts, counts and flags derived from it. Work that
 * ends later is awaited through signal spies or polling with a time limit. The last fixture also
 * sends album requests to a local test service and reads back what arrived.
 */
#include "CatalogViewFixture.h"
#include "TestService.h"
#include "delivery/ExportJob.h"
#include "delivery/GoogleRecords.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "export/ExportFileLines.h"
#include "export/ExportJobsState.h"
#include "export/ExportSheetState.h"
#include "export/ExportUploadState.h"
#include "export/GoogleDriveState.h"
#include "export/PhotoBarMath.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <fstream>

namespace velmora::test {
namespace {

using ui::ExportJobsState;
using ui::ExportSheetState;
using ui::ExportUploadState;
using ui::GoogleDriveState;

// The expected values describe two curves. Without an expected time the bar follows 0.9 * (1 -
// exp(-t / 6)), so 6 s gives about 0.569. With one it is t divided by the expected time, which
// counts as at least 0.5 s, and capped at 0.95: 0.25 s against 0.2 s gives 0.25 / 0.5 = 0.5, and
// 10 s would give 20 and stops at 0.95. Negative time gives 0 on both.
TEST(PhotoBar, EstimatesFromTheElapsedTimeAlone) {
    const struct {
        double t;
        std::optional<double> expected;
        double want;
        const char* why;
    } cases[] = {
        {6, std::nullopt, 0.9 * (1 - std::exp(-1.0)), "without an expected time: about 0.569 after 6 s"},
        {600, std::nullopt, 0.9 * (1 - std::exp(-100.0)), "it nears 0.9"},
        {0.25, 0.2, 0.5, "an estimate under half a second counts as half a second"},
        {10, 0.2, 0.95, "and stops at 0.95"},
        {1, 2.0, 0.5, "follows the expected time"},
        {-3, 2.0, 0, "a start in the future is an empty bar"},
        {-3, std::nullopt, 0, "also without an expected time"},
    };
    for (const auto& c : cases) {
        // Adds the reason to a failure message, which would otherwise not tell which row of the
        // table failed.
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(ui::photoBarFraction(c.t, c.expected), c.want, 1e-9);
    }
    // A plain number beside the formula in the table, so that a slip made in both the formula and
    // the code would still show.
    EXPECT_NEAR(ui::photoBarFraction(6, std::nullopt), 0.569, 0.001);
    // After a million seconds the exponential underflows to 0, and the bare formula would give
    // exactly 0.9. The strict comparison asks for a result held just below that, whereas the 600 s
    // case accepts a difference of 1e-9.
    EXPECT_LT(ui::photoBarFraction(1e6, std::nullopt), 0.9);
}

TEST(GoogleDrivePanel, WaitingJobsAndTheActionThatApplies) {
    std::vector<GoogleJob> queue;
    // Four jobs, one more than the panel lists. The last member counts the failed tries: job 1 has
    // 2, so its row announces try 3, while a count of 0 adds nothing to the text.
    for (int i = 0; i < 4; ++i)
        queue.push_back(
            {Uuid::random(), "/out/IMG_" + std::to_string(i) + ".jpg", Uuid::random(), "Cưới", false, i == 1 ? 2 : 0});
    const QVariantList rows = GoogleDriveState::waitingRows(queue);
    ASSERT_EQ(rows.size(), 3) << "at most three, however long the queue";
    EXPECT_EQ(rows[0].toMap()["text"], QStringLiteral("IMG_0.jpg → Cưới")) << "no try number before a failure";
    EXPECT_EQ(rows[1].toMap()["text"], QStringLiteral("IMG_1.jpg → Cưới (lần thử 3)")) << "two failures: the third try";
    EXPECT_EQ(rows[0].toMap()["path"], QStringLiteral("/out/IMG_0.jpg"));

    using Action = GoogleDriveState::Action;
    // The order of precedence shows in the first two rows, which differ only in the connection:
    // with jobs queued and an error set, reconnecting comes before retrying. A running upload
    // offers nothing, and an error can be hidden only once the queue is empty.
    const struct {
        bool connected;
        int queued;
        bool running, error;
        Action want;
        const char* why;
    } cases[] = {
        {false, 3, false, true, Action::Reconnect, "jobs left while not connected"},
        {true, 3, false, true, Action::Retry, "stopped with jobs left"},
        {true, 3, true, false, Action::NoAction, "a run is uploading"},
        {true, 0, false, true, Action::HideMessage, "only an error is left"},
        {true, 0, false, false, Action::NoAction, "nothing to do"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GoogleDriveState::actionFor(c.connected, c.queued, c.running, c.error), c.want);
    }
}

TEST(GoogleDrivePanel, HistoryRowsSayWhatWentWhere) {
    // The same moment is used to date the records and is passed to historyRowsOf, so what counts
    // as today does not depend on when the rows are built.
    const QDateTime now = QDateTime::currentDateTime();
    // Date counts seconds from the start of 2001, while Qt counts from 1970. The constant is the
    // distance between the two in seconds, and 86400 is one day.
    const Date today{double(now.toSecsSinceEpoch()) - 978307200};
    const Date yesterday{today.secondsSince2001 - 86400};
    GoogleUploadRecord sent;
    sent.id = Uuid::random();
    sent.date = today;
    sent.albumTitle = "Cưới";
    sent.albumURL = "https://drive.google.com/drive/folders/abc";
    sent.count = 9;
    // Nine names, one more than the tip spells out, so that the ellipsis has to appear.
    for (int i = 1; i <= 9; ++i) sent.files.push_back("IMG_" + std::to_string(i) + ".jpg");
    // The failed and the strange record are copies of the first, id included. The rows are
    // therefore told apart by their position in the result.
    GoogleUploadRecord failed = sent;
    failed.date = yesterday;
    failed.albumURL.reset();
    failed.count = 0;
    // With nothing sent and two failures, the detail line speaks of 2 failed photos in place of a
    // number sent.
    failed.failed = 2;
    failed.error = "Google Drive lỗi 500";
    GoogleUploadRecord strange = sent;
    // The address is present but does not have a web scheme. The row is still built and listed,
    // only it must not open.
    strange.albumURL = "file:///etc/passwd";

    const QVariantList rows = GoogleDriveState::historyRowsOf({sent, failed, strange}, now);
    const QVariantMap first = rows[0].toMap(), second = rows[1].toMap(), third = rows[2].toMap();
    EXPECT_EQ(first["tip"], QStringLiteral("Mở thư mục trên Google Drive\nIMG_1.jpg, IMG_2.jpg, IMG_3.jpg, IMG_4.jpg, "
                                           "IMG_5.jpg, IMG_6.jpg, IMG_7.jpg, IMG_8.jpg…"))
        << "eight names and an ellipsis";
    // Only the start is compared, because the time of day that follows depends on when the test
    // runs.
    EXPECT_TRUE(first["detail"].toString().startsWith(QStringLiteral("9 ảnh · hôm nay ")));
    EXPECT_TRUE(first["opens"].toBool());
    EXPECT_EQ(second["icon"], QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(second["tip"], QStringLiteral("Google Drive lỗi 500")) << "no address: the tip alone";
    EXPECT_EQ(second["url"], QString()) << "the row is disabled";
    EXPECT_TRUE(second["detail"].toString().startsWith(QStringLiteral("Lỗi 2 ảnh · ")));
    EXPECT_FALSE(second["detail"].toString().contains(QStringLiteral("hôm nay"))) << "yesterday shows its date";
    EXPECT_FALSE(third["opens"].toBool()) << "only web addresses open";
}

// The export sheet over the fixture catalog: the wedding project of 12 photos, 3 of them edited.
// Its photos are a second apart, a burst the grid would stack into one: they are shown apart.
class ExportSheetStateTest : public CatalogViewFixture {
protected:
    // The burst setting is stored before the base setup makes the library. The sheet gets a
    // randomly named store, so choices kept there do not reach another test. browse comes last,
    // with the sheet already wired, so the sheet has to pick up the opened project by itself.
    void SetUp() override {
        Library::standardDefaults().setBoolean("stackBursts", false);
        CatalogViewFixture::SetUp();
        switches = std::make_unique<UserDefaults>("export-sheet-" + Uuid::random().string());
        sheet.setDefaults(switches.get());
        sheet.setSelectionState(library->selectionState());
        sheet.setBrowsing(library->browsing());
        sheet.setCatalog(library->photoCatalog());
        sheet.setExports(library->exports());
        browse(wedding);
    }
    void TearDown() override {
        CatalogViewFixture::TearDown();  // the library goes first: a job still running stores nothing after
        // These keys sit in defaults that outlast the fixture. Left in place, the size or format
        // set by one test would turn up in the next one's summary.
        for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
        Library::standardDefaults().remove("stackBursts");
    }

    // The sheet holds a plain pointer to this store, so it is declared first and destroyed last.
    std::unique_ptr<UserDefaults> switches;
    // As a member it exists before SetUp runs and is destroyed after TearDown, later than the
    // library whose parts it was given. Its destructor must therefore do without them.
    ExportSheetState sheet;
};

TEST_F(ExportSheetStateTest, TheSummaryCountsTheScopeAndNamesTheSettings) {
    sheet.setScope(ExportSheetState::All);
    // Size index 3 stands for a long edge of 2048 px and index 0 for the original size. Format 1
    // is PNG and colour space 1 is Display P3, as the two summaries show.
    sheet.setSizeIndex(3);
    EXPECT_EQ(sheet.summary(), QStringLiteral("12 ảnh · JPEG · 2048 px · sRGB"));
    sheet.setSizeIndex(0);
    sheet.setFormat(1);
    sheet.setColorSpace(1);
    sheet.setScope(ExportSheetState::Edited);
    EXPECT_EQ(sheet.summary(), QStringLiteral("3 ảnh · PNG · cỡ gốc · Display P3"));
    EXPECT_FALSE(sheet.showsQuality()) << "PNG has no quality";
    sheet.setFormat(0);
    EXPECT_TRUE(sheet.showsQuality());
    EXPECT_EQ(sheet.qualityNumber(), 92) << "the default 0.92 reads 92, kept while hidden";
    // Reads the settings back from the stored defaults instead of asking the sheet, which proves
    // that the change to JPEG was written without an export or a save call.
    EXPECT_EQ(ExportSettings::stored(Library::defaults()).format, ExportSettings::Format::Jpeg)
        << "every change is stored";
}

TEST_F(ExportSheetStateTest, ScopesOfferTheSelectionOnlyWhenTwoAreSelected) {
    // A single current photo and no wider selection: the list leaves out the selection and has
    // three scopes.
    library->selectionState()->setCurrentID(library->browsing()->visible().at(0)->id);
    sheet.appear();
    EXPECT_EQ(sheet.scope(), ExportSheetState::Current);
    EXPECT_EQ(sheet.scopes().size(), 3);
    EXPECT_EQ(sheet.scopes()[0].toMap()["label"], QStringLiteral("Ảnh hiện tại (1)"));

    library->selectionState()->setSelection(
        {library->browsing()->visible().at(4)->id, library->browsing()->visible().at(5)->id});
    // appear is called again because it is the step that picks the scope to open on. With two
    // photos selected the fourth scope joins the list and is chosen.
    sheet.appear();
    EXPECT_EQ(sheet.scope(), ExportSheetState::Selected) << "two selected: the sheet opens on them";
    EXPECT_EQ(sheet.scopes().size(), 4);
    EXPECT_EQ(sheet.targetCount(), 2);
}

TEST_F(ExportSheetStateTest, TheExportButtonFollowsTheDeliveryChoice) {
    sheet.setScope(ExportSheetState::All);
    // With delivery off the ticked destinations count for nothing, and with delivery on but none
    // ticked the button is a plain export too. Nimbra needs a sign-in beforehand and so disables
    // the button, whatever else is ticked. The Google destinations alone do not, since they
    // connect during the export.
    const struct {
        bool uploadAfter, cloud, drive, photos;
        const char* title;
        bool enabled;
        const char* symbol;
        const char* why;
    } cases[] = {
        {false, true, true, false, "Xuất 12 ảnh", true, "square.and.arrow.up", "no delivery"},
        {true, false, false, false, "Xuất 12 ảnh", true, "square.and.arrow.up", "delivery on with no destination"},
        {true, true, false, false, "Xuất & gửi lên 12 ảnh", false, "icloud.and.arrow.up", "Nimbra while signed out"},
        {true, true, true, false, "Xuất & gửi lên 12 ảnh", false, "icloud.and.arrow.up",
         "Nimbra still blocks with Drive on"},
        {true, false, true, true, "Xuất & gửi lên 12 ảnh", true, "icloud.and.arrow.up",
         "Google destinations sign in on export"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        sheet.setUploadAfter(c.uploadAfter);
        sheet.setToCloud(c.cloud);
        sheet.setToDrive(c.drive);
        sheet.setToPhotos(c.photos);
        EXPECT_EQ(sheet.buttonTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(sheet.buttonEnabled(), c.enabled);
        EXPECT_EQ(sheet.buttonSymbol(), QString::fromUtf8(c.symbol));
        // Full opacity even in the cases where the button is disabled: a missing sign-in does not
        // dim it. Only the empty scope checked below brings it to 0.5.
        EXPECT_EQ(sheet.buttonOpacity(), 1.0);
    }

    library->selectionState()->setCurrentID(std::nullopt);  // browsing made the latest photo current
    // The switches still stand as the last case left them, with delivery on and both Google
    // destinations ticked. That is why the title keeps its upload wording although the count is 0
    // and the button is disabled.
    sheet.setScope(ExportSheetState::Current);
    EXPECT_EQ(sheet.buttonTitle(), QStringLiteral("Xuất & gửi lên 0 ảnh"));
    EXPECT_FALSE(sheet.buttonEnabled());
    EXPECT_EQ(sheet.buttonOpacity(), 0.5);
    EXPECT_EQ(sheet.cloudSubtitle(), QStringLiteral("Cần đăng nhập và mở một dự án (phiên chụp)"));
    EXPECT_EQ(sheet.driveSubtitle(), QStringLiteral("Kết nối Google khi xuất"));
    EXPECT_EQ(sheet.photosSubtitle(), QStringLiteral("Kết nối Google Photos khi xuất"));
}

TEST_F(ExportSheetStateTest, AdvancedSummaryAndExampleName) {
    // Without a current photo the example falls back to a sample name, which keeps the expected
    // texts independent of the fixture's photos.
    library->selectionState()->setCurrentID(std::nullopt);
    // With the settings untouched the line names what the section contains. Once something differs
    // from the defaults, it lists those differences instead.
    EXPECT_EQ(sheet.advancedSummary(), QStringLiteral("Hệ màu, tên file, EXIF, thư mục"));
    EXPECT_EQ(sheet.example(), QStringLiteral("P1000123_edit.jpg")) << "no current photo";
    sheet.setColorSpace(1);
    sheet.setKeepMetadata(false);
    EXPECT_EQ(sheet.advancedSummary(), QStringLiteral("Display P3 · Không giữ EXIF"));
    // {name} is the photo's name without its extension and {n} a number padded to four digits, so
    // the first photo gives 0001. The extension follows the format, here PNG.
    sheet.setNameTemplate("{name}_{n}");
    sheet.setFormat(1);
    EXPECT_EQ(sheet.example(), QStringLiteral("P1000123_0001.png"));
    // An empty template falls back to the bare photo name, not to the default template with its
    // _edit ending.
    sheet.setNameTemplate("");
    sheet.setFormat(0);
    EXPECT_EQ(sheet.example(), QStringLiteral("P1000123.jpg"));
}

TEST_F(ExportSheetStateTest, AnExportStartsOneVisibleJobOfTheScope) {
    sheet.setScope(ExportSheetState::Edited);
    // The spy is made before the export starts, so a signal sent during the call is not missed.
    QSignalSpy finished(&sheet, &ExportSheetState::finished);
    sheet.exportNow();
    // The signal may already have come by now. Waiting alone would then look for a second one and
    // run into the 30 s limit.
    ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
    EXPECT_TRUE(finished.at(0).at(0).toBool()) << "the sheet may close";
    ASSERT_FALSE(library->exports()->exportJobs().empty());
    // The newest job is at the back of the list. It holds the 3 edited photos, not the 12 of the
    // project.
    EXPECT_EQ(library->exports()->exportJobs().back()->size(), 3u);
}

// The queue sheet's tab and layout rules over jobs and records the library lists.
class ExportJobsStateTest : public CatalogViewFixture {
protected:
    // The jobs that end in these tests leave records in the shared defaults. They are removed
    // after the library is gone, so each test starts with an empty finished tab.
    void TearDown() override {
        CatalogViewFixture::TearDown();
        Library::defaults().remove("exportHistory");
    }
    // Lists a job of one photo without going through exportPhotos. The tests that use it count on
    // the job staying in the list while they look at it.
    std::shared_ptr<ExportJob> listJob(const std::string& name) {
        auto job = std::make_shared<ExportJob>(
            name, std::vector<PhotoRef>{library->browsing()->photos(LibrarySource::album(wedding)).at(0)});
        library->exports()->addExportJob(job);
        return job;
    }
};

TEST_F(ExportJobsStateTest, OpensOnTheRunningTabWhileJobsRunAndCountsThem) {
    listJob("A");
    listJob("B");
    ExportJobsState state;
    state.setExports(library->exports());
    state.appear();
    EXPECT_EQ(state.tab(), ExportJobsState::Running);
    EXPECT_EQ(state.tabTitles().at(0), QStringLiteral("Đang xuất (2)"));
    EXPECT_EQ(state.jobs()->rowCount(), 2);
    EXPECT_TRUE(state.canPauseAll());
    EXPECT_FALSE(state.canStartAll());
    // Pausing all jobs swaps the two flags: nothing is left to pause, and everything can be
    // started.
    state.pauseAll();
    EXPECT_TRUE(state.canStartAll());
    EXPECT_FALSE(state.canPauseAll());
}

TEST_F(ExportJobsStateTest, TheTabChoiceAppliesARequestOnceAndFollowsTheLastJob) {
    ExportJobsState state;
    state.setExports(library->exports());
    state.appear();
    EXPECT_EQ(state.tab(), ExportJobsState::Finished) << "nothing runs";
    EXPECT_EQ(state.emptyText(), QStringLiteral("Chưa có lần xuất nào"));

    // The fixture's photos have no files: each job ends as soon as its load fails.
    const PhotoRef photo = library->browsing()->photos(LibrarySource::album(wedding)).at(0);
    // The request is left with the exports, not with the sheet state, and is taken up by the next
    // appear. The job started right after it makes sure that the request has a running job to win
    // against.
    library->exports()->setExportSheetTab(Exports::ExportSheetTab::Nimbra);
    library->exports()->exportPhotos({photo}, {});
    state.appear();
    EXPECT_EQ(state.tab(), ExportJobsState::Nimbra) << "a request wins even while a job runs";
    EXPECT_FALSE(library->exports()->exportSheetTab()) << "and applies once";
    // With the request used up, the same call falls back to the rule for running jobs. The job
    // itself is waited out only in the next step.
    state.appear();
    EXPECT_EQ(state.tab(), ExportJobsState::Running);

    // Running the event loop lets the job fail, leave the list and add its record. The state must
    // then move to the finished tab on its own, as appear is not called again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->exports()->exportJobs().empty(); }, 10000));
    EXPECT_EQ(state.tab(), ExportJobsState::Finished) << "the last job left while its tab was shown";
    EXPECT_EQ(state.tabTitles().at(0), QStringLiteral("Đang xuất"));
    EXPECT_EQ(state.records()->rowCount(), 1) << "its record heads the finished tab";

    library->exports()->exportPhotos({photo}, {});
    // The counterpart to the run above: the job ends in the same way, but the move to the finished
    // tab applies only while the running tab is shown.
    state.setTab(ExportJobsState::Upload);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->exports()->exportJobs().empty(); }, 10000));
    EXPECT_EQ(state.tab(), ExportJobsState::Upload) << "another tab stays";
}

// An opened row's lines follow the job in place: a photo's new state changes its line without
// resetting the others, a closed row or a row out of range shows none.
TEST_F(ExportJobsStateTest, AnOpenRowsLinesFollowItsJobInPlace) {
    const auto photos = library->browsing()->photos(LibrarySource::album(wedding));
    ASSERT_GE(photos.size(), 2u);
    // Two photos, so that a change to one line can be told from a change to both.
    auto job = std::make_shared<ExportJob>("A", std::vector<PhotoRef>{photos[0], photos[1]});
    library->exports()->addExportJob(job);
    ExportJobsState state;
    state.setExports(library->exports());
    ui::ExportFileLines lines;
    // The lines find their job through the sheet state and a row number, and show it only while
    // open. Row 0 is the job just listed.
    lines.setSheet(&state);
    lines.setRow(0);
    EXPECT_EQ(lines.rowCount(), 0) << "a closed row";
    lines.setOpen(true);
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.data(lines.index(0), ui::ExportFileLines::NameRole).toString(),
              QString::fromStdString(photos[0]->name()));
    EXPECT_EQ(lines.lines().at(0).icon, QStringLiteral("clock"));
    EXPECT_TRUE(lines.lines().at(1).canStop);

    // The spies are made after the row was opened, so the reset or insertion that filled the list
    // is not counted.
    QSignalSpy reset(&lines, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&lines, &QAbstractItemModel::dataChanged);
    job->setState(1, ExportJob::PhotoState::Failed);
    EXPECT_EQ(reset.count(), 0);
    ASSERT_EQ(changed.count(), 1) << "only the line that changed";
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(lines.lines().at(1).tone, QStringLiteral("failure"));
    // A failed photo has nothing left to stop, although the same line could be stopped while it
    // was waiting.
    EXPECT_FALSE(lines.lines().at(1).canStop);

    // Only one job is listed, so row 3 does not exist. The lines are still open and must empty
    // themselves instead of keeping those of row 0.
    lines.setRow(3);
    EXPECT_EQ(lines.rowCount(), 0) << "a row out of range";
}

TEST_F(ExportJobsStateTest, UnderSixHundredFortyPointsTheLayoutIsCompact) {
    ExportJobsState state;
    state.setExports(library->exports());
    // No job is listed and appear is not called, so the tab is set by hand. It stays the same for
    // both widths, which leaves the width as the only thing that can change the header.
    state.setTab(ExportJobsState::Running);
    // The two widths sit on either side of the limit: 640 itself already has the full layout with
    // its column header and the long tab titles.
    const struct {
        double width;
        bool compact;
        const char* drive;
        const char* nimbra;
    } cases[] = {
        {639, true, "Google Drive", "Nimbra"},
        {640, false, "Gửi lên Google Drive", "Gửi lên Nimbra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        state.setWidth(c.width);
        EXPECT_EQ(state.compact(), c.compact);
        EXPECT_EQ(state.showsHeader(), !c.compact);
        EXPECT_EQ(state.tabTitles().at(2), QString::fromUtf8(c.drive));
        EXPECT_EQ(state.tabTitles().at(3), QString::fromUtf8(c.nimbra));
    }
}

// The upload-to-album sheet over the shared upload engine, signed in by a token override the
// test takes back.
class ExportUploadStateTest : public CatalogViewFixture {
protected:
    // The base setup runs first, as it provides the folder and the library. The exported file
    // really exists here, and its path reaches the state before any test asks whether it can
    // start.
    void SetUp() override {
        CatalogViewFixture::SetUp();
        std::filesystem::create_directories(folder / "Out");
        file = folder / "Out" / "IMG_1_edit.jpg";
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before its path is handed over.
        std::ofstream(file) << "jpeg";
        state.setExports(library->exports());
        state.setCatalog(library->photoCatalog());
        state.setUploads(library->uploads());
        state.setFiles({QString::fromStdString(file.string())});
        state.setName(QStringLiteral("Khách"));
    }
    void TearDown() override {
        // The override is taken back while the library still exists, since the upload engine is
        // reached through it. Derived fixtures that set a token of their own rely on this as well.
        library->uploads()->liveShare().setTokenOverride(std::nullopt);
        CatalogViewFixture::TearDown();
    }
    std::filesystem::path file;
    ExportUploadState state;
};

TEST_F(ExportUploadStateTest, StartNeedsASignInFilesAndForANewAlbumAPinOfFourToSixDigits) {
    EXPECT_FALSE(state.signedIn());
    EXPECT_FALSE(state.canStart()) << "without a token nothing can be made";
    // Signing in is the only thing that changes between the refusal above and the acceptance
    // below: files and name were set in SetUp.
    library->uploads()->liveShare().setTokenOverride("token");
    EXPECT_FALSE(state.existingAlbum());
    EXPECT_EQ(state.sheetHeight(), 620);
    EXPECT_EQ(state.newAlbumTitle(), QStringLiteral("Album mới “Khách · Ảnh đã chỉnh”"));
    EXPECT_EQ(state.summary(), QStringLiteral("1 ảnh đã xuất của “Khách”"));
    EXPECT_TRUE(state.canStart()) << "with the PIN off any PIN text is accepted";

    state.setUsePin(true);
    // The whole text has to be four to six ASCII digits. Two cases catch common pattern slips: an
    // end anchor that matches before a final newline would accept the second, and a digit class
    // that covers Unicode would accept the Arabic-Indic digits.
    const struct {
        const char* pin;
        bool starts;
        const char* why;
    } cases[] = {
        {"123", false, "three digits"},
        {"1234\n", false, "a newline after the digits"},
        {"1234", true, "four digits"},
        {"123456", true, "six digits"},
        {"1234567", false, "seven digits"},
        {"12a4", false, "a letter"},
        {"\u0661\u0662\u0663\u0664", false, "digits of another script"},
        {"", false, "empty"},
    };
    for (const auto& c : cases) {
        state.setPin(QString::fromUtf8(c.pin));
        EXPECT_EQ(state.canStart(), c.starts) << c.why;
    }

    state.setFiles({});
    EXPECT_FALSE(state.canStart()) << "no files";
}

TEST_F(ExportUploadStateTest, FilesWithAnAlbumShowItsGuestLinkAndIgnoreTheOptions) {
    library->uploads()->liveShare().setTokenOverride("token");
    LiveGallery album;
    album.id = "u-existing";
    album.guestLink = "https://nimbra.example/g/u-existing";
    // The album is stored under the key computed from the very file the state was given. This is
    // how the state finds it without being told about the album.
    library->uploads()->liveShare().setFolder(Exports::folderKey({file}), album);
    EXPECT_TRUE(state.existingAlbum());
    // The link is shown without its scheme. The sheet is also shorter, 300 against 620, as the
    // form for a new album is not needed.
    EXPECT_EQ(state.guestLink(), QStringLiteral("nimbra.example/g/u-existing"));
    EXPECT_EQ(state.sheetHeight(), 300);
    state.setUsePin(true);
    // Two digits would block a new album while the PIN is on, so being able to start shows that
    // the form is not consulted.
    state.setPin(QStringLiteral("12"));
    EXPECT_TRUE(state.canStart()) << "an existing album takes no options";
    // Takes the stored album away again, so that it does not stay behind in the engine's records.
    library->uploads()->liveShare().forget("u-existing");
}

// The same sheet against the test service, signed in: the new album's options as the form holds
// them reach the service's create request.
class ExportUploadServiceTest : public ExportUploadStateTest {
protected:
    // The inherited setup makes the library first. If the service is not running, the fatal
    // assertion keeps the test body from running at all. The token belongs to a user just made on
    // the service, and the inherited teardown clears it.
    void SetUp() override {
        ExportUploadStateTest::SetUp();
        ASSERT_TRUE(service.running());
        library->uploads()->liveShare().setTokenOverride(
            service.createUser("studio@example.test")["token"].get<std::string>());
    }
    // The body of the service's n-th create request, once it came.
    nlohmann::json created(std::size_t n) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return service.requests("POST", "/v1/gallery").size() > n; }, 30000));
        const auto requests = service.requests("POST", "/v1/gallery");
        // The service reports each request as JSON with the body as a string inside it, hence the
        // second parse.
        return requests.size() > n ? nlohmann::json::parse(requests[n]["body"].get<std::string>()) : nlohmann::json();
    }
    // Declared before the environment override, which needs its address, and therefore stopped
    // only after the variable is restored. Both exist before SetUp runs, so the library made there
    // already finds the service's address.
    TestService service;
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
};

TEST_F(ExportUploadServiceTest, TheRememberedOptionsFillTheUntouchedFormAndGoWithTheNewAlbum) {
    // The reply is prepared before appear, which asks the service for the remembered options. The
    // values differ from the plain defaults, 7 days against 30, so the form shows where it got
    // them.
    service.call("POST", "/test/gallery/defaults", {{"reply", {{"days", 7}, {"faces", true}, {"pin", false}}}});
    // Watches from before the request. The answer may come at once or later, so the count is
    // looked at first and the wait is used only if it is still zero.
    QSignalSpy remembered(state.options(), &ui::LiveAlbumOptionsModel::remembered);
    state.appear();
    ASSERT_TRUE(remembered.count() > 0 || remembered.wait(30000));
    EXPECT_EQ(state.options()->days(), 7);
    EXPECT_TRUE(state.options()->faces());
    // Set by hand after the remembered values arrived. The request below must then carry both
    // kinds: 7 days and faces from the service, requests from the form.
    state.options()->setRequests(true);
    ASSERT_TRUE(state.canStart());
    state.start();
    nlohmann::json body = created(0);
    EXPECT_EQ(body.value("title", ""), "Khách · Ảnh đã chỉnh");
    EXPECT_EQ(body.value("days", 0), 7);
    EXPECT_EQ(body.value("faces", false), true);
    EXPECT_EQ(body.value("requests", false), true);
    EXPECT_FALSE(body.contains("pin")) << "the PIN is off";

    // Files of another folder make another album, this time behind a PIN.
    const auto other = folder / "Other" / "IMG_2_edit.jpg";
    // Albums are kept by folder, so a file in a second folder is not matched with the album just
    // made and leads to a second create request.
    std::filesystem::create_directories(other.parent_path());
    std::ofstream(other) << "jpeg";
    // A state of its own with its own options. appear is not called on it, so the remembered
    // options are not fetched and the 7 days from above must not show up here.
    ExportUploadState second;
    second.setExports(library->exports());
    second.setCatalog(library->photoCatalog());
    second.setUploads(library->uploads());
    second.setFiles({QString::fromStdString(other.string())});
    second.setName(QStringLiteral("Khách 2"));
    second.setUsePin(true);
    // The leading zeros show that the PIN travels as text: as a number it would arrive as 42.
    second.setPin(QStringLiteral("0042"));
    second.start();
    body = created(1);
    EXPECT_EQ(body.value("pin", ""), "0042");
    EXPECT_EQ(body.value("days", 0), 30) << "an untouched form of its own: the plain defaults";
}

}  // namespace
}  // namespace velmora::test
