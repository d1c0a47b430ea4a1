/*
 * Runs the real main window over a fixture catalog and checks that library state and visible
 * screens or sheets follow each other in both directions. Most tests call start(), change a
 * property of the library or post a menu command, let the window settle and then look up items by
 * objectName; clicks and closes are then checked against the library again. The drop tests need no
 * window and drive WindowRequests directly, with a recording function in place of the importer.
 * The guest card tests run against a local test service, which has to be in the environment before
 * the application starts. Work done on other threads is waited for with a time limit, since
 * settling the window does not cover it.
 */
#include "AnimationClock.h"
#include "CatalogViewFixture.h"
#include "ShellTesting.h"
#include "TestService.h"
#include "account/AccountState.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveAlbumOptions.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "delivery/NimbraNotifications.h"
#include "delivery/NoticeCenter.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/Screens.h"
#include "shell/MenuCommands.h"
#include "shell/SystemOpenState.h"
#include "shell/WindowRequests.h"
#include "tethering/CameraController.h"
#include "workspace/ActivityState.h"

#include <gtest/gtest.h>

#include <functional>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <fstream>

#include <opencv2/core.hpp>
#include <opencv2/wechat_qrcode.hpp>

namespace velmora::test {
namespace {

// The started application over the fixture catalog.
class MainWindowTest : public CatalogViewFixture {
protected:
    // The application is destroyed before the fixture beneath it is taken down, the reverse of the
    // order in which they were made.
    void TearDown() override {
        app.reset();
        CatalogViewFixture::TearDown();
    }

    // The default "--window" keeps the first-launch guide from opening over the screen under test,
    // since an argument starting with "--" rules it out. Tests that want the guide pass
    // {"velmora"} alone.
    void start(QStringList arguments = {"velmora", "--window"}) {
        library.reset();  // the application opens the same catalog itself
        app = std::make_unique<VelmoraApp>(appOptions(std::move(arguments)));
        QSignalSpy startedUp(app.get(), &VelmoraApp::startedUp);
        ASSERT_TRUE(app->start());
        // wait() reports only a signal that arrives while it runs, so start() must return before
        // start-up has finished; the rest happens in the event loop.
        ASSERT_TRUE(startedUp.wait(30000));
        // One fixed size for layouts, click positions and screenshots. The phone tests get it too
        // and resize again where the size matters.
        window()->resize(1440, 900);
        settle();
    }

    QQuickWindow* window() const { return app->mainWindow(); }
    Library& lib() const { return app->library(); }
    QQuickItem* find(const char* name) const { return child(window(), name); }
    // Dereferences the result of the lookup, so it may only be called once start() has created the
    // window.
    ui::WindowRequests& requests() const {
        return *window()->findChild<ui::WindowRequests*>(QStringLiteral("windowRequests"));
    }
    // A popup (sheet) of the window by its objectName.
    QObject* sheet(const char* name) const { return window()->findChild<QObject*>(QLatin1String(name)); }
    // A popup is "visible" during its enter and exit transitions too, while "opened" is true only
    // between them. A sheet still sliding out therefore counts as open, and a false result means
    // it is really gone. The sheet must exist, as the lookup is not checked.
    bool sheetOpen(const char* name) const {
        return sheet(name)->property("opened").toBool() || sheet(name)->property("visible").toBool();
    }
    void settle() const { settleWindow(window()); }

    std::unique_ptr<VelmoraApp> app;
};

TEST_F(MainWindowTest, NavigatesBetweenHomeWorkspaceAndNimbra) {
    start();
    ASSERT_NE(find("homeView"), nullptr);
    // A null result is the expected answer here: the screen that is not shown has no items at all,
    // rather than hidden ones.
    EXPECT_EQ(find("projectWorkspace"), nullptr);
    saveScreenshot(window(), "main-home-1440x900");

    lib().navigation()->openProject(wedding);
    settle();
    ASSERT_NE(find("projectWorkspace"), nullptr);
    EXPECT_EQ(find("homeView"), nullptr);
    EXPECT_EQ(find("projectTitle")->property("text").toString(), QStringLiteral("Cưới Lan & Minh"));
    saveScreenshot(window(), "main-workspace-1440x900");

    // Edit mode is set so that leaving has something to undo: the back button below must return to
    // the home screen and also put the view mode back to Grid.
    lib().navigation()->setViewMode(ViewMode::Edit);
    settle();
    ASSERT_NE(find("editCentre"), nullptr);
    saveScreenshot(window(), "main-workspace-edit-1440x900");

    QQuickItem* back = find("backButton");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      back->mapToScene({back->width() / 2, back->height() / 2}).toPoint());
    settle();
    EXPECT_EQ(lib().navigation()->screen(), Screen::Home);
    EXPECT_EQ(lib().navigation()->viewMode(), ViewMode::Grid);
    EXPECT_NE(find("homeView"), nullptr);

