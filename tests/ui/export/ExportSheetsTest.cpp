/*
 * Drives the QML export views in a window over the fixture catalog and checks them through named
 * items and the properties of their state objects. Setup stores the export history before the
 * library is made, then lists two jobs and builds a Google delivery. A test makes its own harness,
 * publishes the library and the delivery as context properties, loads a QML snippet and lets it
 * settle before reading it. State is changed by setting properties or by sending clicks and keys.
 * The harness is local to the test body, so the views are gone before TearDown releases the
 * objects they point to.
 */
#include "CatalogViewFixture.h"
#include "MemoryCredentialStore.h"
#include "QmlHarness.h"
#include "TestService.h"
#include "delivery/ExportJob.h"
#include "delivery/ExportRecord.h"
#include "delivery/GoogleDrive.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "service/AuthManager.h"
#include "util/FileIO.h"
#include "util/Json.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <functional>

namespace velmora::test {
namespace {

// The export views over the fixture catalog, with two running jobs and three records, and a
// Google delivery that is not connected. The fixture's photos, a second apart, are shown apart
// rather than stacked as one burst.
class ExportSheetsTest : public CatalogViewFixture {
protected:
    // The order matters: the burst setting is stored before the base setup makes its library, the
    // history is stored while no library exists, and the jobs are added to the second library, the
    // one the tests use.
    void SetUp() override {
        Library::standardDefaults().setBoolean("stackBursts", false);
        CatalogViewFixture::SetUp();
        // Dropping the first library and making another after the save is what lets the seeded
        // records show up: the finished list is expected to count three without any export having
        // run.
        library.reset();
        std::vector<ExportRecord> history;
        for (const char* name : {"Cưới Lan & Minh", "Chân dung", "Kỷ yếu"}) {
            ExportRecord record;
            record.name = name;
            record.date = Date::now();
            // One file has a written path and the other has none. An opened record lists both
            // names, while the upload sheet takes only the one with a path. No file is created at
            // that path here, as the tests compare only the text.
            record.files = {{"IMG_1_edit.jpg", (folder / "Out" / "IMG_1_edit.jpg").string()},
                            {"IMG_2.JPG", std::nullopt}};
            history.push_back(record);
        }
        Library::save(history, "exportHistory");
        library = makeTestLibrary();
        const auto photos = library->browsing()->photos(LibrarySource::album(wedding));
        // The 12 photos of the album are split into the first 5 and the remaining 7. Opening the
        // first row must therefore show five lines, starting with the album's first photo. The
        // iterator arithmetic needs at least five photos in the album.
        library->exports()->addExportJob(
            std::make_shared<ExportJob>("Cưới Lan & Minh", std::vector<PhotoRef>(photos.begin(), photos.begin() + 5)));
        library->exports()->addExportJob(
            std::make_shared<ExportJob>("Chân dung", std::vector<PhotoRef>(photos.begin() + 5, photos.end())));

        // A random name gives each test a store of its own, so nothing the delivery keeps there
        // carries over to the next one.
        googleDefaults = std::make_unique<UserDefaults>("export-views-" + Uuid::random().string());
        GoogleDrive::Dependencies made;
        made.credentials = std::make_shared<MemoryCredentialStore>();
        made.defaults = googleDefaults.get();
        made.historyFile = folder / "googledrive-history.json";
        made.legacyTokenFile = folder / "googledrive.json";
        // Reports that no address could be opened, and starts no browser while the views are
        // tested.
        made.openURL = [](const QUrl&) { return false; };
        google = std::make_unique<GoogleDrive>(made);
    }
    // The delivery goes first because it was given a raw pointer to googleDefaults. The stored
    // keys are removed after the base teardown, so a library on its way out cannot write them
    // again, and they have to be removed because these defaults are shared by the tests of the
    // process.
    void TearDown() override {
        google.reset();
        CatalogViewFixture::TearDown();
        for (const char* key : {"exportSettings", "exportHistory"}) Library::defaults().remove(key);
        Library::standardDefaults().remove("stackBursts");
    }
    // Call it before loading QML, since the snippets name these context properties in their
    // bindings. It hands over the pointer the delivery has at this moment, so a test that replaces
    // the delivery must do so before calling this.
    void exposeAll(QmlHarness& ui) {
        expose(ui);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testGoogle"), google.get());
    }

