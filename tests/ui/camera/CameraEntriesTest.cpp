/*
 * Drives the camera screens through a real QML scene and the library behind it: the connect
 * banner, the live view card and button, the Wi-Fi settings section, the monitor tools panel and
 * the community LUT browser. Tests load a QML snippet, click or change the hub's state, let the
 * scene settle, then compare what the items show with what CameraUse, the hub or MonitorEngine
 * holds. One test works on MonitorLUTChoices without any scene. Order matters throughout:
 * connecting, opening the remote and taking baselines come before the step under test, since later
 * checks compare against that state.
 */
#include "camera/CameraBannerState.h"
#include "camera/CameraRemoteState.h"
#include "camera/MonitorEngine.h"
#include "camera/MonitorLUTChoices.h"
#include "library/CameraUse.h"

#include "CameraFrames.h"
#include "CameraRemoteFixture.h"
#include "TestService.h"
#include "library/Desktop.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Screens.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace velmora::ui {
namespace {

using namespace std::chrono_literals;

// Adds nothing to the fixture; the derived name groups these tests in a suite of their own, while
// hub, library, folder and connectRemote() come from the base.
class CameraEntriesTest : public test::CameraRemoteFixture {};

// Connect at 0, disconnect at 5, reconnect at 8 of a 10-unit hide: up at 0, down at 5, up again
// from 8 to 18. A second loop times the banner, so the remote's own waits do not move its clock.
TEST_F(CameraEntriesTest, TheBannerFollowsConnectDisconnectAndReconnect) {
    // Declared before the harness, so it is destroyed after it: the banner inside the scene holds
    // a pointer to this loop.
    test::ManualLoop clock;
    test::QmlHarness ui({900, 200});
    load(ui, QStringLiteral(R"(
        import Velmora.Camera
        Item { CameraBanner { objectName: "banner"; cameraUse: testLibrary.cameraUse; hideAfter: 200 } }
    )"));
    auto* banner = ui.item("banner")->property("bannerState").value<CameraBannerState*>();
    // Set before the first connect, so the hide count starts on the manual clock and moves only
    // with advance().
    banner->setLoop(&clock);
    EXPECT_FALSE(banner->shown());

    ASSERT_TRUE(connectRemote());
    EXPECT_TRUE(banner->shown());
    ui.settle();
    EXPECT_TRUE(ui.item("cameraBannerCard")->isVisible());
    EXPECT_EQ(ui.property("cameraBannerName", "text").toString(), QStringLiteral("Máy ảnh")) << "no USB name";
    ui.screenshot("camera-banner");

    // One unit of the timeline above is 20 ms here: hideAfter 200 is the 10-unit hide, the drop
    // falls at 100 ms, the reconnect at 160, and the banner is due to go at 360.
    clock.advance(100ms);
    hub->wifi().disconnect();
    ASSERT_TRUE(settle([&] { return !hub->wifi().isConnected(); }));
    EXPECT_FALSE(banner->shown()) << "down at once";
    clock.advance(60ms);
    ASSERT_TRUE(connectRemote());
    EXPECT_TRUE(banner->shown());
    clock.advance(40ms);  // 200 after the first connect
    EXPECT_TRUE(banner->shown()) << "the reconnect restarted the count";
    // 160 + 40 - 0 has brought the clock to 200; this step takes it to 359, the last millisecond
    // at which the banner must still be up, and the next one reaches 360.
    clock.advance(159ms);
    EXPECT_TRUE(banner->shown());
    clock.advance(1ms);
    EXPECT_FALSE(banner->shown());

    // Hidden while the remote is open; the flag stays and it shows again when the remote closes.
    hub->wifi().disconnect();
    ASSERT_TRUE(settle([&] { return !hub->wifi().isConnected(); }));
    // Opened before the reconnect, so the banner's flag goes up while the remote already covers
    // it. The clock stands still from here on, so a timeout cannot be what hides the item.
    library->cameraUse()->openLiveView({});
    ASSERT_TRUE(connectRemote());
    ui.settle();
    // shown() is the state's flag and isVisible() is the item's own; the pair differs here because
    // an open remote hides the item without clearing the flag.
    EXPECT_TRUE(banner->shown());
    EXPECT_FALSE(ui.item("banner")->isVisible());
    library->cameraUse()->closeCameraRemote();
    ui.settle();
    EXPECT_TRUE(ui.item("banner")->isVisible());
    ui.click(ui.item("cameraBannerLiveView"));
    EXPECT_TRUE(library->cameraUse()->cameraRemote());
    // Opening the live view from the banner itself does clear the flag, unlike the remote opened
    // by other means above.
    EXPECT_FALSE(banner->shown());
}

// Walks the card through its states in order: off without a frame, a problem, on without a frame,
// and a frame. No camera is connected, which is why the button starts disabled.
TEST_F(CameraEntriesTest, TheLiveViewCardShowsTheNoteASpinnerOrTheProblem) {
    test::QmlHarness ui({360, 520});
    load(ui, QStringLiteral(R"(
        import Velmora.Camera
        Rectangle {
            color: "#1c1c1e"
            LiveViewCard { x: 10; y: 10; width: 320; cameraUse: testLibrary.cameraUse; camera: testCamera }
        })"));
    const auto note = [&] { return ui.property("liveViewCardNote", "text").toString(); };
    EXPECT_FALSE(ui.item("liveViewCardPicture")->isVisible()) << "off with no frame: no picture";
    EXPECT_EQ(note(), QStringLiteral("Xem khung hình của máy ảnh ngay trên app."));
    EXPECT_FALSE(ui.item("liveViewButton")->isEnabled()) << "nothing to show live";

    hub->liveView().setProblem(std::optional<QString>(QStringLiteral("Máy ảnh không gửi hình.")));
    ui.settle();
    EXPECT_EQ(note(), QStringLiteral("Máy ảnh không gửi hình.")) << "a problem replaces the note";
    // Cleared before switching on, so that the empty note checked next is not tangled up with a
    // leftover problem.
    hub->liveView().setProblem(std::optional<QString>());

    hub->liveView().setOn(true);
    ui.settle();
    EXPECT_TRUE(ui.item("liveViewCardPicture")->isVisible());
    EXPECT_TRUE(ui.item("liveViewSpinner")->isVisible()) << "on with no frame: a spinner";
    EXPECT_EQ(note(), QString());
    QQuickItem* picture = ui.item("liveViewCardPicture");
    // Measured before any frame arrives, so the 3:2 shape comes from the card and not from a
    // picture. The 600 by 400 frame sent later has the same ratio.
    EXPECT_NEAR(picture->width() / picture->height(), 1.5, 0.01);
    ui.screenshot("live-view-card-waiting");

    ASSERT_TRUE(test::showFrame(hub->liveView(), test::solid(600, 400, Qt::red)));
    ui.settle();
    EXPECT_FALSE(ui.item("liveViewSpinner")->isVisible());
    EXPECT_TRUE(ui.item("liveViewFrame")->isVisible());
    ui.click(picture);
    EXPECT_TRUE(library->cameraUse()->cameraRemote()) << "the picture opens the remote";
    EXPECT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial) << "no session receives shots";
}

TEST_F(CameraEntriesTest, TheSettingsSectionAndTheRemoteEachWatchOnceWhileShown) {
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    // Taken with the remote already open, so its own watching is part of the baseline and the
    // section's share shows as a difference of exactly one.
    const int watchers = hub->wifi().settingsWatchers();
    test::QmlHarness ui({1200, 800});
    load(ui, QStringLiteral(R"(
        import Velmora.Camera
        Item {
            property bool shown: false
            Loader {
                active: parent.shown
                width: 320
                sourceComponent: WiFiSettingsSection { camera: testCamera }
            }
        })"));
    // Two rounds expose a watcher that is not given back: one left over from the first round would
    // make the second read watchers + 2. Clearing "shown" makes the Loader destroy the section,
    // which is when it has to let go.
    for (int round = 0; round < 2; ++round) {
        ui.root()->setProperty("shown", true);
        ui.settle();
        EXPECT_EQ(hub->wifi().settingsWatchers(), watchers + 1);
        ui.root()->setProperty("shown", false);
        ui.settle();
    }
    EXPECT_EQ(hub->wifi().settingsWatchers(), watchers) << "back to its start after two showings";

    ui.root()->setProperty("shown", true);
    ui.settle();
    EXPECT_FALSE(ui.item("wifiSettingsReading")->isVisible());
    ASSERT_NE(ui.item("wifiSettingRow_shtrspeed"), nullptr);
    ui.screenshot("wifi-settings-section");
    ui.click(ui.item("wifiSettingValue_shtrspeed"));
    QObject* current = ui.object("wifiOption_shtrspeed_0");
    QObject* other = ui.object("wifiOption_shtrspeed_1");
    // Stops the test before the null pointers would be dereferenced if the click did not bring up
    // the options.
    ASSERT_TRUE(current && other);
    EXPECT_TRUE(current->property("current").toBool());
    EXPECT_FALSE(other->property("current").toBool()) << "the check mark is only on the current value";
}

// The tools panel of an open remote: each switch writes one field once; an imported cube
// becomes the engine's LUT at once.
class AnsweringDesktop final : public Desktop {
public:
    // Set by the test before the click that asks for files; until then the dialog answers with an
    // empty choice.
    Chosen answer;
    // Calls done before returning, so the chosen files are handed over within the click itself,
    // with no dialog to wait for.
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override { done(answer); }
    void reveal(const std::filesystem::path&) override {}
};

TEST_F(CameraEntriesTest, TheToolsPanelWritesOneFieldOnceAndSelectsAnImportedLut) {
    ASSERT_TRUE(connectRemote());  // without a camera the connect card lies over the panel
    library->cameraUse()->openLiveView({});
    // The test keeps its own reference, because the answer is filled in later, after the library
    // has been given the desktop.
    auto desktop = std::make_shared<AnsweringDesktop>();
    library->setDesktop(desktop);
    test::QmlHarness ui({1200, 800});
    load(ui, QStringLiteral(R"(
        import Velmora.Camera
        CameraRemoteView {
            cameraUse: testLibrary.cameraUse; catalog: testLibrary.catalog; browsing: testLibrary.browsing
            rendering: testLibrary.rendering; navigation: testLibrary.navigation; presetUse: testLibrary.presetUse
            selectionState: testLibrary.selectionState; editing: testLibrary.editing; finders: testFinders
        }
    )"));
    ui.click(ui.item("toolsButton"));
    ASSERT_NE(ui.item("monitorToolsPanel"), nullptr);
    EXPECT_EQ(ui.item("monitorToolsPanel")->width(), 340);
    MonitorEngine* engine = ui.item("cameraRemoteView")->property("remote").value<CameraRemoteState*>()->monitor();
    // Attached before the click, so its count covers the zebra switch from the start.
    QSignalSpy toolsChanged(engine, &MonitorEngine::toolsChanged);

    ui.click(ui.item("tool_zebra"));
    EXPECT_TRUE(engine->tools().zebra);
    EXPECT_EQ(toolsChanged.count(), 1) << "one change, stored once";
    ASSERT_TRUE(ui.item("zebraReadout")->isVisible());
    EXPECT_EQ(ui.property("zebraReadout", "text").toString(), QStringLiteral("95 %"));
    // The switch must also reach the stored defaults. The fallback is false, so a missing key
    // fails the check as well.
    EXPECT_EQ(Library::defaults().json("monitorTools.remote")->value("zebra", false), true);

    const auto cube = folder / "Warm.cube";
    // Size 2 needs 2 x 2 x 2 = 8 rows, with red changing fastest; each row equals its own grid
    // corner, so the cube leaves colours unchanged. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before the import reads it.
    std::ofstream(cube) << "TITLE \"Warm\"\nLUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    // The second path is no cube and is not created on disk; the import still has to deliver the
    // LUT from the first.
    desktop->answer = std::vector{cube, folder / "notes.txt"};
    ui.click(ui.item("lutImport"));
    ASSERT_FALSE(library->presetUse()->presets().empty());
    const auto lut = library->presetUse()->presets().back().settings.basic.extra.lut;
    ASSERT_TRUE(lut);
    // The preset is expected as soon as the click returns, but the engine may take up the LUT
    // later, so this one is waited for.
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return engine->tools().lut == lut->id; }, 20000));
    ui.settle();
    // The row's object name is built from the LUT's id, not its title "Warm".
    EXPECT_EQ(ui.item("lut_" + QString::fromStdString(lut->id))->property("current").toBool(), true);
    EXPECT_FALSE(ui.item("lutNone")->property("current").toBool());
    ui.screenshot("camera-remote-tools");

    // One reset has to clear both kinds of choice made above, the imported LUT and the zebra
    // switch.
    ui.click(ui.item("toolsReset"));
    EXPECT_FALSE(engine->tools().lut);
    EXPECT_FALSE(engine->tools().zebra);
    ui.click(ui.item("toolsClose"));
    EXPECT_FALSE(ui.item("cameraRemoteView")->property("remote").value<CameraRemoteState*>()->showTools());
}

// Another read of the choices that overtakes the import's own (a presets change in between) still
// names the imported LUT: it shows the new LUT just as well.
TEST_F(CameraEntriesTest, AnImportedLutIsNamedEvenWhenAnotherReadOvertakesTheImportsOwn) {
    MonitorLUTChoices luts;
    luts.setPresetUse(library->presetUse());
    QSignalSpy imported(&luts, &MonitorLUTChoices::imported);
    const auto cube = folder / "Dusk.cube";
    std::ofstream(cube) << "TITLE \"Dusk\"\nLUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    luts.importFiles({cube});
    // Emitted by hand before control returns to the event loop, so the other read is asked for
    // while the import's result is still outstanding.
    Q_EMIT library->presetUse()->presetsChanged();
    // QSignalSpy::wait() counts only signals that arrive while it runs, so the announcement must
    // come from the event loop and not from inside importFiles().
    ASSERT_TRUE(imported.wait(20000));
    const auto lut = library->presetUse()->presets().back().settings.basic.extra.lut;
    ASSERT_TRUE(lut);
    EXPECT_EQ(imported.front().front().toString(), QString::fromStdString(lut->id));
    // Two reads may both find the new LUT, yet it is announced once.
    EXPECT_EQ(imported.count(), 1);
}

// "Cộng đồng" opens the community browser on its LUTs; closing it selects the first LUT that was
// not on offer when it opened, and a visit that brings none leaves the choice alone.
TEST_F(CameraEntriesTest, TheCommunityBrowserSelectsTheLutItBrought) {
    // Declared first, so it stays in force until the scene and everything else local to the test
    // is gone.
    test::ScopedEnvironment offline("VELMORA_API", "http://127.0.0.1:1");  // nothing answers
    ASSERT_TRUE(connectRemote());
    library->cameraUse()->openLiveView({});
    test::QmlHarness ui({1200, 800});
    load(ui, QStringLiteral(R"(
        import Velmora.Camera
        CameraRemoteView {
            cameraUse: testLibrary.cameraUse; catalog: testLibrary.catalog; browsing: testLibrary.browsing
            rendering: testLibrary.rendering; navigation: testLibrary.navigation; presetUse: testLibrary.presetUse
            selectionState: testLibrary.selectionState; editing: testLibrary.editing; finders: testFinders
        }
    )"));
    ui.click(ui.item("toolsButton"));
    MonitorEngine* engine = ui.item("cameraRemoteView")->property("remote").value<CameraRemoteState*>()->monitor();
    QObject* host = ui.object("communitySheetHost");
    ASSERT_NE(host, nullptr);
    // One full visit: open the browser, run what happens meanwhile, close it and check that the
    // sheet is gone. The choice of LUT is left to the caller to check, since it depends on what
    // the visit brought.
    const auto visit = [&](const std::function<void()>& meanwhile) {
        ui.click(ui.item("lutCommunity"));
        EXPECT_TRUE(host->property("opened").toBool() || host->property("visible").toBool());
        EXPECT_EQ(host->property("identity").toString(), QStringLiteral("browse-lut")) << "on the LUT listing";
        ASSERT_NE(ui.object("communitySheet"), nullptr);
        meanwhile();
        // Visits that press Escape have already asked for closing, so the host must also accept
        // this second request.
        QMetaObject::invokeMethod(host, "close");
        ui.settle();
        EXPECT_EQ(host->property("sheet").value<QObject*>(), nullptr) << "the sheet goes when closed";
    };

    visit([&] {
        ui.screenshot("camera-remote-community");
        ui.key(Qt::Key_Escape);
        EXPECT_TRUE(library->cameraUse()->cameraRemote()) << "Escape closes the browser, not the remote";
    });
    ui.settle();
    EXPECT_FALSE(engine->tools().lut) << "nothing brought, nothing chosen";

    const auto cube = folder / "Teal.cube";
    std::ofstream(cube) << "TITLE \"Teal\"\nLUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    // Importing while the browser is open stands in for a download: the LUT was not on offer at
    // opening, so closing should select it.
    visit([&] { library->presetUse()->importPresets({cube}); });
    ASSERT_FALSE(library->presetUse()->presets().empty());
    const auto lut = library->presetUse()->presets().back().settings.basic.extra.lut;
    ASSERT_TRUE(lut);
    EXPECT_TRUE(test::CameraHubFixture::waitFor([&] { return engine->tools().lut == lut->id; }, 20000));

    // setTools() takes the whole value, so the current tools are copied and only the LUT is
    // cleared. The preset itself stays in the library and is therefore on offer when the next
    // visit opens; were it still selected, a wrong second selection would go unnoticed.
    engine->setTools([&] {
        auto tools = engine->tools();
        tools.lut.reset();
        return tools;
    }());
    visit([&] {
        ui.screenshot("camera-remote-community");
        ui.key(Qt::Key_Escape);
        EXPECT_TRUE(library->cameraUse()->cameraRemote()) << "Escape closes the browser, not the remote";
    });
    ui.settle();
    EXPECT_FALSE(engine->tools().lut) << "the LUT brought last time is not new any more";
}

// The live view button with its own on-create action: a session made of this visit's test shots
// runs it instead of the session wizard; without one the wizard opens.
TEST_F(CameraEntriesTest, TheLiveViewButtonsOwnCreateActionReplacesTheWizard) {
    ASSERT_TRUE(connectRemote());
    library->navigation()->setScreen(Screen::Home);
    test::QmlHarness ui({360, 200});
    load(ui, QStringLiteral(R"(
        import Velmora.Camera
        Item {
            property int created: 0
            property alias replaces: button.replacesWizard
            LiveViewButton {
                id: button
                width: 320
                cameraUse: testLibrary.cameraUse
                camera: testCamera
                replacesWizard: true
                onCreate: parent.created += 1
            }
        })"));
    // The order matters because the counter carries over: the first round raises "created" to 1,
    // and the second proves that it stays 1 when the wizard opens instead.
    for (const bool replaces : {true, false}) {
        SCOPED_TRACE(replaces ? "with its own action" : "without");
        ui.root()->setProperty("replaces", replaces);
        ASSERT_TRUE(ui.item("liveViewButton")->isEnabled()) << "the Wi-Fi remote is connected";
        ui.click(ui.item("liveViewButton"));
        ASSERT_TRUE(library->cameraUse()->cameraRemote());
        ASSERT_EQ(library->cameraUse()->remoteUse(), CameraUse::RemoteUse::Trial);
        // The shot is written into the trial's own folder before its arrival is reported, so the
        // session has a real file to be made from.
        const auto shot = library->cameraUse()->trial().folder() / "P1000002.JPG";
        test::writeJpegFile(shot, test::solid(300, 200, Qt::blue));
        library->cameraUse()->cameraFileArrived(shot);
        library->cameraUse()->createSessionFromTrial();
        EXPECT_FALSE(library->cameraUse()->cameraRemote());
        // Each round waits for its own outcome. In the second, "created" is already 1, so waiting
        // on it would end at once and prove nothing about the wizard.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return replaces ? ui.root()->property("created").toInt() == 1 : library->cameraUse()->sessionWizard();
            },
            5000));
        EXPECT_EQ(ui.root()->property("created").toInt(), 1) << "runs once, and only for the button that asked";
        EXPECT_EQ(library->cameraUse()->sessionWizard(), !replaces);
        // Puts things back for the next round: wizard closed, trial shots dealt with, and the use
        // set to Control, so the Trial expected after the next click has to come from that click.
        library->cameraUse()->setSessionWizard(false);
        library->cameraUse()->keepTrialShots();
        library->cameraUse()->beginCameraUse(CameraUse::RemoteUse::Control);
    }
}

}  // namespace
}  // namespace velmora::ui
