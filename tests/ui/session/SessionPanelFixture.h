/*
 * Builds the surroundings of a session panel and takes them apart in a fixed order. SetUp() points
 * the catalog into a folder of the test's own, makes the LiveShare, hands it with the loop to the
 * library and gives the library its camera controller, which stays reachable through hub. Tests
 * then add projects, choose the active or browsed one and open a session, while loadPanel() binds
 * the panel to that same library, so changes on either side show on the other. TearDown() ends the
 * camera session first, then drops the library and after it the LiveShare it points to.
 */
#pragma once

// The session panel against a real library (a catalog and project folders of the test's own) and
// a real camera hub: nothing on USB, its Panasonic remote on a simulated camera at 127.0.0.2 and
// PTP/IP sessions with a simulated camera on 127.0.0.1.

#include "CameraHubFixture.h"
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "camera/PtpipCameraSim.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/LibraryOptions.h"
#include "library/PhotoCatalog.h"
#include "tethering/CameraController.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdlib>
#include <memory>

namespace velmora::test {

// Does not derive from CameraHubFixture, unlike CameraTabFixture: the hub here belongs to the
// library, and only the static waitFor() is borrowed.
class SessionPanelFixture : public testing::Test {
protected:
    // Settings kept outside the test's folder. They are removed before and after each test, so
    // that a folded section or a hidden guide does not carry over.
    static constexpr const char* kStoredKeys[] = {"importSettings", "clientWindow", "sessionGuideHidden",
                                                  "advanced.sessionPanel.session", "advanced.sessionPanel.camera"};

    void SetUp() override {
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        // Set before the library is made, so that a catalog path taken from the environment leads
        // into the test's folder. The last argument replaces a value that is already set.
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        forgetStoredKeys();
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        LibraryOptions options;
        options.loop = &loop;
        // A plain pointer: the engine has to exist before the library and outlive it.
        options.liveShare = engine.get();
        options.trialFolder = folder / "trial";
        library = makeTestLibrary(options);
        auto made = std::make_unique<CameraController>(folder / "downloads", std::make_unique<NoUsbCameras>(),
                                                       WiFiRemoteSetup{&loop, {wifiCamera.port(), wifiCamera.port()}});
        // The task does nothing itself; it only puts something into the loop whenever the
        // simulated remote receives a request.
        wifiCamera.onRequest = [this] { loop.post([] {}); };
        made->wifi().setHost(wifiCamera.address());
        // The pointer is taken before the move below hands the controller to the library. From
        // then on the library owns it, and hub is valid only as long as the library lives.
        hub = made.get();
        library->cameraUse()->setCamera(std::move(made));
        // Read, changed and written back whole, so that only the root folder differs from the
        // library's own settings.
        ImportSettings settings = library->importer()->importSettings();
        settings.rootFolder = (folder / "Projects").string();
        library->importer()->setImportSettings(settings);
    }

    void TearDown() override {
        // hub is still null if SetUp() stopped early. An open session is closed and awaited here
        // because the controller goes away with the library.
        if (hub && hub->ptpipState().kind != PTPIPState::Kind::off) {
            hub->closePTPIP();
            CameraHubFixture::waitFor([&] { return hub->ptpipState().kind == PTPIPState::Kind::off; });
        }
        // The library goes first, as it was given a plain pointer to the engine. After this line
        // hub points to nothing usable.
        library.reset();
        engine.reset();
        unsetenv("VELMORA_CATALOG");
        forgetStoredKeys();
    }

    static void forgetStoredKeys() {
        for (const char* key : kStoredKeys) Library::defaults().remove(key);
    }

    // A project of the catalog with its folder and "Goc" made.
    Uuid addProject(const std::string& name, std::optional<LiveGallery> live = {}) {
        Album album;
        album.id = Uuid::random();
        album.name = name;
        const auto projectFolder = folder / "Projects" / name;
        std::filesystem::create_directories(projectFolder / "Goc");
        album.kind = Album::Kind::session(projectFolder.string());
        album.live = std::move(live);
        std::vector<Album> albums = library->catalog().albums();
        albums.push_back(album);
        library->catalog().setAlbums(std::move(albums));
        return album.id;
    }
    void browse(const Uuid& project) { library->browsing()->setSource(LibrarySource::album(project)); }

    // Opens a PTP/IP session with the simulated camera.
    bool openPtpSession() {
        // Waits only for the session to open, not for the camera's properties; a test that needs
        // those has to wait for them itself.
        hub->connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
        return CameraHubFixture::waitFor([&] { return hub->sessionOpen(); });
    }

    QQuickItem* loadPanel(QmlHarness& ui, bool roomy = false) {
        // Has to precede the load, since the bindings below look up testLibrary as soon as the
        // panel is created. The property closes counts the panel's requests to close, for tests to
        // read from the root.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
        QQuickItem* root = ui.load(QStringLiteral(R"(
            import Velmora.Session
            SessionPanelView {
                property int closes: 0
                Environment.roomy: %1
                catalog: testLibrary.catalog
                browsing: testLibrary.browsing
                selectionState: testLibrary.selectionState
                navigation: testLibrary.navigation
                cameraUse: testLibrary.cameraUse
                rendering: testLibrary.rendering
                uploads: testLibrary.uploads
                exports: testLibrary.exports
                importer: testLibrary.importer
                presetUse: testLibrary.presetUse
                projects: testLibrary.projects
                onCloseRequested: closes += 1
            })")
                                       .arg(roomy ? "true" : "false"));
        ui.settle();
        return root;
    }
    static bool shown(QmlHarness& ui, const char* name) {
        // An item that was never created counts as not shown, because the panel adds some sections
        // only when they apply.
        QQuickItem* found = ui.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
        return found && found->isVisible();
    }
    static QString text(QmlHarness& ui, const char* name) {
        return ui.property(QString::fromLatin1(name), "text").toString();
    }

    std::filesystem::path folder;
    // Members are destroyed in reverse order, so the loop and the simulators declared here outlive
    // the engine, the library and the controller that use them.
    ManualLoop loop;
    LumixWiFiSim wifiCamera;
    PtpipCameraSim ptpCamera;
    std::unique_ptr<LiveShare> engine;
    TestLibrary library;
    CameraController* hub = nullptr;
};

}  // namespace velmora::test
