/*
 * Renders QML views of the application against a real Library and saves them as PNG files. The run
 * waits for the catalog, opens a project, sets the library's view state and only then creates a
 * view, which reads that state through the `snapshotLibrary` context property. The views share one
 * engine and one window and are made one after another. Waiting is done by running the event loop,
 * because loading, exposure and grabbing make progress there. Failed files are gathered and
 * reported at the end, so one bad view does not stop the rest.
 */
#include "BarSnapshotMode.h"

#include "CommandLine.h"
#include "kit/ThemePalette.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/SelectionState.h"
#include "tethering/CameraController.h"
#include "util/Paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kBarWidths[] = {900, 1100, 1280, 1600};
constexpr int kSnapshotWaitMs = 60'000;  // a view that never draws must not hold the run

// No camera is looked for: the views only read the hub's state.
class NoCameras final : public CameraBrowser {
public:
    // Drops both handlers, so the controller is never told of a camera.
    void start(DeviceHandler, DeviceHandler) override {}
    bool isBrowsing() const override { return false; }
};

// Runs a nested event loop for about `ms` milliseconds, so timers, layout and drawing go on while
// the caller waits.
void runSnapshotEvents(int ms) {
    QEventLoop slice;
    QTimer::singleShot(ms, &slice, &QEventLoop::quit);
    slice.exec();
}

// Checks about every 20 ms. The condition is tested before the deadline, so one that already holds
// returns true without running any events.
bool waitForView(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(kSnapshotWaitMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        runSnapshotEvents(20);
    }
    return true;
}

constexpr const char* kSnapshotImports =
    "import QtQuick\nimport QtQuick.Layouts\nimport Velmora.Kit\nimport Velmora.Workspace\nimport Velmora.Session\n";

// The views of one run: an engine with the application's modules and one offscreen window.
class Snapshots {
public:
    explicit Snapshots(Library& library) {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Set before any component is created, since the views bind to this name. The engine does
        // not take ownership, so the library has to outlive this object.
        m_engine.rootContext()->setContextProperty(QStringLiteral("snapshotLibrary"), &library);
        m_window.setColor(Qt::black);
        ui::applyThemePalette(&m_window);
    }

    // Draws the view at `width` points (and `height`, or the height it needs) at `scale` into
    // `file`; false when it did not load or draw, or the file was not written.
    bool write(const QString& qml, int width, int height, double scale, const fs::path& file) {
        QQmlComponent component(&m_engine);
        // The URL is the base for relative paths and the name shown in errors; the text comes from
        // memory, so no such file has to exist.
        component.setData(QByteArray(kSnapshotImports) + qml.toUtf8(),
                          QUrl::fromLocalFile(QDir::current().filePath("Snapshot.qml")));
        // Owns the view: on every return it is destroyed and leaves the window, so the next view
        // starts in an empty one.
        std::unique_ptr<QObject> created(component.create());
        auto* item = qobject_cast<QQuickItem*>(created.get());
        // Null both when the QML failed to load and when its root is not a visual item; in the
        // second case the error text may be empty.
        if (!item) {
            std::fprintf(stderr, "%s\n", component.errorString().toUtf8().constData());
            return false;
        }
        // Sets the visual parent only; ownership stays with `created`.
        item->setParentItem(m_window.contentItem());
        item->setWidth(width);
        // The width is set before this is read, because a layout's implicit height can depend on
        // it. A height of 0 asks for the view's own height, with at least 1 point so that the grab
        // has an area.
        const double needed = height > 0 ? height : std::max(1.0, item->implicitHeight());
        item->setHeight(needed);
        // Rounded up so a fractional height still fits: 47.5 points get a window of 48.
        m_window.resize(width, int(std::ceil(needed)));
        m_window.show();
        // Showing a window only requests it; exposure arrives later as an event.
        if (!waitForView([&] { return m_window.isExposed(); })) return false;
        runSnapshotEvents(100);  // layouts that measure after a frame settle
        // The scale enlarges the grabbed image, not the layout: a 320-point panel at scale 2 is
        // still laid out 320 wide and gives 640 pixels.
        const QSize pixels(int(std::lround(width * scale)), int(std::lround(needed * scale)));
        const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(pixels);
        if (!grab) return false;
        bool ready = false;
        // Connecting after the grab misses nothing, because the signal comes through the event
        // loop, which does not run between the two statements. `grab` has to be held until then,
        // as it carries the image.
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [&] { ready = true; });
        if (!waitForView([&] { return ready; })) return false;
        return grab->image().save(QString::fromStdString(file.string()), "PNG");
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
};

