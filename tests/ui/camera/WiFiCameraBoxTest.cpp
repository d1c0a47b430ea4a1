/*
 * Drives the Wi-Fi camera box in a QML window while simulated cameras answer on loopback
 * addresses, and checks when it scans, what it lists and when it connects. A test that scans sets
 * probePort from a simulator, then calls load(), which swaps the box's connect step for a recorder
 * before showing it. The finder factory reads probePort when it makes a finder, so the port has to
 * be set before the first scan. The tests then compare the recorded calls with what the hub and
 * the QML items show.
 */
#include "camera/CameraFinderFactory.h"
#include "camera/WiFiCameraBoxState.h"

#include "CameraHubFixture.h"
#include "QmlHarness.h"
#include "util/UserDefaults.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

NetInterface wlan(std::string address) { return {"wlan0", std::move(address), true, false}; }

// The Wi-Fi camera box over the real hub, with a finder that knows only a loopback network: it
// scans 127.0.0.0/24 for the port of the simulated cameras the test starts.
class WiFiCameraBoxTest : public testing::Test {
protected:
    struct Call {
        std::optional<std::string> host, brand;
        std::uint16_t port;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void SetUp() override { camera.hub.setWiFiBrand("canon"); }
    // UserDefaults::shared() outlives the fixture, so a brand or host left here would reach the
    // next test.
    void TearDown() override {
        for (const char* key : {"wifiBrand", "ptpipHost"}) UserDefaults::shared().remove(key);
    }

    // The context properties have to exist before the QML is loaded, since its bindings name them.
    // The box starts hidden: showing it is what lets auto-find scan, and by then setConnect has
    // put the recorder in place, so a found camera ends up in calls.
    WiFiCameraBoxState* load(test::QmlHarness& ui, bool autoFind) {
        ui.engine().rootContext()->setContextProperty("testCamera", &camera.hub);
        ui.engine().rootContext()->setContextProperty("testFinders", &finders);
        ui.load(QStringLiteral(R"(
            import Velmora.Camera
            Rectangle {
                color: "#1c1c1e"
                WiFiCameraBox {
                    x: 20; y: 20; width: 420; visible: false
                    camera: testCamera; finders: testFinders; autoFind: %1
                }
            })")
                    .arg(autoFind ? "true" : "false"));
        auto* state = ui.item("wifiCameraBox")->property("state").value<WiFiCameraBoxState*>();
        state->setConnect([this](auto host, auto brand, std::uint16_t port) { calls.push_back({host, brand, port}); });
        ui.item("wifiCameraBox")->setVisible(true);
        return state;
    }
    // Returns at once for a finder that is idle, so call it after the scan has started; without a
    // finder it keeps waiting and gives false after 60 s.
    bool scanned(WiFiCameraBoxState& box) {
        return QTest::qWaitFor([&] { return box.finder() && !box.finder()->scanning(); }, 60000);
    }

    test::CameraHubFixture camera;
    std::uint16_t probePort = 0;
    CameraFinderFactory finders{[this](MainLoop& loop) {
        return std::make_unique<CameraFinder>(
            loop, [] { return std::optional(std::vector{wlan("127.0.0.10")}); },
            CameraProbeSettings{probePort, probePort, std::chrono::milliseconds(300), std::chrono::milliseconds(500)});
    }};
    std::vector<Call> calls;
};

TEST_F(WiFiCameraBoxTest, AutoFindConnectsToTheOneCameraFoundOncePerShowing) {
    test::LumixWiFiSim found{"127.0.0.37"};
    probePort = found.port();
    test::QmlHarness ui({460, 420});
    WiFiCameraBoxState* box = load(ui, true);
    ASSERT_TRUE(box->finder() && box->finder()->scanning()) << "shown with auto-find: it scans";
    ASSERT_TRUE(scanned(*box));
    ui.settle();
    // The recorded call names neither host nor brand; the address that was found is checked on the
    // hub in the next line.
    EXPECT_EQ(calls, (std::vector<Call>{{std::nullopt, std::nullopt, 15740}}));
    EXPECT_EQ(camera.hub.ptpipHost(), "127.0.0.37");
    EXPECT_TRUE(ui.item("found_127.0.0.37")->isVisible());
    EXPECT_EQ(ui.property("brand_canon", "current").toBool(), true);
    ui.screenshot("camera-wifi-box-found");

    ui.click(ui.item("wifiScan"));
    ASSERT_TRUE(scanned(*box));
    EXPECT_EQ(calls.size(), 1u) << "a second scan never connects by itself";
    // One finder serves both scans; a second one would raise this count.
    EXPECT_EQ(finders.made(), 1);
}

TEST_F(WiFiCameraBoxTest, TwoCamerasAreListedAndNoneIsConnected) {
    test::LumixWiFiSim first{"127.0.0.41"};
    // The finder probes one port, so both simulators share it and differ in address.
    test::LumixWiFiSim second{"127.0.0.42", first.port()};
    probePort = first.port();
    test::QmlHarness ui({460, 480});
    WiFiCameraBoxState* box = load(ui, true);
    ASSERT_TRUE(scanned(*box));
    ui.settle();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui.item("found_127.0.0.41")->isVisible());
    EXPECT_TRUE(ui.item("found_127.0.0.42")->isVisible());
    ui.click(ui.item("found_127.0.0.42"));
    EXPECT_EQ(calls.size(), 1u) << "the user picks one";
    EXPECT_EQ(camera.hub.ptpipHost(), "127.0.0.42");
}

