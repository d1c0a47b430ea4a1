#pragma once

// The session panel's camera tab sections over the real camera hub: a PTP/IP session with a
// simulated camera on 127.0.0.1 (of standard PTP only, or recognised as a maker's), the Panasonic
// remote on a simulated camera at 127.0.0.2, and a finder whose loopback network holds no camera.

#include "CameraHubFixture.h"
#include "QmlHarness.h"
#include "camera/CameraFinderFactory.h"
#include "camera/PtpipCameraSim.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace velmora::test {

inline constexpr std::uint16_t kInitiateCapture = 0x100E;

class CameraTabFixture : public testing::Test, protected test::CameraHubFixture {
protected:
    void SetUp() override { UserDefaults::shared().remove("timerSeconds"); }
    void TearDown() override {
        if (hub.ptpipState().kind != PTPIPState::Kind::off) {
            hub.closePTPIP();
            waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::off; });
        }
        UserDefaults::shared().remove("timerSeconds");
    }

    // A camera of standard PTP only, reporting the exposure, white balance and battery.
    void describeStandardCamera() {
        ptpCamera.vendorExtensionID = 0x00000006;
        ptpCamera.manufacturer = "Simcam";
        ptpCamera.model = "S 1";
        ptpCamera.cameraName = "Simcam S 1";
        ptpCamera.setProperty(0x500D, {0x0004, 40, {40, 80, 160}});     // 1/250 s in tenths of a millisecond
        ptpCamera.setProperty(0x5007, {0x0004, 280, {180, 280, 400}});  // f/2.8
        ptpCamera.setProperty(0x500F, {0x0004, 100, {100, 200, 400}});
        ptpCamera.setProperty(0x5010, {0x0003, 333, {}});  // +1/3 stop in thousandths
        ptpCamera.setProperty(0x5005, {0x0004, 2, {1, 2, 4}});
        ptpCamera.setProperty(0x5001, {0x0002, 80, {}});
    }
    bool openSession() {
        hub.connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
        return waitFor([&] { return hub.sessionOpen() && hub.properties().size() == 6; });
    }
    QQuickItem* load(QmlHarness& ui, const char* qml) {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testCamera"), &hub);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testFinders"), &finders);
        QQuickItem* root = ui.load(QString::fromLatin1(qml));
        ui.settle();
        return root;
    }
    static QString text(QmlHarness& ui, const char* name) {
        return ui.property(QString::fromLatin1(name), "text").toString();
    }
    static bool shown(QmlHarness& ui, const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); }
    std::size_t captures() const {
        std::size_t count = 0;
        for (const auto& request : ptpCamera.requests()) count += request.code == kInitiateCapture;
        return count;
    }

    PtpipCameraSim ptpCamera;
    // The Wi-Fi box's finder: a loopback network where no camera answers.
    ui::CameraFinderFactory finders{[](MainLoop& finderLoop) {
        return std::make_unique<CameraFinder>(
            finderLoop,
            [] {
                return std::optional(std::vector<NetInterface>{{"lo-test", "127.0.0.10", true, false}});
            },
            CameraProbeSettings{9, 9, std::chrono::milliseconds(200), std::chrono::milliseconds(200)});
    }};
};

}  // namespace velmora::test
