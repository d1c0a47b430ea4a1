/*
 * Drives the shell's main window through its menu items, key presses and posted commands, then
 * reads the library's state or the resulting windows to see what they did. The tests start with
 * three photos, an empty selection and an active window, and reach items by object name. Actions
 * are run through their trigger method, while plain menu items have their triggered signal
 * emitted. Key presses go through the window instead, so they also cover the shortcut and whether
 * the item is enabled. Stored defaults outlive a test, so the values a test changes there need
 * removing afterwards.
 */
#include "AnimationClock.h"
#include "ShellTesting.h"
#include "TestEnvironment.h"
#include "delivery/LiveGallery.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/Culling.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/TrashBin.h"
#include "shell/AppLanguage.h"
#include "shell/MenuCommands.h"
#include "tethering/CameraController.h"
#include "util/UserDefaults.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>

namespace velmora {
namespace {

class AppCommandsTest : public test::ShellFixture {
protected:
    // A fatal failure in the base SetUp returns from that function alone, so it is checked here
    // before the app is used.
    void SetUp() override {
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        addPhotos(3, std::nullopt);
        // Starts from an empty selection, so a test that selects everything shows a real change
        // from 0 to 3.
        app->library().selectionState()->setSelection({});
        // Shortcuts are matched in the active window, so the key presses in the tests need the
        // window to be active first.
        app->mainWindow()->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(app->mainWindow()));
    }
    void TearDown() override {
        ShellFixture::TearDown();
        // The language choice is kept in the stored defaults, not in the app object, so tearing
        // down the app does not clear it.
        UserDefaults::standard().remove(AppLanguage::kChoiceKey);
    }

    // Returns a plain QObject, so it serves actions, menus and menu items alike. A name that is
    // not found fails the test without ending it and gives null, which is why tests that go on to
    // read properties check the pointer first.
    QObject* find(const char* name) {
        QObject* object = app->mainWindow()->findChild<QObject*>(QLatin1String(name));
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
    // Calls the method by name, which suits actions. A menu item has no such call here; the tests
    // emit its triggered signal with invokeMethod instead.
    void trigger(const char* name) { QMetaObject::invokeMethod(find(name), "trigger"); }
};

TEST_F(AppCommandsTest, TheMenuBarHoldsEveryMenu) {
    QObject* bar = find("appCommands");
    ASSERT_NE(bar, nullptr);
    const struct {
        const char* menu;
        const char* title;
    } menus[] = {
        {"appMenu", "Velmora Photo"}, {"fileMenu", "Tệp"},
        {"editMenu", "Sửa"},          {"photoEditMenu", "Chỉnh sửa ảnh"},
        {"nimbraMenu", "Nimbra"},     {"cameraMenu", "Máy ảnh"},
        {"libraryMenu", "Thư viện"},  {"viewMenu", "Xem"},
        {"helpMenu", "Trợ giúp"},     {"languageMenu", "Ngôn ngữ / Language"},
    };
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        QObject* menu = find(m.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->property("title").toString(), m.title);
    }
    // Compares the shortcut text the actions declare. That a key press really arrives is tested
    // separately, by sending keys to the window.
    const struct {
        const char* action;
        const char* shortcut;
    } shortcuts[] = {
        {"quit", "Ctrl+Q"},
        {"settings", "Ctrl+,"},
        {"importPhotos", "Ctrl+I"},
        {"exportPhotos", "Ctrl+E"},
        {"undo", "Ctrl+Z"},
        {"redo", "Ctrl+Shift+Z"},
        {"copyAllEdits", "Ctrl+Alt+Shift+C"},
        {"syncEdits", "Ctrl+Shift+S"},
        {"virtualCopy", "Ctrl+'"},
        {"resetPhoto", "Ctrl+Alt+R"},
        {"selectAllPhotos", "Ctrl+Alt+A"},
        {"manageNimbra", "Ctrl+Shift+K"},
        {"fullLiveView", "Ctrl+Shift+M"},
        {"projectList", "Ctrl+Shift+0"},
        {"newAlbumFromSelection", "Ctrl+Shift+N"},
        {"zoomFit", "Ctrl+0"},
        {"zoomIn", "Ctrl+="},
        {"zoomOut", "Ctrl+-"},
        {"compareOff", "Alt+1"},
        {"compareSplit", "Alt+2"},
        {"compareSideBySide", "Alt+3"},
        {"capture", "Ctrl+Return"},
        {"sessionPanel", "Ctrl+Shift+T"},
    };
    for (const auto& s : shortcuts) {
        // Names the table row in a failure, since the checks below are the same lines for all
        // rows.
        SCOPED_TRACE(s.action);
        QObject* action = find(s.action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->property("shortcut").toString(), s.shortcut);
    }
    EXPECT_FALSE(find("checkForUpdates")->property("enabled").toBool()) << "no updater in a test run";
    test::saveScreenshot(app->mainWindow(), "shell-main-window-menus");
}

TEST_F(AppCommandsTest, ItemsCallTheLibrary) {
    Library& library = app->library();
    trigger("selectAllPhotos");
    EXPECT_EQ(library.selectionState()->selection().size(), 3u);
    // Narrows the selection to the first photo, so the flag goes to it and the next photo is
    // photos[1].
    library.selectionState()->setSelection({photos[0]->id});
    trigger("pickFlag");
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::Pick);
    trigger("nextPhoto");
    EXPECT_EQ(library.selectionState()->currentID(), photos[1]->id);
    trigger("editPhoto");
    EXPECT_EQ(library.navigation()->viewMode(), ViewMode::Edit);
    trigger("backToProject");
    EXPECT_EQ(library.navigation()->viewMode(), ViewMode::Grid);
    trigger("recentImport");
    EXPECT_EQ(library.browsing()->source().kind, LibrarySource::Kind::Recent);
    trigger("projectList");
    EXPECT_EQ(library.navigation()->screen(), Screen::Home);