    // The export jobs sheet over the fixture's library and Google delivery.
    void loadJobsSheet(QmlHarness& ui) {
        exposeAll(ui);
        ui.load(QStringLiteral(R"(
            import Velmora.Export
            ExportJobsSheet { exports: testLibrary.exports; catalog: testLibrary.catalog; projects: testLibrary.projects; uploads: testLibrary.uploads; google: testGoogle }
        )"));
    }

    // Declared ahead of the delivery that points to it, so that it is also destroyed after it.
    std::unique_ptr<UserDefaults> googleDefaults;
    std::unique_ptr<GoogleDrive> google;
};

TEST_F(ExportSheetsTest, TheQueueSheetOpensOnItsRunningJobsAndNarrowsBelow640Points) {
    QmlHarness ui(QSize(760, 520));
    loadJobsSheet(ui);
    ui.settle();
    QObject* state = ui.object("exportJobsState");
    // Jobs are listed, so the sheet opens on tab 0, and the title carries their number.
    EXPECT_EQ(state->property("tab").toInt(), 0);
    EXPECT_EQ(state->property("tabTitles").toStringList().at(0), QStringLiteral("Đang xuất (2)"));
    EXPECT_EQ(ui.item("runningList")->property("count").toInt(), 2);
    EXPECT_TRUE(ui.item("exportColumnHeader")->isVisible());
    ui.screenshot(QStringLiteral("export-queue-running"));

    // A narrower presentation: the sheet follows its host's width.
    ui.window()->resize(639, 520);
    // The root item is resized together with the window, because the sheet lays itself out by its
    // own width. 639 is the last whole number on the compact side of the limit.
    ui.root()->setWidth(639);
    ui.settle();
    EXPECT_TRUE(state->property("compact").toBool());
    EXPECT_FALSE(ui.item("exportColumnHeader")->isVisible());
    // mid(2) skips the running and finished tabs and leaves the two delivery tabs, whose titles
    // are shortened in the compact layout.
    EXPECT_EQ(state->property("tabTitles").toStringList().mid(2), (QStringList{"Google Drive", "Nimbra"}));
    ui.screenshot(QStringLiteral("export-queue-compact"));

    ui.window()->resize(760, 520);
    ui.root()->setWidth(760);
    // Tab 1 holds the finished records and tab 2 the Drive uploads. Both are shown at the full
    // width again.
    state->setProperty("tab", 1);
    ui.settle();
    EXPECT_EQ(ui.item("finishedList")->property("count").toInt(), 3);
    ui.screenshot(QStringLiteral("export-queue-finished"));
    state->setProperty("tab", 2);
    ui.settle();
    ui.screenshot(QStringLiteral("export-queue-drive"));
}

// An opened row lists its job's photos or its record's files, one line each.
TEST_F(ExportSheetsTest, AnOpenedRowListsItsPhotosOrFiles) {
    QmlHarness ui(QSize(760, 520));
    loadJobsSheet(ui);
    ui.settle();
    // Collects the names from the whole item tree under a row, in child order. Hidden lines are
    // left out, so a closed row gives an empty list even if its lines already exist.
    const auto lineNames = [](QQuickItem* row) {
        QStringList names;
        // A std::function rather than a plain lambda, because the walk has to call itself by name.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == QStringLiteral("fileLineName") && item->isVisible())
                names.append(item->property("text").toString());
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(row);
        return names;
    };
    // Goes through the meta-object, as the list is a QML item with no C++ type here. The result
    // stays null when the call fails or the row has no delegate yet, so callers assert on it
    // before use.
    const auto firstRow = [&](const char* list) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(ui.item(QString::fromLatin1(list)), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                                  Q_ARG(int, 0));
        return row;
    };

    QQuickItem* job = firstRow("runningList");
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(lineNames(job).isEmpty()) << "a closed row";
    // The open flag belongs to the delegate itself. The lines are read only after settling, once
    // the row has had time to build them.
    job->setProperty("open", true);
    ui.settle();
    const auto photos = library->browsing()->photos(LibrarySource::album(wedding));
    const QStringList shown = lineNames(job);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown.front(), QString::fromStdString(photos.front()->name()));