    // The album manager as a screen goes back to the projects by Escape and by its button.
    lib().navigation()->setScreen(Screen::Nimbra);
    settle();
    ASSERT_NE(find("nimbraManager"), nullptr);
    EXPECT_TRUE(find("nimbraBack")->isVisible());
    EXPECT_FALSE(find("nimbraDone")->isVisible()) << "the screen has no \"Xong\"";
    saveScreenshot(window(), "main-nimbra");
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(lib().navigation()->screen(), Screen::Home);
    // Opened a second time because Escape has just left the screen. The button is looked up again
    // too, since the items of the first visit may be gone.
    lib().navigation()->setScreen(Screen::Nimbra);
    settle();
    QQuickItem* nimbraBack = find("nimbraBack");
    ASSERT_NE(nimbraBack, nullptr);
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      nimbraBack->mapToScene({nimbraBack->width() / 2, nimbraBack->height() / 2}).toPoint());
    settle();
    EXPECT_EQ(lib().navigation()->screen(), Screen::Home);
}

// Every way to the album manager shows it: the account page's button, a click on a picks notice
// and the activity popover's entry, each from the export queue's sheet over the projects.
TEST_F(MainWindowTest, EveryWayToTheAlbumManagerShowsIt) {
    start();
    // A separate state object wired to the application's own exports and navigation. It takes the
    // popover entry's path without having to open the popover.
    ui::ActivityState activity;
    activity.setExports(lib().exports());
    activity.setNavigation(lib().navigation());
    const struct {
        const char* way;
        std::function<void()> go;
    } ways[] = {
        {"account page", [&] { ui::AccountState::openNimbra(lib().navigation()); }},
        {"picks notice", [] { Q_EMIT NimbraNotifications::shared().center().activated(QStringLiteral("gallery-1")); }},
        {"activity popover", [&] { activity.showNimbraManager(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Each way has to start from the same place, because the one before ended on the manager
        // with the queue's sheet closed.
        lib().navigation()->goHome();
        lib().exports()->setShowExportJobs(true);
        settle();
        EXPECT_EQ(find("nimbraManager"), nullptr);
        way.go();
        settle();
        EXPECT_EQ(lib().navigation()->screen(), Screen::Nimbra);
        EXPECT_FALSE(lib().exports()->showExportJobs()) << "the export queue's sheet closes";
        EXPECT_NE(find("nimbraManager"), nullptr);
    }
}

TEST_F(MainWindowTest, LibraryPropertiesOpenSheetsAndUserClosesWriteThemBack) {
    start();
    // For each sheet, how the library asks for it and how to read whether that request still
    // stands. The loop opens through the first and checks the user's close through the second.
    const struct {
        const char* sheet;
        std::function<void(Library&)> open;
        std::function<bool(Library&)> stillOpen;
    } cases[] = {
        {"copySettingsSheet",
         [](Library& l) { l.windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync); },
         [](Library& l) { return l.windowRequests()->copySheet().has_value(); }},
        {"sessionWizardSheet", [](Library& l) { l.cameraUse()->setSessionWizard(true); },
         [](Library& l) { return l.cameraUse()->sessionWizard(); }},
        {"exportJobsSheet", [](Library& l) { l.exports()->setShowExportJobs(true); },
         [](Library& l) { return l.exports()->showExportJobs(); }},
        {"cameraRemoteSheet", [](Library& l) { l.cameraUse()->setCameraRemote(true); },
         [](Library& l) { return l.cameraUse()->cameraRemote(); }},
        {"systemOpenSheet",
         [](Library& l) { l.importer()->openFromSystem({QUrl::fromLocalFile("/tmp/none/IMG_1.JPG")}); },
         [](Library& l) { return l.importer()->systemOpen().has_value(); }},
        {"guestQRSheet",
         [this](Library& l) {
             // The guest card needs a live album on the project. The fixture's wedding has none,
             // and the request would be dropped just as the portrait's is further down.
             l.catalog().editAlbums([&](std::vector<Album>& albums) {
                 for (Album& album : albums)
                     if (album.id == wedding)
                         album.live = LiveGallery{.id = "g-wedding", .guestLink = "https://g.test/w"};
                 return true;
             });
             l.cameraUse()->setSessionReady(wedding);
         },
         [](Library& l) { return l.cameraUse()->sessionReady().has_value(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        c.open(lib());
        settle();
        ASSERT_TRUE(sheetOpen(c.sheet));
        QMetaObject::invokeMethod(sheet(c.sheet), "close");  // as its close button and Esc do
        settle();
        // The binding has to work both ways. Without the write-back the library would still ask
        // for a sheet that is no longer shown.
        EXPECT_FALSE(c.stillOpen(lib())) << "the user's close writes the property back";
        EXPECT_FALSE(sheetOpen(c.sheet));
    }

    // A finished session whose project has no live album has no guest card: the request goes.
    lib().cameraUse()->setSessionReady(portrait);
    settle();
    EXPECT_FALSE(lib().cameraUse()->sessionReady());
    EXPECT_FALSE(sheetOpen("guestQRSheet"));

    // The export sheet answers "velmora.showExport", from the menus and the project bar alike.
    app->commands().post(QStringLiteral("velmora.showExport"));
    // Opening by command sets a property of the window, not of the library, so the window is what
    // is asked here.
    settle();
    EXPECT_TRUE(window()->property("showExport").toBool());
    EXPECT_TRUE(sheetOpen("exportSheet"));

    // Its Qt Quick Controls draw with the theme: light labels and dark fields on the dark sheet.
    const auto role = [&](const char* name, const char* colour) {
        QObject* control = window()->findChild<QObject*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        QObject* palette = control ? control->property("palette").value<QObject*>() : nullptr;
        return palette ? palette->property(colour).value<QColor>() : QColor();
    };
    EXPECT_GT(role("exportRevealAfter", "windowText").lightnessF(), 0.7) << "the check box's label";
    EXPECT_LT(role("exportScope", "button").lightnessF(), 0.3) << "the combo box";
    EXPECT_GT(role("exportScope", "buttonText").lightnessF(), 0.7);
    saveScreenshot(window(), "main-export-sheet");
}

// The camera sheet holds the remote screen. Escape there asks about the test shots and the screen
// stays; the sheet closed any other way keeps them, imported into the active project like any
// other shot.
TEST_F(MainWindowTest, TheCameraSheetAsksAboutTestShotsAndAnyOtherCloseKeepsThem) {
    start();
    // Creates the project that will take the kept shots. It stays the active session after the
    // return to the home screen, but receives nothing there, so the remote opens for trial shots.
    lib().projects()->newSession("Tiec");
    const auto goc = folder / "Projects" / "Tiec" / "Goc";
    lib().navigation()->goHome();
    settle();
    app->commands().post(QStringLiteral("VelmoraOpenLiveView"));
    settle();
    ASSERT_TRUE(sheetOpen("cameraRemoteSheet"));
    ASSERT_NE(find("cameraRemoteView"), nullptr);
    ASSERT_EQ(lib().cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial)
        << "no session receives from the home screen";
    // Settles before measuring, because the sheet takes its new size only after the window's
    // resize has gone through the event loop.
    const auto sheetSize = [&] {
        settle();
        QObject* camera = sheet("cameraRemoteSheet");
        return QSizeF(camera->property("width").toReal(), camera->property("height").toReal());
    };
    const auto windowArea = [&] {
        auto* overlay = sheet("cameraRemoteSheet")->property("parent").value<QQuickItem*>();
        return overlay ? overlay->size() : QSizeF();
    };
    // Measured into a variable first: the order in which the two arguments of EXPECT_EQ are
    // evaluated is not fixed, and windowArea() must be read after sheetSize() has settled the
    // window.
    QSizeF size = sheetSize();
    EXPECT_EQ(size, windowArea()) << "the remote fills the window";
    window()->resize(1280, 760);
    size = sheetSize();
    EXPECT_EQ(size, windowArea()) << "and follows it";
    window()->resize(1440, 900);
    size = sheetSize();
    EXPECT_EQ(size, windowArea());
    CameraController& camera = *lib().cameraUse()->camera();
    const int photosBefore = lib().photoCount();
    for (const char* name : {"T1.JPG", "T2.JPG"}) {
        const std::string bytes = "not really a photo";
        const int before = camera.shotsThisSession();
        // Hands the bytes over as a shot coming from the camera. They need not be a picture, since
        // only counting, storing and importing are checked.
        camera.save(Bytes(bytes.begin(), bytes.end()), name);
        // Waits for each shot to be counted before sending the next, so the two arrive one after
        // the other.
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.shotsThisSession() > before; }, 30000));
    }
    ASSERT_EQ(lib().cameraUse()->trial().shots().size(), 2u);
    saveScreenshot(window(), "main-camera-remote");

    // Escape only raises the question. The two shots counted above appear in its title, and
    // answering it by closing leaves the sheet and the shots as they were.
    QTest::keyClick(window(), Qt::Key_Escape);
    settle();
    QObject* question = window()->findChild<QObject*>(QStringLiteral("trialLeaveQuestion"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->property("opened").toBool());
    EXPECT_EQ(question->property("title").toString(), QStringLiteral("Tạo phiên chụp với 2 ảnh này?"));
    EXPECT_TRUE(sheetOpen("cameraRemoteSheet")) << "the screen stays";
    QMetaObject::invokeMethod(question, "close");  // "Chụp thử tiếp"
    settle();

    // Closing the sheet itself skips the question and takes the other path, on which the trial
    // shots are kept.
    QMetaObject::invokeMethod(sheet("cameraRemoteSheet"), "close");
    settle();
    EXPECT_FALSE(sheetOpen("cameraRemoteSheet"));
    EXPECT_FALSE(lib().cameraUse()->cameraRemote());
    EXPECT_EQ(find("cameraRemoteView"), nullptr) << "the screen goes with its sheet";
    EXPECT_EQ(lib().cameraUse()->remoteUse(), CameraUse::RemoteUse::Control);
    // The kept shots are imported on the import worker.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return lib().photoCount() == photosBefore + 2 && !lib().importer()->importRunning(); }, 30000))
        << "the test shots are in the library";
    // The files lie in the session's own folder on disk, and the album check below shows that they
    // joined that project and not just the library.
    for (const char* name : {"T1.JPG", "T2.JPG"}) EXPECT_TRUE(std::filesystem::exists(goc / name)) << name;
    EXPECT_EQ(lib().album(*lib().activeSessionID())->photoIDs.size(), 2u);
}

// Two photos of one folder: the sheet counts them, offers the folder's name for a new project,
// and "Thêm" makes that project where the photos lie.
TEST_F(MainWindowTest, TheSystemOpenSheetAddsTheFilesToTheChosenProject) {
    start();
    // Hides the fixture's folder of the same name. Its last part is what the sheet should offer as
    // the project name.
    const auto folder = freshDirectory("system-open") / "Tiệc cuối năm";
    std::filesystem::create_directories(folder);
    for (const char* name : {"a.jpg", "b.jpg"}) std::ofstream(folder / name) << "jpeg";
    const auto url = [&](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString((folder / name).string()));
    };
    lib().importer()->openFromSystem({url("a.jpg"), url("b.jpg")});
    settle();
    ASSERT_TRUE(sheetOpen("systemOpenSheet"));
    QQuickItem* title = find("systemOpenTitle");
    ASSERT_NE(title, nullptr);
    // The title is waited for because the count in it can arrive after the sheet is already on
    // screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return title->property("text").toString() == "Thêm 2 ảnh vào…"; }, 30000))
        << title->property("text").toString().toStdString();
    QQuickItem* name = find("systemOpenName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Tiệc cuối năm") << "a new project named after the folder";
    EXPECT_TRUE(name->property("enabled").toBool());
    auto* state = window()->findChild<ui::SystemOpenState*>(QStringLiteral("systemOpenState"));
    ASSERT_NE(state, nullptr);
    // The rows are the library's sessions; the first row is compared by name as well, to check the
    // order.
    ASSERT_EQ(state->rowCount(), int(lib().browsing()->sessions().size())) << "every project is offered";
    EXPECT_EQ(state->data(state->index(0), ui::SystemOpenState::NameRole).toString().toStdString(),
              lib().browsing()->sessions()[0].name);
    EXPECT_EQ(state->choice(), "") << "no project has the files' folder: a new one";
    settle();
    saveScreenshot(window(), "main-system-open-sheet");

    QQuickItem* add = find("systemOpenAdd");
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(window(), Qt::LeftButton, {}, add->mapToScene({add->width() / 2, add->height() / 2}).toPoint());
    settle();
    // The request is gone as soon as the button is clicked, while the import may still be running.
    // That is why the photo count is checked only after the wait below.
    EXPECT_FALSE(lib().importer()->systemOpen());
    EXPECT_FALSE(sheetOpen("systemOpenSheet"));
    const Album* project = lib().browsing()->currentProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->name, "Tiệc cuối năm");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lib().importer()->importRunning(); }, 30000));
    // Asked for again instead of using the pointer from above, because the import has changed the
    // library in between.
    EXPECT_EQ(lib().browsing()->currentProject()->photoIDs.size(), 2u);
}

