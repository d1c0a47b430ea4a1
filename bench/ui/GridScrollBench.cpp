// The photo grid over a 50,000-photo project: how long until its first frame is drawn, and the
// longest frame while it scrolls from top to bottom a screen at a time (the GUI thread's stall:
// the scroll step, the events it sets off and the drawing of the frame, as a screen would show it).
// A project opens in a running app, whose home screen has loaded the Qt Quick modules it shares
// with the grid and drawn text in the theme's fonts: the bench does that first, timed apart as
// `appStartUp_ms`, so the first frame counts the grid's own work.
// Thumbnails come from the real thumbnail store: the photos share a few real JPEG files, each
// under its own id, so every cell that stays on screen long enough makes a real thumbnail and the
// requests of cells scrolled past are dropped. Goals: first frame <= 300 ms, no frame > 50 ms.

#include "kit/ControlsStyle.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "render/kernels/KernelLibrary.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

Q_IMPORT_QML_PLUGIN(Velmora_KitPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CullingPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_WorkspacePlugin)

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr int kPhotos = 50'000;
constexpr const char* kSources[] = {"sample1.jpg", "sample2.jpg", "sample3.jpg",     "sample4.jpg",
                                    "sample5.jpg", "sample6.jpg", "grace_hopper.jpg"};

std::filesystem::path testPhoto(const char* name) {
    if (const char* dir = std::getenv("VELMORA_TEST_DATA"); dir && *dir) return std::filesystem::path(dir) / name;
    return std::filesystem::path("/usr/local/share/velmora-test-data") / name;
}

void fill(Library& library) {
    Album project;
    project.id = Uuid::random();
    project.name = "Cưới 50.000 ảnh";
    project.kind = Album::Kind::session("/tmp");
    std::vector<PhotoRef> photos;
    photos.reserve(kPhotos);
    for (int i = 0; i < kPhotos; ++i) {
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), testPhoto(kSources[i % std::size(kSources)]),
                                                 EditSettings::neutral(), false);
        PhotoMeta meta;
        meta.captureDate = Date{757380000.0 + i * 5.0};
        meta.camera = "Canon EOS R5";
        photo->meta = meta;
        photo->setRating(i % 6);
        project.photoIDs.push_back(photo->id);
        photos.push_back(std::move(photo));
    }
    library.catalog().registerPhotos(std::move(photos));
    library.setAlbums({project});
    library.browsing()->setSource(LibrarySource::album(project.id));
    library.browsing()->refreshVisible(false);
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The GUI thread's own processor time: on a busy machine a frame's wall time also counts the
// time other processes held the processor, which this leaves out.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One frame as the window draws it: events (the deletions an event loop runs too), then the
// update request a screen's refresh sends: polish, sync and render into the window's backing
// store. A window grab would add a copy of the whole window that no screen makes.
void frame(QQuickWindow& window) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
}

// What the app's home screen loads and draws before any project opens: the shared Qt Quick
// modules and the theme's text and symbol fonts.
void startLikeTheApp(QQmlEngine& engine, QQuickWindow& window) {
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\nimport Velmora.Kit\n"
        "ColumnLayout {\n"
        "  Label { text: \"Dự án\" }\n"
        "  Text { text: \"Cưới 12\"; font.family: Theme.fontFamily; font.pixelSize: 10 }\n"
        "  Text { text: \"Cưới 12\"; font.family: Theme.fontFamily; font.pixelSize: 10; font.bold: true }\n"
        "  Text { text: \"12\"; font.family: Theme.monoFontFamily; font.pixelSize: 9; font.bold: true }\n"
        "  Symbol { symbol: \"photo\" }\n"
        "}",
        QUrl(QStringLiteral("qrc:/bench/Home.qml")));
    std::unique_ptr<QObject> home(component.create());
    if (auto* item = qobject_cast<QQuickItem*>(home.get())) item->setParentItem(window.contentItem());
    window.show();
    frame(window);
}

void BM_GridFirstFrameAndScroll(benchmark::State& state) {
    std::filesystem::remove(std::getenv("VELMORA_CATALOG"));
    Library library;
    fill(library);
    double startUp = 0, firstFrame = 0, longest = 0, total = 0, longestCpu = 0, totalCpu = 0;
    int frames = 0;
    for (auto _ : state) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));  // where the linked-in modules live
        engine.rootContext()->setContextProperty(QStringLiteral("benchLibrary"), &library);
        QQuickWindow window;
        window.resize(1280, 800);
        int drawn = 0;  // every timed step must have drawn its frame
        QObject::connect(&window, &QQuickWindow::afterRendering, &window, [&drawn] { ++drawn; });
        const auto appStart = Clock::now();
        startLikeTheApp(engine, window);
        startUp = milliseconds(Clock::now() - appStart);
        const auto start = Clock::now();
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Velmora.Culling\nGridPage {\n"
            "catalog: benchLibrary.catalog\n"
            "browsing: benchLibrary.browsing\n"
            "selectionState: benchLibrary.selectionState\n"
            "navigation: benchLibrary.navigation\n"
            "culling: benchLibrary.culling\n"
            "importer: benchLibrary.importer\n"
            "upkeep: benchLibrary.upkeep\n"
            "uploads: benchLibrary.uploads\n"
            "exports: benchLibrary.exports\n"
            "projects: benchLibrary.projects\n"
            "trashBin: benchLibrary.trashBin\n"
            "windowRequests: benchLibrary.windowRequests\n"
            "presetUse: benchLibrary.presetUse\n"
            "editing: benchLibrary.editing\n"
            "editOperations: benchLibrary.editOperations\n"
            "virtualCopies: benchLibrary.virtualCopies\n"
            "}",
            QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
        std::unique_ptr<QObject> created(component.create());
        auto* page = qobject_cast<QQuickItem*>(created.get());
        if (!page) {
            state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
        window.show();
        frame(window);
        firstFrame = milliseconds(Clock::now() - start);

        auto* grid = page->findChild<QQuickItem*>(QStringLiteral("photoGrid"));
        const double height = grid->height();
        const double end = grid->property("contentHeight").toDouble() + grid->property("originY").toDouble();
        for (double y = grid->property("contentY").toDouble(); y < end; y += height) {
            const int drawnBefore = drawn;
            const auto step = Clock::now();
            const double stepCpu = threadMilliseconds();
            grid->setProperty("contentY", y);
            frame(window);
            const double ms = milliseconds(Clock::now() - step);
            const double cpu = threadMilliseconds() - stepCpu;
            longestCpu = std::max(longestCpu, cpu);
            totalCpu += cpu;
            if (drawn == drawnBefore) {
                state.SkipWithError("a scroll step drew no frame");
                return;
            }
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
        }
    }
    state.counters["appStartUp_ms"] = startUp;
    state.counters["firstFrame_ms"] = firstFrame;
    state.counters["longestFrame_ms"] = longest;
    state.counters["meanFrame_ms"] = frames ? total / frames : 0;
    state.counters["longestFrameCpu_ms"] = longestCpu;
    state.counters["meanFrameCpu_ms"] = frames ? totalCpu / frames : 0;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_GridFirstFrameAndScroll)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "velmora-grid-bench";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, scratch.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    setenv("VELMORA_CATALOG", (scratch / "catalog.glintcat.json").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    velmora::ui::useControlsStyle();
    QGuiApplication app(argc, argv);
    installKernelLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch);
    return 0;
}
