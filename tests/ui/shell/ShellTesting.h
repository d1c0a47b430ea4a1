#pragma once

#include "MemoryCredentialStore.h"
#include "TestEnvironment.h"
#include "camera/CameraDevice.h"
#include "library/Library.h"
#include "library/PhotoItem.h"
#include "shell/VelmoraApp.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>
#include <vector>

namespace velmora::test {

// Finds no camera, so the views read "not connected" and no test touches USB; tests that want
// one plug it in.
class TestCameraBrowser final : public CameraBrowser {
public:
    void start(DeviceHandler added, DeviceHandler) override { m_added = std::move(added); }
    bool isBrowsing() const override { return bool(m_added); }
    void plug(const std::shared_ptr<CameraDevice>& device) { m_added(device); }

private:
    DeviceHandler m_added;
};

// The account talks to a closed loopback port and keeps its token in memory; no camera is found.
inline VelmoraApp::Options appOptions(QStringList arguments = {}) {
    AuthManager::Dependencies auth;
    auth.config = AppConfig{"http://127.0.0.1:9", "test-client"};
    auth.credentials = std::make_shared<MemoryCredentialStore>();
    VelmoraApp::Options options;
    options.arguments = std::move(arguments);
    options.auth = std::move(auth);
    options.cameraBrowser = [] { return std::make_unique<TestCameraBrowser>(); };
    // The camera remote's finder looks at a loopback network only, where no camera answers.
    options.cameraFinder = [](MainLoop& loop) {
        return std::make_unique<CameraFinder>(
            loop,
            [] {
                return std::optional(std::vector<NetInterface>{{"lo-test", "127.0.0.10", true, false}});
            },
            CameraProbeSettings{9, 9, std::chrono::milliseconds(200), std::chrono::milliseconds(200)});
    };
    options.google.credentials = std::make_shared<MemoryCredentialStore>();
    return options;
}

inline void saveScreenshot(QQuickWindow* window, const QString& name) {
    QDir().mkpath(QStringLiteral(VELMORA_SCREENSHOTS));
    const QString path = QStringLiteral(VELMORA_SCREENSHOTS "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(window->grabWindow().save(path)) << path.toStdString();
}

// Searches the visual tree: items declared in a window are not its QObject children.
inline QQuickItem* findItem(QQuickItem* within, const QString& objectName) {
    for (QQuickItem* item : within->childItems()) {
        if (item->objectName() == objectName) return item;
        if (QQuickItem* found = findItem(item, objectName)) return found;
    }
    return nullptr;
}

inline QQuickItem* child(QQuickWindow* window, const char* objectName) {
    return findItem(window->contentItem(), QLatin1String(objectName));
}

// The started application over its own empty catalog, on the project screen with `photos`
// (made by addPhotos) in its grid.
class ShellFixture : public testing::Test {
protected:
    void SetUp() override {
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        Library::defaults().remove("filmstripPlacement");
        app = std::make_unique<VelmoraApp>(appOptions({"velmora", "--window"}));
        QSignalSpy startedUp(app.get(), &VelmoraApp::startedUp);
        ASSERT_TRUE(app->start());
        ASSERT_TRUE(startedUp.wait(30000));  // at once normally; a safety net on a loaded machine
    }
    void TearDown() override {
        app.reset();
        Library::defaults().remove("filmstripPlacement");
        unsetenv("VELMORA_CATALOG");
    }

    // Photos taken `spacing` seconds apart (none: without a capture date); the first is current.
    void addPhotos(int count, std::optional<double> spacing);

    std::filesystem::path folder;
    std::unique_ptr<VelmoraApp> app;
    std::vector<PhotoRef> photos;
};

}  // namespace velmora::test