// Goes through the consent twice in one run: a refusal must leave nothing behind that would keep
// the second request from asking, and only acceptance may write to the defaults.
TEST_F(MainWindowTest, CloudAIConsentRunsOnlyOnAcceptance) {
    start();
    lib().windowRequests()->setCloudAIConsent(Library::CloudAITask::Skin);
    settle();
    ASSERT_TRUE(sheetOpen("cloudAIConsentSheet"));
    // Refused through the window's request object and not by a click. The request is cleared, but
    // no "no" is stored: the key stays absent rather than false.
    requests().refuseCloudAI();  // "Không dùng"
    settle();
    EXPECT_EQ(lib().windowRequests()->cloudAIConsent(), std::nullopt);
    EXPECT_FALSE(Library::defaults().contains("cloudAIConsent")) << "the next retouch asks again";
    EXPECT_FALSE(sheetOpen("cloudAIConsentSheet"));

    // A different task than the one refused, so the sheet opens for a new request.
    lib().windowRequests()->setCloudAIConsent(Library::CloudAITask::Sky);
    settle();
    QQuickItem* agree = find("consent-checkmark");
    ASSERT_NE(agree, nullptr);
    saveScreenshot(window(), "main-cloud-ai-consent");
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      agree->mapToScene({agree->width() / 2, agree->height() / 2}).toPoint());
    settle();
    EXPECT_EQ(lib().windowRequests()->cloudAIConsent(), std::nullopt);
    EXPECT_TRUE(Library::defaults().boolean("cloudAIConsent"));
    EXPECT_FALSE(sheetOpen("cloudAIConsentSheet"));
}