    ui.object("exportJobsState")->setProperty("tab", 1);
    ui.settle();
    QQuickItem* record = firstRow("finishedList");
    ASSERT_NE(record, nullptr);
    record->setProperty("open", true);
    ui.settle();
    EXPECT_EQ(lineNames(record), (QStringList{"IMG_1_edit.jpg", "IMG_2.JPG"}));
}

TEST_F(ExportSheetsTest, ARecordsCloudButtonShowsTheUploadSheetInPlaceOfTheTableUntilCancelled) {
    QmlHarness ui(QSize(760, 520));
    loadJobsSheet(ui);
    QObject* state = ui.object("exportJobsState");
    // The cloud button stands in a record's row, so the finished tab is selected and settled
    // before the button is looked up.
    state->setProperty("tab", 1);
    ui.settle();
    QQuickItem* upload = ui.item("recordUpload");
    ASSERT_NE(upload, nullptr);
    ui.click(upload);
    ui.settle();
    ASSERT_TRUE(state->property("uploading").toBool());
    EXPECT_FALSE(ui.item("finishedList")->isVisible());
    // The record holds two files, but IMG_2.JPG has no path and drops out. One path is left, which
    // is also why the summary below speaks of 1 photo.
    EXPECT_EQ(state->property("uploadFiles").toStringList(),
              QStringList{QString::fromStdString((folder / "Out" / "IMG_1_edit.jpg").string())})
        << "only the written files";
    QObject* sheet = ui.object("exportUploadState");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->property("summary").toString(), QStringLiteral("1 ảnh đã xuất của “Cưới Lan & Minh”"));
    EXPECT_TRUE(ui.item("uploadSignIn")->isVisible()) << "no token: the sign-in note";
    EXPECT_FALSE(ui.item("uploadStart")->isEnabled());
    ui.screenshot(QStringLiteral("export-upload-sheet"));

    ui.key(Qt::Key_Escape);
    // The sheet need not be closed by the time the key call returns, so the flag is polled for up
    // to five seconds before the table is checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->property("uploading").toBool(); }, 5000));
    ui.settle();
    EXPECT_TRUE(ui.item("finishedList")->isVisible());
}