TEST_F(WiFiCameraBoxTest, NotFoundShowsOnlyAfterTheFirstScanAndSpacesDisableConnect) {
    {
        test::LumixWiFiSim gone{"127.0.0.43"};
        probePort = gone.port();  // nothing listens there once it is gone
    }
    test::QmlHarness ui({460, 420});
    WiFiCameraBoxState* box = load(ui, false);
    ui.settle();
    EXPECT_FALSE(box->scanning()) << "no auto-find: no scan";
    EXPECT_FALSE(ui.item("wifiNotFound")->isVisible()) << "before the first scan has ended";
    ui.click(ui.item("wifiScan"));
    ASSERT_TRUE(scanned(*box));
    ui.settle();
    EXPECT_TRUE(ui.item("wifiNotFound")->isVisible());

    QQuickItem* address = ui.item("wifiAddress");
    address->forceActiveFocus();
    // Ctrl+A selects what the field holds, so the typed spaces replace it. Blank text disables the
    // button, yet Return still makes the call, with no host in it.
    ui.key(Qt::Key_A, Qt::ControlModifier);
    ui.type("   ");
    ui.settle();
    EXPECT_FALSE(ui.item("wifiConnect")->isEnabled());
    ui.key(Qt::Key_Return);
    EXPECT_EQ(calls, (std::vector<Call>{{std::nullopt, std::nullopt, 15740}})) << "Return still connects";
    ui.screenshot("camera-wifi-box-not-found");
}

TEST_F(WiFiCameraBoxTest, NoAutomaticScanWhileTheRemoteConnects) {
    camera.hub.setWiFiBrand("panasonic");
    camera.hub.wifi().connect();  // left connecting: the test does not run the hub's loop
    ASSERT_EQ(camera.hub.wifi().state().kind, LumixWiFi::State::Kind::connecting);
    test::QmlHarness ui({460, 420});
    WiFiCameraBoxState* box = load(ui, true);
    EXPECT_FALSE(box->scanning());
    EXPECT_FALSE(box->showsPicker()) << "no brand change while a link is made";
    EXPECT_EQ(box->headerAction(), WiFiCameraBoxState::HeaderAction::CancelRemote);
    const QStringList brands = {"LUMIX", "Canon", "Nikon", "Fujifilm", "Sony"};
    // value(row) gives an empty string past the end of the list, so an extra row fails the
    // comparison; the row count below catches a missing one.
    for (int row = 0; row < box->brands()->rowCount(); ++row)
        EXPECT_EQ(box->brands()->index(row).data(WiFiBrandModel::LabelRole).toString(), brands.value(row));
    EXPECT_EQ(box->brands()->rowCount(), 5);
    ui.settle();
    ui.screenshot("camera-wifi-box-connecting");
    // Runs the CancelRemote action checked above, which takes the link from connecting to off.
    box->runHeaderAction();
    EXPECT_EQ(camera.hub.wifi().state().kind, LumixWiFi::State::Kind::off);
}

}  // namespace
}  // namespace velmora::ui