// The guide that opens by itself on a first launch shows "Tiếp" whole: laid out while its sheet
// was still closed, the button used to keep the width of its text alone and read "…".
TEST_F(MainWindowTest, TheFirstLaunchGuideShowsItsNextButtonWhole) {
    // The key lives in the stored defaults and outlasts a single run, so it is removed before the
    // start and again at the end.
    Library::defaults().remove("guideSeen");
    start({"velmora"});
    // Both conditions are needed: the sheet can be open before its content has been created, and
    // the button is used right after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetOpen("guideSheet") && find("guideNext"); }, 30000));
    settle();
    QQuickItem* next = find("guideNext");
    QQuickItem* title = findItem(next, QStringLiteral("labelText"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Tiếp"));
    // A label cut short still reports its whole text, so the comparison above would pass with "…"
    // on screen; this property tells whether it was cut.
    EXPECT_FALSE(title->property("truncated").toBool());
    // Half a point of tolerance leaves room for rounding in the layout.
    EXPECT_GE(next->width(), next->implicitWidth() - 0.5);
    saveScreenshot(window(), "main-first-launch-guide");
    Library::defaults().remove("guideSeen");
}

TEST_F(MainWindowTest, GuideOpensOnlyForAPlainFirstLaunch) {
    // A bare object with no library or window is enough, because the rule needs only the arguments
    // and the stored "guideSeen".
    ui::WindowRequests rules;
    EXPECT_TRUE(rules.guideOpensAtStart({"velmora"}));
    EXPECT_FALSE(rules.guideOpensAtStart({"velmora", "--phone"}));
    EXPECT_FALSE(rules.guideOpensAtStart({"velmora", "photo.jpg", "--window"}));

    // --phone shows the phone layout at its small minimum size.
    start({"velmora", "--phone"});
    // start() has just made the window 1440 wide, and the compact layout is still the one in use:
    // it follows the argument, not the width.
    EXPECT_EQ(find("regularLayout"), nullptr);
    EXPECT_NE(find("compactLayout"), nullptr);
    EXPECT_EQ(window()->minimumSize(), QSize(390, 700));
    EXPECT_FALSE(window()->property("showGuide").toBool()) << "a \"--\" flag keeps the guide closed";
    // The flag only stops the guide from opening by itself; asked for from the menu it still
    // opens.
    app->commands().post(QStringLiteral("velmora.showGuide"));
    settle();
    ASSERT_TRUE(sheetOpen("guideSheet"));
    QMetaObject::invokeMethod(sheet("guideSheet"), "close");
    settle();
    EXPECT_FALSE(window()->property("showGuide").toBool());
    EXPECT_TRUE(Library::defaults().boolean("guideSeen"));
    // The same arguments gave true at the top of the test. What changed is "guideSeen", which
    // closing the sheet has stored.
    EXPECT_FALSE(rules.guideOpensAtStart({"velmora"})) << "closed once: never again by itself";
}

// Starts without the fixture's usual "--window" and needs "guideSeen" to be unset, since both are
// part of the rule.
TEST_F(MainWindowTest, APlainFirstLaunchShowsTheGuide) {
    start({"velmora"});
    EXPECT_TRUE(window()->property("showGuide").toBool());
    EXPECT_TRUE(sheetOpen("guideSheet"));
}

TEST_F(MainWindowTest, TheRawJpegQuestionOffersItsThirdAnswer) {
    start();
    // Same folder and same name apart from the extension, which makes them two versions of one
    // shot and leads to the question instead of a plain import.
    const auto raw = folder / "card" / "IMG_7.CR3", jpeg = folder / "card" / "IMG_7.JPG";
    lib().importer()->importFiles({QUrl::fromLocalFile(QString::fromStdString(raw.string())),
                                   QUrl::fromLocalFile(QString::fromStdString(jpeg.string()))},
                                  std::nullopt);
    // importFiles returns before the files have been looked through, so the question appears only
    // later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lib().questions()->alert().has_value(); },
                                30000));  // after the walk on the import worker
    settle();
    ASSERT_TRUE(sheetOpen("libraryAlert"));
    QQuickItem* alternative = find("alertAlternative");
    ASSERT_NE(alternative, nullptr);
    EXPECT_TRUE(alternative->isVisible());
    EXPECT_EQ(alternative->property("text").toString(), QStringLiteral("Nhập JPEG"));
    saveScreenshot(window(), "main-raw-jpeg-question");
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      alternative->mapToScene({alternative->width() / 2, alternative->height() / 2}).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lib().importer()->importRunning(); }, 30000));
    settle();
    EXPECT_FALSE(lib().questions()->alert());
    EXPECT_FALSE(sheetOpen("libraryAlert"));
    // Looked up by path to see which of the pair was taken: the JPEG is in the library and the RAW
    // file is not.
    EXPECT_NE(lib().photoAtPath(jpeg.string()), nullptr);
    EXPECT_EQ(lib().photoAtPath(raw.string()), nullptr);
}