// Opens the first album that is a session and makes its first visible photo current. Without a
// session the navigation stays as it was, and the photo comes from whatever is visible.
void openFirstProject(Library& library) {
    for (const Album& album : library.albums())
        if (album.kind.isSession()) {
            library.navigation()->openProject(album.id);
            break;
        }
    const auto& visible = library.browsing()->visible();
    // An empty list clears the current photo explicitly, so no earlier selection shows up in the
    // pictures.
    library.selectionState()->setCurrentID(visible.empty() ? std::nullopt : std::optional<Uuid>(visible.front()->id));
}

// The property names have to match those of the QML type, and the names after `snapshotLibrary.`
// those exposed by Library; a mismatch shows only when the view is loaded at run time.
const char* kProjectBar = R"(
ProjectBar {
    navigation: snapshotLibrary.navigation
    selectionState: snapshotLibrary.selectionState
    browsing: snapshotLibrary.browsing
    catalog: snapshotLibrary.catalog
    editing: snapshotLibrary.editing
    exports: snapshotLibrary.exports
    cameraUse: snapshotLibrary.cameraUse
    projects: snapshotLibrary.projects
    uploads: snapshotLibrary.uploads
    importer: snapshotLibrary.importer
    trashBin: snapshotLibrary.trashBin
    activity: ActivityState {
        exports: snapshotLibrary.exports
        rendering: snapshotLibrary.rendering
        navigation: snapshotLibrary.navigation
    }
    notifications: WindowNotifications {}
    showInfo: DefaultsFlag {}
})";
const char* kEditBar = R"(
EditBar {
    navigation: snapshotLibrary.navigation
    selectionState: snapshotLibrary.selectionState
    browsing: snapshotLibrary.browsing
    catalog: snapshotLibrary.catalog
    editing: snapshotLibrary.editing
    presetUse: snapshotLibrary.presetUse
    windowRequests: snapshotLibrary.windowRequests
    cameraUse: snapshotLibrary.cameraUse
    projects: snapshotLibrary.projects
    uploads: snapshotLibrary.uploads
    importer: snapshotLibrary.importer
    trashBin: snapshotLibrary.trashBin
    activity: ActivityState {
        exports: snapshotLibrary.exports
        rendering: snapshotLibrary.rendering
        navigation: snapshotLibrary.navigation
    }
    notifications: WindowNotifications {}
})";
// The panel sits in a themed rectangle with a margin of 10 points, so at a width of 320 it gets
// 300, and 20 is added to its height.
const char* kTetherPanel = R"(
Rectangle {
    color: Theme.panel
    implicitHeight: panel.implicitHeight + 20
    SessionPanelView {
        id: panel
        x: 10; y: 10
        width: parent.width - 20
        height: implicitHeight > 0 ? implicitHeight : 900
        catalog: snapshotLibrary.catalog
        browsing: snapshotLibrary.browsing
        selectionState: snapshotLibrary.selectionState
        navigation: snapshotLibrary.navigation
        cameraUse: snapshotLibrary.cameraUse
        rendering: snapshotLibrary.rendering
        uploads: snapshotLibrary.uploads
        exports: snapshotLibrary.exports
        importer: snapshotLibrary.importer
        presetUse: snapshotLibrary.presetUse
        projects: snapshotLibrary.projects
    }
})";
// `sessionPanel` is passed as a Component, a recipe the workspace can instantiate itself, and not
// as a finished item.
const char* kWorkspace = R"(
ProjectWorkspace {
    navigation: snapshotLibrary.navigation
    selectionState: snapshotLibrary.selectionState
    browsing: snapshotLibrary.browsing
    catalog: snapshotLibrary.catalog
    culling: snapshotLibrary.culling
    editing: snapshotLibrary.editing
    editOperations: snapshotLibrary.editOperations
    editTools: snapshotLibrary.editTools
    rendering: snapshotLibrary.rendering
    snapshots: snapshotLibrary.snapshots
    virtualCopies: snapshotLibrary.virtualCopies
    presetUse: snapshotLibrary.presetUse
    importer: snapshotLibrary.importer
    upkeep: snapshotLibrary.upkeep
    trashBin: snapshotLibrary.trashBin
    exports: snapshotLibrary.exports
    uploads: snapshotLibrary.uploads
    projects: snapshotLibrary.projects
    cameraUse: snapshotLibrary.cameraUse
    windowRequests: snapshotLibrary.windowRequests
    activity: ActivityState {
        exports: snapshotLibrary.exports
        rendering: snapshotLibrary.rendering
        navigation: snapshotLibrary.navigation
    }
    notifications: WindowNotifications {}
    sessionPanel: Component {
        SessionPanelView {
            catalog: snapshotLibrary.catalog
            browsing: snapshotLibrary.browsing
            selectionState: snapshotLibrary.selectionState
            navigation: snapshotLibrary.navigation
            cameraUse: snapshotLibrary.cameraUse
            rendering: snapshotLibrary.rendering
            uploads: snapshotLibrary.uploads
            exports: snapshotLibrary.exports
            importer: snapshotLibrary.importer
            presetUse: snapshotLibrary.presetUse
            projects: snapshotLibrary.projects
        }
    }
})";

}  // namespace

