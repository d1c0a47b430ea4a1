#include "AnimationClock.h"
#include "ShellTesting.h"
#include "TestLibrary.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "shell/WindowSizes.h"
#include "tethering/CameraController.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace velmora {
namespace {

using test::appOptions;
using test::child;
using test::saveScreenshot;

TEST(WindowSizesTest, MainWindowMinimumFollowsTheLaunchFlags) {
    const struct {
        QStringList arguments;
        QSize minimum;
    } cases[] = {
        {{}, {1280, 760}},
        {{"--window"}, {900, 600}},
        {{"--phone"}, {390, 700}},
        {{"--window", "--phone"}, {390, 700}},
        {{"--windowed", "phone"}, {1280, 760}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mainWindowMinimumSize(c.arguments), c.minimum) << c.arguments.join(' ').toStdString();
}

TEST(VelmoraAppTest, StartShowsTheMainWindowWithTheSharedModels) {
    VelmoraApp app(appOptions({"velmora", "--window"}));
    QSignalSpy startedUp(&app, &VelmoraApp::startedUp);
    ASSERT_TRUE(app.start());
    QQuickWindow* main = app.mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->title(), "Velmora Photo");
    EXPECT_EQ(main->minimumSize(), QSize(900, 600));
    EXPECT_EQ(main->property("library").value<QObject*>(), test::libraryObject(&app.library()));
    EXPECT_EQ(main->property("auth").value<QObject*>(), &app.auth());
    ASSERT_NE(child(main, "homeView"), nullptr) << "the library starts on the home screen";
    ASSERT_NE(app.library().cameraUse()->camera(), nullptr) << "the application makes the camera hub";
    EXPECT_TRUE(app.library().cameraUse()->camera()->isBrowsing());
    QQuickItem* chip = child(main, "cameraChip");
    ASSERT_NE(chip, nullptr);
    QObject* status = chip->property("camera").value<QObject*>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->property("camera").value<QObject*>(), app.library().cameraUse()->camera())
        << "the home screen reads the hub's state";
    EXPECT_FALSE(chip->property("connected").toBool());

    ASSERT_TRUE(startedUp.wait(30000));
    EXPECT_TRUE(app.start());  // a second start neither makes another window nor runs start-up again
    test::settleWindow(main);  // a second start-up would have been queued by now
    EXPECT_EQ(app.mainWindow(), main);
    EXPECT_EQ(startedUp.count(), 1);
    saveScreenshot(main, "shell-main-window");
}

// The first shortcut a photographer presses after launch works: the main window is made active as it
// shows, so the key goes to it, and not only once a click has activated it. The key goes where the
// system sends it, to the active window (under a bare X server nothing else activates one).
TEST(VelmoraAppTest, TheFirstShortcutAfterLaunchOpensSettings) {
    VelmoraApp app(appOptions({"velmora", "--window"}));
    QSignalSpy startedUp(&app, &VelmoraApp::startedUp);
    ASSERT_TRUE(app.start());
    QQuickWindow* main = app.mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(startedUp.wait(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == main; }, 10000))
        << "the main window is active without a click";
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.settingsWindow() && app.settingsWindow()->isVisible(); }, 10000))
        << "Ctrl+, as the first key opens the settings window";
}

TEST(VelmoraAppTest, ClientAndSettingsWindowsOpenOnceAndShareTheModels) {
    VelmoraApp app(appOptions());
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.clientWindow(), nullptr);

    QQuickWindow* client = app.showClientWindow();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->title(), "Màn hình khách");
    EXPECT_EQ(client->size(), kClientWindowSize);
    EXPECT_EQ(client->property("library").value<QObject*>(), test::libraryObject(&app.library()));
    client->close();
    EXPECT_FALSE(client->isVisible());
    EXPECT_EQ(app.showClientWindow(), client);  // brought forward, not made anew
    EXPECT_TRUE(client->isVisible());
    saveScreenshot(client, "shell-client-window");

    QQuickWindow* settings = app.showSettingsWindow();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->property("auth").value<QObject*>(), &app.auth());
    EXPECT_EQ(app.showSettingsWindow(), settings);
    saveScreenshot(settings, "shell-settings-window");
}

}  // namespace
}  // namespace velmora