// Tests what a drop does to projects and navigation without a window. The importer only records
// what it is given, so the dropped files need not exist and no import thread runs.
class WindowDropTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        requests.setLibrary(library.get());
        // Gets one call for each dropped item. The empty second argument is checked every time: a
        // drop does not decide between copying and leaving the files in place.
        requests.setImporter([this](const QList<QUrl>& urls, std::optional<bool> copy) {
            EXPECT_EQ(copy, std::nullopt);
            imported.append(urls);
        });
    }

    // New projects are added at the end of the list. The pointer leads into that list, so it is
    // fetched again after each drop instead of being kept.
    const Album* newest() const { return &library->albums().back(); }
    QString today() const { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

    ui::WindowRequests requests;
    QList<QList<QUrl>> imported;
};

TEST_F(WindowDropTest, AFolderDroppedOnHomeNamesTheNewProject) {
    const auto dropped = folder / "Cưới Hà & Nam";
    std::filesystem::create_directories(dropped);
    library->navigation()->setScreen(Screen::Home);
    requests.drop({QUrl::fromLocalFile(QString::fromStdString(dropped.string()))});

    ASSERT_EQ(library->albums().size(), 5u);
    EXPECT_EQ(newest()->name, "Cưới Hà & Nam");
    // Two names for one project: the folder on disk has the date, as for any project made on the
    // home screen, and only the displayed name comes from the dropped folder.
    EXPECT_EQ(*newest()->kind.sessionPath(), (folder / "Projects" / today().toStdString()).string())
        << "the folder on disk keeps the date name";
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_EQ(library->browsing()->source(), LibrarySource::album(newest()->id));
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(imported[0].front().toLocalFile().toStdString(), dropped.string());
}