int runBarSnapshot(const std::vector<std::string>& arguments) {
    const fs::path folder = arguments.at(0);
    // Has to come before the first QQuickWindow is created. The software renderer draws without a
    // GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Library library;
    library.cameraUse()->setCamera(
        std::make_unique<CameraController>(paths::temporary(), std::make_unique<NoCameras>()));
    // The result is not used: when the time limit passes, the run goes on with what has been
    // loaded.
    waitForView([&] { return !library.catalogKeeper()->catalogLoading(); });
    openFirstProject(library);
    Snapshots snapshots(library);

    std::vector<std::string> failed;
    // Records a failure and carries on. The folder is not created here, so a missing one makes
    // each requested file fail without loading its view.
    const auto write = [&](const char* qml, int width, int height, double scale, const std::string& name) {
        std::error_code error;
        if (!fs::is_directory(folder, error) || !snapshots.write(qml, width, height, scale, folder / name))
            failed.push_back((folder / name).string());
    };
    // The flags are looked up in the whole command line, while `arguments` supplies the folder.
    const auto& line = args();
    const auto has = [&](const char* flag) { return std::find(line.begin(), line.end(), flag) != line.end(); };
    // Flags are compared as whole strings, so "--tether-panel" does not count as "--tether"; with
    // both given, the panel wins.
    if (has("--tether-panel")) {
        write(kTetherPanel, 320, 0, 2, "tether-panel.png");
    } else if (has("--tether")) {
        // The mode and the tether flag are set before the workspace is created, so it comes up in
        // that state.
        library.navigation()->setViewMode(Screens::ViewMode::Grid);
        library.cameraUse()->setShowTether(true);
        write(kWorkspace, 1100, 600, 1, "tether.png");
    } else {
        for (const int width : kBarWidths) {
            // The mode lives in the shared library, so it is set again before each bar. Width 900
            // gives "grid-900.png" and "edit-900.png", and the four widths give eight files.
            library.navigation()->setViewMode(Screens::ViewMode::Grid);
            write(kProjectBar, width, 0, 1, "grid-" + std::to_string(width) + ".png");
            library.navigation()->setViewMode(Screens::ViewMode::Edit);
            write(kEditBar, width, 0, 1, "edit-" + std::to_string(width) + ".png");
        }
    }
    for (const std::string& file : failed) std::printf("FAIL %s\n", file.c_str());
    // A single failed file is enough for exit code 1.
    return failed.empty() ? 0 : 1;
}

}  // namespace velmora
