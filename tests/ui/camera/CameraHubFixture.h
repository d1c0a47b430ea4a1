#pragma once

// A camera hub for the camera view tests, with nothing on USB: its Panasonic remote talks to a
// simulated camera on 127.0.0.2 and runs on a main loop the test drives, so waits of seconds take
// none; PTP/IP links go to simulated cameras on 127.0.0.1.

#include "TestEnvironment.h"
#include "camera/LumixWiFiHarness.h"
#include "camera/LumixWiFiSim.h"
#include "camera/ManualLoop.h"
#include "tethering/CameraController.h"

#include <gtest/gtest.h>

#include <QTest>

namespace velmora::test {

class NoUsbCameras final : public CameraBrowser {
public:
    void start(DeviceHandler, DeviceHandler) override {}
    bool isBrowsing() const override { return false; }
};

class CameraHubFixture {
public:
    CameraHubFixture() {
        wifiCamera.onRequest = [this] { loop.post([] {}); };
        hub.wifi().setHost(wifiCamera.address());
    }
    bool settle(const std::function<bool()>& done) { return settleRemote(loop, hub.wifi(), done); }
    // Connects the remote; the camera reports a shutter speed, an aperture and (unless told not to) an ISO.
    bool connectRemote() {
        wifiCamera.setDescription(LumixWiFiSim::description("DC-S5", "0"));
        wifiCamera.script("mode=accctrl&type=req_acc_g", {"err_unknown"});
        wifiCamera.script("mode=getinfo&type=allmenu",
                          {"<camrply><result>ok</result>"
                           "<item cmd_mode=\"setsetting\" cmd_type=\"shtrspeed\" cmd_value=\"2560/256\"/>"
                           "<item cmd_mode=\"setsetting\" cmd_type=\"shtrspeed\" cmd_value=\"2645/256\"/></camrply>"});
        wifiCamera.script("mode=getinfo&type=lens", {"ok,1024/256,2560/256"});
        wifiCamera.setValue("shtrspeed", "2560/256");
        wifiCamera.setValue("focal", "1024/256");
        if (reportIso) wifiCamera.setValue("iso", "auto");
        hub.connectWiFi(std::nullopt, "panasonic");
        return settle([&] { return hub.wifi().isConnected() && !hub.wifi().settings().empty(); }) &&
               settle([&] { return hub.wifi().transfersInFlight() == 0; });
    }
    static bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
        return QTest::qWaitFor(condition, ms);
    }
    bool logged(const std::string& text) const {
        return std::any_of(hub.log().begin(), hub.log().end(),
                           [&](const auto& line) { return line.text.find(text) != std::string::npos; });
    }
    std::size_t loggedCount(const std::string& text) const {
        return std::size_t(std::count_if(hub.log().begin(), hub.log().end(),
                                         [&](const auto& line) { return line.text.find(text) != std::string::npos; }));
    }

    bool reportIso = true;
    ManualLoop loop;
    LumixWiFiSim wifiCamera;
    std::filesystem::path downloads = freshDirectory("camera-views-downloads");
    CameraController hub{downloads, std::make_unique<NoUsbCameras>(), {&loop, {wifiCamera.port(), wifiCamera.port()}}};
};

}  // namespace velmora::test
