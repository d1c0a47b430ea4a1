#pragma once

// A library over a temporary catalog whose camera hub has nothing on USB: its Panasonic remote
// talks to a simulated camera on 127.0.0.2 and runs on a main loop the test drives, and test
// shots land in a temporary folder. The remote screen's stored layout starts from its defaults.

#include "CameraHubFixture.h"
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "camera/CameraFinderFactory.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/LibraryOptions.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>

#include <cstdlib>

namespace velmora::test {

class CameraRemoteFixture : public testing::Test {
protected:
    static constexpr const char* kStoredKeys[] = {"remoteFullView",      "remoteBands",   "remoteOrientation",
                                                  "monitorTools.remote", "liveViewSharp", "userPresets"};

    void SetUp() override {
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        forgetStoredKeys();
        LibraryOptions options;
        options.trialFolder = folder / "trial";
        options.trialHandOver = std::chrono::milliseconds(10);
        options.remoteHandOver = std::chrono::milliseconds(10);
        library = makeTestLibrary(options);
        auto made = std::make_unique<CameraController>(folder / "downloads", std::make_unique<NoUsbCameras>(),
                                                       WiFiRemoteSetup{&loop, {wifiCamera.port(), wifiCamera.port()}});
        wifiCamera.onRequest = [this] { loop.post([] {}); };
        made->wifi().setHost(wifiCamera.address());
        hub = made.get();
        library->cameraUse()->setCamera(std::move(made));
    }

    void TearDown() override {
        library.reset();
        unsetenv("VELMORA_CATALOG");
        forgetStoredKeys();
    }

    static void forgetStoredKeys() {
        for (const char* key : kStoredKeys) {
            Library::defaults().remove(key);
            UserDefaults::shared().remove(key);
        }
    }

    bool settle(const std::function<bool()>& done) { return settleRemote(loop, hub->wifi(), done); }

    // Connects the remote; the camera reports one setting of each role it has over Wi-Fi, and
    // one the screen rows never show.
    bool connectRemote() {
        wifiCamera.setDescription(LumixWiFiSim::description("DC-S5", "0"));
        wifiCamera.script("mode=accctrl&type=req_acc_g", {"err_unknown"});
        wifiCamera.script("mode=getinfo&type=allmenu",
                          {"<camrply><result>ok</result>"
                           "<item cmd_mode=\"setsetting\" cmd_type=\"shtrspeed\" cmd_value=\"2560/256\"/>"
                           "<item cmd_mode=\"setsetting\" cmd_type=\"shtrspeed\" cmd_value=\"2645/256\"/></camrply>"});
        wifiCamera.script("mode=getinfo&type=lens", {"ok,1024/256,2560/256"});
        const std::pair<const char*, const char*> values[] = {
            {"shtrspeed", "2560/256"},  {"focal", "1024/256"},      {"iso", "auto"},     {"exposure", "0"},
            {"whitebalance", "auto"},   {"focusmode", "afs"},       {"afmode", "1area"}, {"drivemode", "single"},
            {"lightmetering", "multi"}, {"photostyle", "standard"}, {"quality", "fine"},
        };
        for (const auto& [type, value] : values) wifiCamera.setValue(type, value);
        hub->connectWiFi(std::nullopt, "panasonic");
        return settle([&] { return hub->wifi().isConnected() && hub->wifi().settings().size() >= 11; }) &&
               settle([&] { return hub->wifi().transfersInFlight() == 0; });
    }

    // The library as `testLibrary`, then the QML.
    QQuickItem* load(QmlHarness& ui, const QString& qml) {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testCamera"), hub);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testFinders"), &finders);
        return ui.load(qml);
    }

    std::filesystem::path folder;
    ManualLoop loop;
    LumixWiFiSim wifiCamera;
    TestLibrary library;
    CameraController* hub = nullptr;  // the library's
    // The connect card's finder: a loopback network where no camera answers.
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