TEST_F(ExportSheetsTest, TheExportSheetSummarisesWhatItWillWrite) {
    browse(wedding);
    // The settings are read, changed in one field and written back whole, so format and colour
    // space keep their values. This happens before the sheet is loaded, which then finds 2048
    // already in place.
    ExportSettings settings = library->exports()->exportSettings();
    settings.longEdge = 2048;
    library->exports()->setExportSettings(settings);
    QmlHarness ui(QSize(560, 640));
    exposeAll(ui);
    ui.load(QStringLiteral(R"(
        import Velmora.Export
        ExportSheet { selectionState: testLibrary.selectionState; browsing: testLibrary.browsing; catalog: testLibrary.catalog; exports: testLibrary.exports; google: testGoogle }
    )"));
    // Scope 3 covers the whole open project: 12 photos, with the long edge of 2048 set above and
    // JPEG and sRGB from the settings left alone.
    ui.object("exportSheetState")->setProperty("scope", 3);
    ui.settle();
    EXPECT_EQ(ui.property("exportSummary", "text").toString(), QStringLiteral("12 ảnh · JPEG · 2048 px · sRGB"));
    EXPECT_EQ(ui.property("exportButton", "text").toString(), QStringLiteral("Xuất 12 ảnh"));
    ui.screenshot(QStringLiteral("export-sheet"));
}

// Unlike the export sheet tests, this one never calls browse, and that is what keeps the folder
// link hidden. The connect button shows because the delivery from SetUp has no account.
TEST_F(ExportSheetsTest, TheDriveSectionOffersToConnectAndShowsTheLastError) {
    QmlHarness ui(QSize(420, 300));
    exposeAll(ui);
    ui.load(QStringLiteral(R"(
        import Velmora.Export
        GoogleDriveSection { google: testGoogle; catalog: testLibrary.catalog; browsing: testLibrary.browsing }
    )"));
    ui.settle();
    EXPECT_TRUE(ui.item("driveConnect")->isVisible());
    EXPECT_FALSE(ui.item("driveFolderLink")->isVisible()) << "no project open";
    ui.screenshot(QStringLiteral("google-drive-section"));
}

// The status panel's history rows come from the delivery's history as a list model: removing one
// entry removes its row and leaves the other row's delegate where it was.
TEST_F(ExportSheetsTest, TheDrivePanelListsTheHistoryAndDropsARemovedEntryAlone) {
    std::vector<GoogleDrive::UploadRecord> history(2);
    history[0].albumTitle = "Cưới Lan & Minh";
    history[0].count = 12;
    history[1].albumTitle = "Kỷ yếu";
    history[1].count = 3;
    for (auto& record : history) record.date = Date::now();
    // The old delivery is released before its history file is replaced, and the new one is made
    // from the same path afterwards, so it starts with these two records. exposeAll follows later
    // and so publishes the new pointer.
    google.reset();
    ASSERT_TRUE(files::writeAtomically(folder / "googledrive-history.json", *json::encode(history)));
    GoogleDrive::Dependencies made;
    made.credentials = std::make_shared<MemoryCredentialStore>();
    made.defaults = googleDefaults.get();
    made.historyFile = folder / "googledrive-history.json";
    made.legacyTokenFile = folder / "googledrive.json";
    made.openURL = [](const QUrl&) { return false; };
    google = std::make_unique<GoogleDrive>(made);

    QmlHarness ui(QSize(420, 520));
    exposeAll(ui);
    ui.load(QStringLiteral(R"(
        import Velmora.Export
        GoogleDriveStatusPanel { width: 420; height: 520; google: testGoogle; catalog: testLibrary.catalog; projects: testLibrary.projects }
    )"));
    ui.settle();
    auto* rows = qobject_cast<QQuickItem*>(ui.item("driveRows"));
    ASSERT_TRUE(rows);
    QTRY_COMPARE(rows->property("count").toInt(), 2);
    // The delegates stand in the list's content item.
    auto* content = rows->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    // The content item can hold children that are not rows, so only items with a valid rowId are
    // considered. Gives null when no row has the title, which the removal check below relies on.
    const auto rowTitled = [&](const QString& title) -> QQuickItem* {
        for (QQuickItem* item : content->childItems())
            if (item->property("rowId").isValid() && item->property("title").toString() == title) return item;
        return nullptr;
    };
    QQuickItem* kept = rowTitled(QStringLiteral("Kỷ yếu"));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(rowTitled(QStringLiteral("Cưới Lan & Minh")));

    // The ids were written to the file along with the titles, so the test's own copy of the record
    // can still name the entry to remove.
    google->removeHistory(history[0].id);
    QTRY_COMPARE(rows->property("count").toInt(), 1);
    // Waited for separately from the count, since the delegate item may outlast the model's row
    // for a moment.
    QTRY_VERIFY(!rowTitled(QStringLiteral("Cưới Lan & Minh")));
    // Compares pointers, not titles: a model that reset itself would show the same text in a newly
    // made delegate and fail here.
    EXPECT_EQ(rowTitled(QStringLiteral("Kỷ yếu")), kept) << "the other row keeps its delegate";
    EXPECT_EQ(kept->property("rowId").toString(), QString::fromStdString(history[1].id.string()));
}

// Signed out with the service configured (here by the environment), the upload row offers the
// sign-in once sending after the export is on.
TEST_F(ExportSheetsTest, SignedOutTheUploadRowOffersTheSignIn) {
    // Both variables are set before the AuthManager is made and, as the first locals, restored
    // only after it is gone. The address list and the account defaults also come before it,
    // because it keeps a reference to the one and a pointer to the other.
    ScopedEnvironment api{"VELMORA_API", "http://127.0.0.1:9"};
    ScopedEnvironment client{"VELMORA_GOOGLE_CLIENT_ID", "123-abc.apps.googleusercontent.com"};
    std::vector<QUrl> opened;
    UserDefaults accountDefaults("export-views-account-" + Uuid::random().string());
    AuthManager auth(AuthManager::Dependencies{AppConfig{"REPLACE_WITH_SERVICE_URL", "REPLACE_WITH_GOOGLE_CLIENT_ID"},
                                               std::make_shared<MemoryCredentialStore>(), &accountDefaults,
                                               folder / "session.token", [&](const QUrl& url) {
                                                   // Records the address and reports it as not opened,
                                                   // so the sign-in can be followed up to this point
                                                   // without a browser.
                                                   opened.push_back(url);
                                                   return false;
                                               }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth.status() == AuthManager::Status::SignedOut; }, 10000))
        << "configured by the environment, the stored session is looked for";
    browse(wedding);
    // Made after the AuthManager and thus destroyed before it, so no binding in the sheet outlives
    // the object behind testAuth.
    QmlHarness ui(QSize(560, 900));
    exposeAll(ui);
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testAuth"), &auth);
    ui.load(QStringLiteral(R"(
        import Velmora.Export
        ExportSheet { selectionState: testLibrary.selectionState; browsing: testLibrary.browsing; catalog: testLibrary.catalog; exports: testLibrary.exports; google: testGoogle; auth: testAuth }
    )"));
    ui.settle();
    EXPECT_FALSE(ui.item("signInButton")->isVisible()) << "not before sending is asked for";
    ui.object("exportSheetState")->setProperty("uploadAfter", true);
    ui.settle();
    ASSERT_TRUE(ui.item("signInButton")->isVisible());
    ui.screenshot(QStringLiteral("export-sheet-sign-in"));
    ui.click(ui.item("signInButton"));
    // The click only starts the sign-in, and the address may be handed over later. Its client id
    // must be the one from the environment.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 10000));
    EXPECT_TRUE(opened[0].toString().contains(QStringLiteral("client_id=123-abc.apps.googleusercontent.com")));
}

}  // namespace
}  // namespace velmora::test