// Guards against renaming whatever project is current after the import. The portrait project is
// the browsed one before the drop, and the replaced importer goes back to it during the drop.
TEST_F(WindowDropTest, TheRenameFollowsTheDroppedOnProjectNotTheBrowsedOne) {
    const auto dropped = folder / "Kỷ yếu";
    std::filesystem::create_directories(dropped);
    library->navigation()->openProject(portrait);
    library->navigation()->goHome();  // the portrait project stays the browsed source behind the home screen
    // Whatever the import does to the browsed source, only the new project is renamed.
    requests.setImporter(
        [this](const QList<QUrl>&, std::optional<bool>) { library->navigation()->openProject(portrait); });
    requests.drop({QUrl::fromLocalFile(QString::fromStdString(dropped.string()))});
    EXPECT_EQ(newest()->name, "Kỷ yếu");
    // A rename aimed at the browsed project would show here as "Kỷ yếu" on the portrait.
    EXPECT_EQ(library->album(portrait)->name, "Chân dung");
    EXPECT_EQ(library->album(wedding)->name, "Cưới Lan & Minh");
}

TEST_F(WindowDropTest, FilesOnHomeKeepTheDateNameAndElsewhereMakeNoProject) {
    library->navigation()->setScreen(Screen::Home);
    // Single files carry no folder name to take over, so the new project keeps its date name.
    const QList<QUrl> files = {QUrl::fromLocalFile("/photos/A.JPG"), QUrl::fromLocalFile("/photos/B.CR3")};
    requests.drop(files);
    EXPECT_EQ(newest()->name, today().toStdString());
    EXPECT_EQ(imported, (QList<QList<QUrl>>{{files[0]}, {files[1]}})) << "one import call per item";

    // Set again because a drop on the home screen moves on to the new project, and only a drop at
    // home makes one.
    library->navigation()->setScreen(Screen::Home);
    requests.drop({QUrl::fromLocalFile("/photos/C.JPG")});
    EXPECT_EQ(newest()->name, (today() + " (2)").toStdString()) << "a second drop the same day";

    // Off the home screen the files are still imported, but the number of projects must not
    // change.
    for (Screen screen : {Screen::Project, Screen::Nimbra}) {
        library->navigation()->setScreen(screen);
        const std::size_t albums = library->albums().size();
        imported.clear();
        // Three items with an empty URL in the middle: the two real ones are still imported, so
        // the empty one is passed over and does not end the drop.
        requests.drop({QUrl::fromLocalFile("/photos/D.JPG"), QUrl(), QUrl::fromLocalFile("/photos/E.JPG")});
        EXPECT_EQ(library->albums().size(), albums);
        EXPECT_EQ(imported.size(), 2) << "an item without a URL is skipped";
    }
}