    // The walk through views, sources and screens is over; the current photo and the selection are
    // both set again, so that the copy is made of photos[0].
    library.selectionState()->setCurrentID(photos[0]->id);
    library.selectionState()->setSelection({photos[0]->id});
    trigger("virtualCopy");
    ASSERT_EQ(library.photoCount(), 4);
    // The new copy has become the current photo, so the copy command that follows takes its
    // settings, which are neutral.
    EXPECT_EQ(library.selectionState()->current()->copyOf, photos[0]->id);
    trigger("copyAllEdits");
    ASSERT_TRUE(library.presetUse()->clipboard());
    EXPECT_EQ(library.presetUse()->clipboard()->parts.size(), kSettingsParts.size());
    library.selectionState()->setCurrentID(photos[1]->id);
    library.selectionState()->setSelection({photos[1]->id});
    // The clipboard already holds neutral settings. Raising the exposure from 0 to 1 gives undo
    // and redo something to step over, and leaves 1 in place so that the paste back to neutral is
    // a visible change.
    EditSettings brighter = photos[1]->settings();
    brighter.basic.exposure = 1;
    library.setSettings(brighter, photos[1]);
    trigger("undo");
    EXPECT_EQ(photos[1]->settings().basic.exposure, 0);
    trigger("redo");
    EXPECT_EQ(photos[1]->settings().basic.exposure, 1);
    trigger("pasteEdits");
    EXPECT_EQ(photos[1]->settings(), EditSettings::neutral()) << "the copied photo's neutral settings";
    trigger("resetPhoto");
    EXPECT_EQ(photos[1]->settings(), EditSettings::neutral());

    trigger("filmstripLeft");
    // The choice is kept in the library's defaults, and the check marks follow it: one placement
    // is marked and the other is not.
    EXPECT_EQ(Library::defaults().string("filmstripPlacement"), "left");
    EXPECT_TRUE(find("filmstripLeft")->property("checked").toBool());
    EXPECT_FALSE(find("filmstripBottom")->property("checked").toBool());

    // These items post a named command instead of changing the library themselves. The spy is made
    // just before them, so the three posts have the indexes 0 to 2, and the second index picks the
    // signal's first argument.
    QSignalSpy posted(&app->commands(), &MenuCommands::posted);
    trigger("exportPhotos");
    trigger("gettingStarted");
    trigger("fullLiveView");
    ASSERT_EQ(posted.count(), 3);
    EXPECT_EQ(posted[0][0].toString(), "velmora.showExport");
    EXPECT_EQ(posted[1][0].toString(), "velmora.showGuide");
    EXPECT_EQ(posted[2][0].toString(), "VelmoraOpenLiveView");
}