// A session started with a live album ends on the guest card at its event size: its code scans as
// the guest link, its PIN follows the album's settings, and "Xong, xem ảnh phiên chụp" ends it.
TEST_F(MainWindowTest, ASessionWithALiveAlbumEndsOnTheGuestCard) {
    TestService service;
    // Declared after the service and before start(): the application finds the address from its
    // start, and the variable is restored before the service goes away.
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    const std::string token = service.createUser("studio@example.test")["token"];
    start();
    LiveShare::shared().setTokenOverride(token);
    // The token sits in an object shared by the whole process. The guard takes it back even when
    // an ASSERT leaves the test early.
    const auto detach = qScopeGuard([] { LiveShare::shared().setTokenOverride(std::nullopt); });
    LiveAlbumOptions cloud;
    cloud.usePin = true;
    cloud.pin = "0042";
    // Runs the event loop until the coroutine has finished, so project and live album are ready on
    // the next line.
    QCoro::waitFor(lib().cameraUse()->startPhoneSession("Tiệc cưới", cloud));
    settle();
    ASSERT_TRUE(lib().cameraUse()->sessionReady());
    const Album* project = lib().album(*lib().cameraUse()->sessionReady());
    ASSERT_TRUE(project && project->live);
    ASSERT_TRUE(sheetOpen("guestQRSheet"));
    EXPECT_NEAR(find("bigQRPreview")->width(), 270, 0.01);
    QQuickItem* card = find("bigQRCard");
    EXPECT_EQ(card->property("title").toString(), QStringLiteral("Tiệc cưới"));
    // The PIN is text, not a number, so its leading zeros have to reach the card.
    EXPECT_EQ(card->property("pin").toString(), QStringLiteral("0042"));

    const QImage grey = window()->grabWindow().convertToFormat(QImage::Format_Grayscale8);
    // The matrix uses the image's own memory without a copy, so the image has to outlive it. The
    // row length is passed along because QImage pads rows to four bytes: a grey row 1441 pixels
    // wide takes 1444 bytes, and without the stride every row would be read shifted.
    const cv::Mat pixels(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                         std::size_t(grey.bytesPerLine()));
    cv::wechat_qrcode::WeChatQRCode detector;
    // Compared with a list of exactly one entry, so a second code anywhere in the window would
    // fail as well as an unreadable one.
    EXPECT_EQ(detector.detectAndDecode(pixels), std::vector<std::string>{project->live->guestLink});
    saveScreenshot(window(), "main-guest-qr-sheet");

    // The PIN turned off in the album's settings leaves the card at once.
    ASSERT_TRUE(QCoro::waitFor(ClientSelection::shared().setPin(std::nullopt, project->live->id)));
    QCoro::waitFor(ClientSelection::shared().refreshGalleries());
    settle();
    EXPECT_EQ(card->property("pin").toString(), QString());

    // The card fills most of the sheet's 600 points: its content scrolls down to the button.
    QQuickItem* done = find("bigQRDone");
    // Climbs from the button to the nearest Flickable around it, so the test does not depend on
    // the name or depth of the scrolling item.
    QQuickItem* scroller = done;
    while (scroller && !scroller->inherits("QQuickFlickable")) scroller = scroller->parentItem();
    ASSERT_NE(scroller, nullptr);
    // The furthest scroll position is the content's height less the visible height: content of 900
    // in a view of 600 ends at 300. Without this the button's position could lie outside the
    // visible part and the click would miss it.
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    settle();
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      done->mapToScene({done->width() / 2, done->height() / 2}).toPoint());
    settle();
    EXPECT_FALSE(lib().cameraUse()->sessionReady());
    EXPECT_FALSE(sheetOpen("guestQRSheet"));
}

// On the phone the guest card rises from the bottom over most of the screen: 0.66 of the height
// with a PIN to show, 0.62 without. A project without a live album shows no card and ends the request.
TEST_F(MainWindowTest, OnThePhoneTheGuestCardTakesMostOfTheHeight) {
    TestService service;
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
    const std::string token = service.createUser("studio@example.test")["token"];
    start({"velmora", "--phone"});
    // Back to a phone's size after start() has made the window 1440 by 900; the heights below are
    // shares of these 844 points.
    window()->resize(390, 844);
    settle();
    LiveShare::shared().setTokenOverride(token);
    const auto detach = qScopeGuard([] { LiveShare::shared().setTokenOverride(std::nullopt); });

    // No live album has been given to the wedding in this test, so the request ends by itself.
    lib().cameraUse()->setSessionReady(wedding);
    settle();
    EXPECT_FALSE(lib().cameraUse()->sessionReady()) << "no live album: the request ends";
    EXPECT_FALSE(sheetOpen("guestQRSheet"));

    LiveAlbumOptions cloud;
    cloud.usePin = true;
    cloud.pin = "0042";
    QCoro::waitFor(lib().cameraUse()->startPhoneSession("Tiệc cưới", cloud));
    settle();
    ASSERT_TRUE(sheetOpen("guestQRSheet"));
    const double height = window()->height();
    // At 844 points the sheet is about 557 high and begins at about 287, so its lower edge meets
    // the window's.
    EXPECT_NEAR(sheet("guestQRSheet")->property("height").toDouble(), 0.66 * height, 0.5);
    EXPECT_NEAR(sheet("guestQRSheet")->property("y").toDouble() + 0.66 * height, height, 0.5) << "at the bottom";
    EXPECT_EQ(sheet("guestQRSheet")->property("width").toDouble(), window()->width());
    saveScreenshot(window(), "phone-guest-qr-sheet");

    const Album* project = lib().album(*lib().cameraUse()->sessionReady());
    ASSERT_TRUE(project && project->live);
    ASSERT_TRUE(QCoro::waitFor(ClientSelection::shared().setPin(std::nullopt, project->live->id)));
    QCoro::waitFor(ClientSelection::shared().refreshGalleries());
    settle();
    // Without the PIN the open sheet shrinks to about 523 points, so its height follows the album
    // and is not fixed when it opens.
    EXPECT_NEAR(sheet("guestQRSheet")->property("height").toDouble(), 0.62 * height, 0.5);
    // Lookups by name return the first match only, so a second sheet of this name would otherwise
    // go unnoticed.
    EXPECT_EQ(window()->findChildren<QObject*>(QStringLiteral("guestQRSheet")).size(), 1) << "one presenter";
}

// The guide's last page starts a session: the wizard opens on its first step once the guide is gone.
TEST_F(MainWindowTest, TheGuideStartsTheWizardAfterItHasClosed) {
    start();
    // Opened through the window's property, since the default arguments of start() keep the guide
    // from opening by itself.
    window()->setProperty("showGuide", true);
    settle();
    ASSERT_TRUE(sheetOpen("guideSheet"));
    // Remembers the last step asked for. The request may already be cleared again when the click
    // has settled, so it is caught in the signal and empty values are ignored.
    std::optional<int> requested;
    QObject::connect(lib().cameraUse(), &CameraUse::wizardStepRequestChanged, [&] {
        if (lib().cameraUse()->wizardStepRequest()) requested = lib().cameraUse()->wizardStepRequest();
    });
    QObject* guide = window()->findChild<QObject*>(QStringLiteral("quickStartGuide"));
    ASSERT_NE(guide, nullptr);
    bool wizardOverGuide = false;
    // Looks at the guide at the very moment the wizard is switched on. A check after settling
    // would miss two sheets that overlapped only briefly.
    QObject::connect(lib().cameraUse(), &CameraUse::sessionWizardChanged, [&] {
        if (lib().cameraUse()->sessionWizard() && sheetOpen("guideSheet")) wizardOverGuide = true;
    });
    // Jumps straight to the page with the start button; the check below confirms that page 3 is
    // the last one.
    guide->setProperty("page", 3);
    settle();
    ASSERT_TRUE(guide->property("lastPage").toBool());
    QQuickItem* startButton = find("guideStart");
    ASSERT_TRUE(startButton && startButton->isVisible());
    saveScreenshot(window(), "main-guide-start");
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      startButton->mapToScene({startButton->width() / 2, startButton->height() / 2}).toPoint());
    settle();
    EXPECT_FALSE(wizardOverGuide) << "never both sheets at once";
    EXPECT_FALSE(sheetOpen("guideSheet"));
    EXPECT_TRUE(lib().cameraUse()->sessionWizard());
    // Comparing the optional with 0 also fails when no step was ever requested, so this covers
    // both that a request came and which step it named.
    EXPECT_EQ(requested, 0) << "no camera is reachable: the wizard starts on its first step";
    EXPECT_TRUE(sheetOpen("sessionWizardSheet"));
}

}  // namespace
}  // namespace velmora::test