TEST_F(AppCommandsTest, ViewLibraryAndCameraItemsAct) {
    Library& library = app->library();
    struct ZoomStep {
        const char* item;
        double zoom;
    };
    // A step in or out is a factor of 1.5: 1.0 becomes 1.5, then 2.25, then 1.5 again, and fitting
    // returns to 1.0.
    for (const ZoomStep& step : {ZoomStep{"zoomIn", 1.5}, {"zoomIn", 2.25}, {"zoomOut", 1.5}, {"zoomFit", 1.0}}) {
        // Moves the picture before the steps in and out but not before the fit, so the zero pan
        // checked after the loop is not a value set by the test.
        if (std::string(step.item) != "zoomFit") library.editTools()->setPan({10, -4});
        trigger(step.item);
        EXPECT_DOUBLE_EQ(library.editTools()->zoom(), step.zoom) << step.item;
    }
    EXPECT_EQ(library.editTools()->pan().x, 0);
    EXPECT_EQ(library.editTools()->pan().y, 0);
    // A further step out would give 1.0 / 1.5, about 0.67, and is held at 1.0.
    trigger("zoomOut");
    EXPECT_DOUBLE_EQ(library.editTools()->zoom(), 1.0) << "the fitted picture is the smallest";

    // The unedited view is switched on first, so that choosing a comparison has something to end.
    library.editTools()->setShowBefore(true);
    trigger("compareSplit");
    EXPECT_EQ(library.editTools()->compare(), EditToolState::CompareMode::Split);
    EXPECT_FALSE(library.editTools()->showBefore()) << "a comparison ends the held unedited view";
    trigger("compareSideBySide");
    EXPECT_EQ(library.editTools()->compare(), EditToolState::CompareMode::SideBySide);
    trigger("compareOff");
    EXPECT_EQ(library.editTools()->compare(), EditToolState::CompareMode::Off);

    // Taken before the album is made, because the new album's name counts it: with no albums
    // before, it is "Album 1".
    const size_t albumsBefore = library.albums().size();
    // Takes the first and the third photo, leaving one out, so the album's size of 2 cannot come
    // from taking everything.
    library.selectionState()->setSelection({photos[0]->id, photos[2]->id});
    trigger("newAlbumFromSelection");
    ASSERT_EQ(library.albums().size(), albumsBefore + 1);
    const Album& album = library.albums().back();
    EXPECT_EQ(album.name, "Album " + std::to_string(albumsBefore + 1));
    EXPECT_EQ(library.browsing()->source().kind, LibrarySource::Kind::Album);
    EXPECT_EQ(library.browsing()->source().albumID, album.id);
    EXPECT_EQ(library.browsing()->visible().size(), 2u) << "the new album is browsed with its two photos";

    trigger("exportAndUpload");
    EXPECT_TRUE(library.exports()->showExportJobs());
    // The album manager over the export queue's sheet: the sheet closes, the screen shows it.
    QTest::keyClick(app->mainWindow(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(library.navigation()->screen(), Screen::Nimbra);
    EXPECT_FALSE(library.exports()->showExportJobs());
    // Lets the scene build the new screen before its item is looked up.
    test::settleWindow(app->mainWindow());
    EXPECT_NE(test::child(app->mainWindow(), "nimbraManager"), nullptr);
    library.navigation()->goHome();

    // The camera items depend on whether a camera controller exists, not on whether it can
    // capture. Capture can therefore be used with nothing connected, which is how the user gets
    // the message tested further below.
    const bool camera = library.cameraUse()->camera() != nullptr;
    EXPECT_EQ(find("capture")->property("enabled").toBool(), camera);
    EXPECT_EQ(find("readCameraSettings")->property("enabled").toBool(), camera);
    EXPECT_TRUE(find("importPhotos")->property("enabled").toBool());
}

TEST_F(AppCommandsTest, ShortcutsReachTheirItems) {
    Library& library = app->library();
    QTest::keyClick(app->mainWindow(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(library.selectionState()->selection().size(), 3u) << "Ctrl+Alt+A selects every photo";
    QTest::keyClick(app->mainWindow(), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(library.editTools()->compare(), EditToolState::CompareMode::Split);
    QTest::keyClick(app->mainWindow(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(library.editTools()->zoom(), 1.5);
    QTest::keyClick(app->mainWindow(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(library.editTools()->zoom(), 1.0);
}

// The session panel's item acts only where the panel lives, the project screen, and its key
// with it; the delivery item opens the panel's delivery tab from anywhere.
TEST_F(AppCommandsTest, TheSessionItemsActWhereThePanelLives) {
    Library& library = app->library();
    std::filesystem::create_directories(folder / "Cuoi An");
    Album project{.id = Uuid::random(), .name = "Cưới An", .kind = Album::Kind::session((folder / "Cuoi An").string())};
    library.setAlbums({project});
    // The project is already being browsed when the home screen is shown, so it is the screen that
    // disables the item and not the lack of a project.
    library.browsing()->setSource(LibrarySource::album(project.id));
    library.navigation()->setScreen(Screen::Home);
    QObject* session = find("sessionPanel");
    EXPECT_FALSE(session->property("enabled").toBool()) << "no panel on the home screen";
    // The key must do nothing while the item is disabled, otherwise the panel would be switched on
    // out of sight.
    QTest::keyClick(app->mainWindow(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(library.cameraUse()->showTether());

    library.navigation()->openProject(project.id);
    ASSERT_EQ(library.navigation()->screen(), Screen::Project);
    EXPECT_TRUE(session->property("enabled").toBool());
    // The text names what the next use will do: show while the panel is hidden, hide while it is
    // shown.
    EXPECT_EQ(session->property("text").toString(), "Hiện Bảng phiên chụp");
    QTest::keyClick(app->mainWindow(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(library.cameraUse()->showTether());
    EXPECT_EQ(session->property("text").toString(), "Ẩn Bảng phiên chụp");
    QTest::keyClick(app->mainWindow(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(library.cameraUse()->showTether());
    // From here the panel is hidden and another screen is up, so the delivery item has to change
    // the screen, the panel and the tab to pass the last checks.
    library.navigation()->setScreen(Screen::Nimbra);
    EXPECT_FALSE(session->property("enabled").toBool()) << "nor on the album manager";

    QObject* deliver = find("deliverProject");
    EXPECT_TRUE(deliver->property("enabled").toBool());
    EXPECT_EQ(deliver->property("text").toString(), "Tạo album && mã QR cho “Cưới An”…");
    // Emits the menu item's signal, which runs its handler.
    QMetaObject::invokeMethod(deliver, "triggered");
    EXPECT_EQ(library.navigation()->screen(), Screen::Project) << "the panel's screen comes first";
    EXPECT_TRUE(library.cameraUse()->showTether());
    EXPECT_EQ(library.cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver);
}

// Capture without a camera says why nothing happened.
TEST_F(AppCommandsTest, CaptureWithoutACameraSaysThereIsNone) {
    Library& library = app->library();
    // The controller exists but cannot capture. Both are conditions of the test: without a
    // controller the item would be disabled and the key would say nothing.
    ASSERT_NE(library.cameraUse()->camera(), nullptr);
    ASSERT_FALSE(library.cameraUse()->camera()->canCapture());
    // Clears any earlier message, so the one read afterwards comes from this key press.
    library.navigation()->setLastMessage(std::nullopt);
    QTest::keyClick(app->mainWindow(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(library.navigation()->lastMessage(), "Chưa kết nối máy ảnh.");
    library.navigation()->setScreen(Screen::Home);
    test::settleWindow(app->mainWindow());
    QQuickItem* line = test::child(app->mainWindow(), "statusLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible()) << "the status line shows it where no canvas does";
    EXPECT_EQ(test::child(app->mainWindow(), "statusLineText")->property("text").toString(), "Chưa kết nối máy ảnh.");
    test::saveScreenshot(app->mainWindow(), "shell-capture-without-camera");
}

// Ctrl+, opens the settings window on the account page, the only way to sign out, delete the
// account or disconnect Google Drive.
TEST_F(AppCommandsTest, CtrlCommaOpensTheSettingsWindowOnTheAccountPage) {
    // The window is made on first request, so there is none yet.
    EXPECT_EQ(app->settingsWindow(), nullptr);
    QTest::keyClick(app->mainWindow(), Qt::Key_Comma, Qt::ControlModifier);
    // Waits for the window to exist and to be visible. The pointer is tested first because it
    // stays null until the window has been made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->settingsWindow() && app->settingsWindow()->isVisible(); }, 10000));
    QQuickWindow* settings = app->settingsWindow();
    QQuickItem* page = test::child(settings, "accountServices");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_NE(test::child(settings, "accountSection"), nullptr);
    QQuickItem* studio = test::child(settings, "studioSection");
    ASSERT_NE(studio, nullptr) << "the studio profile stands on the account page";
    // The section is an item of its own placed in a slot of the page; the parent check shows it
    // landed in the right one, and the quota below is checked in the same way.
    EXPECT_EQ(studio->parentItem(), test::child(settings, "studioSectionSlot"));
    QQuickItem* usage = test::child(settings, "accountNimbraUsage");
    ASSERT_NE(usage, nullptr) << "the Nimbra quota stands under its heading";
    EXPECT_EQ(usage->parentItem(), test::child(settings, "nimbraUsageSlot"));
    QQuickItem* title = test::findItem(usage, QStringLiteral("usageTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isVisible()) << "the heading already names it";
    // A second request, this time through the menu, must give the same window object, so whatever
    // the open page holds is kept.
    trigger("settings");
    EXPECT_EQ(app->settingsWindow(), settings) << "brought forward, not made anew";
    test::settleWindow(settings);
    test::saveScreenshot(settings, "shell-settings-from-menu");
}

// The settings window closes with Escape and Ctrl+W, as any window of its own does.
TEST_F(AppCommandsTest, TheSettingsWindowClosesWithEscapeAndCtrlW) {
    // The second round opens the window that the first round closed, so the test also covers
    // showing it again.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_W, Qt::ControlModifier}}) {
        SCOPED_TRACE(key);
        trigger("settings");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return app->settingsWindow() && app->settingsWindow()->isVisible(); }, 10000));
        QQuickWindow* settings = app->settingsWindow();
        // The key press goes to the settings window, so that one has to be active now instead of
        // the main window.
        settings->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
        QTest::keyClick(settings, key, modifiers);
        // Closing hides the window and keeps the object, which is why the pointer can still be
        // asked here. The wait allows for the hiding to come after the key press.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !settings->isVisible(); }, 5000));
    }
}

// Delete in a project takes the photos out of it; the toast offers to undo, and Ctrl+Z does it.
TEST_F(AppCommandsTest, DeleteInAProjectOffersUndoAndCtrlZPutsThePhotosBack) {
    Library& library = app->library();
    Album project{.id = Uuid::random(), .name = "Cưới An", .kind = Album::Kind::session("/tmp/Cuoi An")};
    // Keeps the photos in their order, so the photo removed below has the known position 1.
    for (const PhotoRef& photo : photos) project.photoIDs.push_back(photo->id);
    library.setAlbums({project});
    library.browsing()->setSource(LibrarySource::album(project.id));
    // Picks the middle photo: putting it back at the end would also give three photos, but not at
    // index 1.
    library.selectionState()->setSelection({photos[1]->id});
    test::settleWindow(app->mainWindow());
    QTest::keyClick(app->mainWindow(), Qt::Key_Delete);
    ASSERT_EQ(library.album(project.id)->photoIDs.size(), 2u);
    test::settleWindow(app->mainWindow());
    QQuickItem* toast = test::child(app->mainWindow(), "undoToastMessage");
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->property("text").toString(), QStringLiteral("Đã gỡ 1 ảnh khỏi “Cưới An”"));
    test::saveScreenshot(app->mainWindow(), "shell-project-delete-undo");

    // The same key undoes photo edits; here the last thing done is the removal, so that is what it
    // takes back.
    QTest::keyClick(app->mainWindow(), Qt::Key_Z, Qt::ControlModifier);
    const std::vector<Uuid> back = library.album(project.id)->photoIDs;
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1], photos[1]->id) << "in its place again";
    EXPECT_FALSE(library.trashBin()->undoOffer()) << "the offer is used up";
}

// In a 1280 × 760 window the export sheet with its advanced settings and upload choices open
// scrolls with its buttons in view, and growing it does not move it under the pointer.
TEST_F(AppCommandsTest, TheExportSheetScrollsInASmallWindowAndStaysPutWhileItGrows) {
    QQuickWindow* window = app->mainWindow();
    window->resize(1280, 760);
    test::settleWindow(window);
    UserDefaults::shared().setBoolean("advanced.exportSheet", true);
    // The flag is in the shared defaults and would open the advanced settings in later tests. The
    // guard removes it on the early return of a failed assertion as well.
    const auto closedAgain = qScopeGuard([] { UserDefaults::shared().remove("advanced.exportSheet"); });
    // Posts the command that the export menu item posts, with the advanced flag already stored, so
    // the sheet is tall from the start.
    app->commands().post(QStringLiteral("velmora.showExport"));
    test::settleWindow(window);
    QObject* sheetState = window->findChild<QObject*>(QStringLiteral("exportSheetState"));
    ASSERT_NE(sheetState, nullptr);
    QQuickItem* body = test::child(window, "exportBody");
    ASSERT_NE(body, nullptr);
    // Remembers where the body starts in window coordinates before the sheet grows.
    const QPointF top = body->mapToScene({0, 0});
    // Turning on the upload adds its choices to the open sheet, which is the growth under test.
    sheetState->setProperty("uploadAfter", true);
    test::settleWindow(window);
    EXPECT_EQ(body->mapToScene({0, 0}), top) << "the sheet stays where it opened";
    QQuickItem* button = test::child(window, "exportButton");
    ASSERT_NE(button, nullptr);
    // Maps the button's bottom edge into window coordinates; it may lie at 760 at most.
    EXPECT_LE(button->mapToScene({0, button->height()}).y(), window->height()) << "Export stays in the window";
    // Content taller than the visible body means that the rest is reached by scrolling.
    EXPECT_GT(body->property("contentHeight").toReal(), body->height()) << "the settings scroll instead";
    test::saveScreenshot(window, "shell-export-sheet-1280x760");
}

TEST_F(AppCommandsTest, TheDeliveryItemFollowsTheBrowsedProject) {
    Library& library = app->library();
    QObject* item = find("deliverProject");
    // The item is present exactly when its title is not empty (the menu binds its visibility).
    const auto title = [&] { return item->property("text").toString(); };
    EXPECT_EQ(title(), "") << "absent while browsing all photos";

    Album project{.id = Uuid::random(), .name = "Cưới An", .kind = Album::Kind::session("/tmp/an")};
    Album manual{.id = Uuid::random(), .name = "Chọn", .kind = Album::Kind::manual()};
    library.setAlbums({project, manual});
    // Both albums are in the catalog, so the empty title comes from the kind of the browsed one.
    library.browsing()->setSource(LibrarySource::album(manual.id));
    EXPECT_EQ(title(), "") << "a manual album is not a project";
    library.browsing()->setSource(LibrarySource::album(project.id));
    EXPECT_EQ(title(), "Tạo album && mã QR cho “Cưới An”…") << "the menu shows one '&'";
    // Changes the test's own copy, so the list is set again to bring it into the library. The
    // browsed source stays the same, and the title has to follow the album's data.
    project.live = LiveGallery{};
    library.setAlbums({project, manual});
    EXPECT_EQ(title(), "Giao khách của “Cưới An”…");
    QMetaObject::invokeMethod(item, "triggered");  // a menu item, not an action
    EXPECT_TRUE(library.cameraUse()->showTether());
    EXPECT_EQ(library.cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver);
    // Hides the panel that the item has opened before the project is taken away.
    library.cameraUse()->setShowTether(false);
    // The source still names the project's id, but the list no longer holds it, so the title has
    // to cope with an id that finds no album.
    library.setAlbums({manual});
    EXPECT_EQ(title(), "") << "absent when the browsed album is gone";
}

// The menu bar hides a single '&' (it marks the Alt key letter) and the menu is narrow: the title
// doubles every '&' and cuts a long project name itself, so the whole title shows.
TEST_F(AppCommandsTest, TheDeliveryTitleShowsItsAmpersandsAndCutsLongNames) {
    Library& library = app->library();
    QObject* item = find("deliverProject");
    // The limit counts characters, not bytes. The long name is cut after "2026-12-27 14h05 Tiệc
    // cư", which is 24 characters, and gets an ellipsis. The last name has 19 characters and stays
    // whole, although its UTF-8 form is longer than 24 bytes.
    const struct {
        const char* name;
        const char* title;
        const char* why;
    } cases[] = {
        {"Lan & Minh", "Tạo album && mã QR cho “Lan && Minh”…", "an ampersand of the name"},
        {"2026-12-27 14h05 Tiệc cưới nhà hàng Hoa Sen", "Tạo album && mã QR cho “2026-12-27 14h05 Tiệc cư…”…",
         "24 characters of a long name"},
        {"Đám cưới Hồng Nhung", "Tạo album && mã QR cho “Đám cưới Hồng Nhung”…", "a short name whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case has a project with a new id, so the source changes along with the name.
        Album project{.id = Uuid::random(), .name = c.name, .kind = Album::Kind::session("/tmp/p")};
        library.setAlbums({project});
        library.browsing()->setSource(LibrarySource::album(project.id));
        EXPECT_EQ(item->property("text").toString(), QString::fromUtf8(c.title));
    }
}

// Ctrl+Q and the menu item end the event loop that main() runs, with the pending catalog save
// written on the way out.
TEST_F(AppCommandsTest, QuitEndsTheApplicationLoopWithTheCatalogWritten) {
    const std::filesystem::path catalog = folder / "catalog.glintcat.json";
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "the menu item" : "Ctrl+Q");
        // Removes the file of the previous round, so finding it at the end shows that this quit
        // wrote it.
        std::filesystem::remove(catalog);
        // The rounds use different ratings, 3 and then 4, so the second one is a real change too
        // and leaves a save pending.
        app->library().culling()->setRating(fromMenu ? 4 : 3);
        ASSERT_TRUE(app->library().savePending());
        // A quit has an effect only on a running loop. The zero timer holds it back until exec()
        // below handles events.
        QTimer::singleShot(0, app.get(), [&] {
            if (fromMenu) trigger("quit");
            else QTest::keyClick(app->mainWindow(), Qt::Key_Q, Qt::ControlModifier);
        });
        // If the quit does not arrive, the loop would run for good. After ten seconds this timer
        // ends it with code 1, so the test fails instead of hanging. Both the timer and the flag
        // belong to one round, so a timer from the first round cannot end the second.
        bool timedOut = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        // Code 0 is that of an ordinary quit, as against the 1 of the timer.
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(timedOut) << "the quit went nowhere";
        // No save is left pending once the loop has ended, so the write belongs to the quit and
        // does not wait for the app to be destroyed.
        EXPECT_FALSE(app->library().savePending());
        EXPECT_TRUE(std::filesystem::exists(catalog)) << "the catalog is written at quit";
    }
}

TEST_F(AppCommandsTest, TheLanguageMenuMarksTheStoredChoice) {
    // Goes back to no stored choice. The value is removed directly from the defaults, so the
    // change signal is emitted by hand to make the menu read it again.
    UserDefaults::standard().remove(AppLanguage::kChoiceKey);
    Q_EMIT AppLanguage::shared().currentChanged();
    // The mark is part of the item's text, so the text alone shows which choice is in force; the
    // Vietnamese item must be without it.
    EXPECT_EQ(find("language-system")->property("text").toString(), "✓ Theo hệ thống / System");
    EXPECT_EQ(find("language-vi")->property("text").toString(), "Tiếng Việt");
    // Choosing English must both store the choice and move the mark, with no signal sent by the
    // test this time.
    QMetaObject::invokeMethod(find("language-en"), "triggered");
    EXPECT_EQ(AppLanguage::current(), AppLanguage::Choice::En);
    EXPECT_EQ(find("language-en")->property("text").toString(), "✓ English");
    // TearDown removes the choice key but not this one, so it is removed here and does not reach
    // the next test.
    UserDefaults::standard().remove(AppLanguage::kPreferredKey);
}

}  // namespace
}  // namespace velmora
