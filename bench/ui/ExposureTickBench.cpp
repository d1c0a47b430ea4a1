// One exposure tick in the editor: the GUI thread's processor time from the slider's change to
// the end of the events it sets off (the write, the bindings and states that wake, the render
// request), with the editor open on a 24 MP photo and every inspector panel loaded. Median and
// p95 over 200 ticks, printed beside the goal of 2 ms. The frame drawn after a tick is timed
// apart (`frameCpu_ms`): the software renderer draws it on the GUI thread here, the app's render
// thread draws it there, and only `frame` draws it: the platform's own update timer is held off,
// or a tick slower than its 5 ms would draw the frame inside itself. Renders finish on their own
// queue; each tick waits for the last one, so every tick starts from a settled editor. A QML
// warning while the editor loads or ticks (a panel left half bound) fails the run.

#include "edit/EditSettings.h"
#include "io/Jpeg.h"
#include "kit/ControlsStyle.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "render/kernels/KernelLibrary.h"

#include "TimingReporter.h"
#include "shell/QmlModules.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP
constexpr int kTicks = 200;
constexpr double kGoalMs = 2;

// The GUI thread's own processor time: on a busy machine wall time also counts other processes.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void frame(QQuickWindow& window) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
}

// Runs events until `done` holds; false when it does not within the deadline.
template <class Done>
bool settle(Done done, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    const auto until = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool writePhoto(const std::filesystem::path& file) {
    RgbImage picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            p[0] = std::uint8_t(x * 255 / kWidth);
            p[1] = std::uint8_t(y * 255 / kHeight);
            p[2] = std::uint8_t(128 + 100 * std::sin((x + y) * 0.01));
        }
    return jpeg::writeFile(picture, file, 90).has_value();
}

// The editor as the workspace shows it (canvas and inspector), and beside it every inspector
// panel at once, so every binding a panel holds is live.
constexpr const char* kEditor = R"(
import QtQuick
import QtQuick.Layouts
import Velmora.Inspector
import Velmora.Basic
import Velmora.Looks
import Velmora.Retouch
import Velmora.Beauty
import Velmora.Masks
import Velmora.Workspace
import Velmora.Canvas
RowLayout {
    spacing: 0
    EditWorkspaceCentre {
        Layout.fillWidth: true
        Layout.fillHeight: true
        library: benchLibrary
        canvas: Component {
            CanvasView {
                selectionState: benchLibrary.selectionState; navigation: benchLibrary.navigation
                browsing: benchLibrary.browsing; cameraUse: benchLibrary.cameraUse; editTools: benchLibrary.editTools
                rendering: benchLibrary.rendering; editing: benchLibrary.editing
                editOperations: benchLibrary.editOperations; importer: benchLibrary.importer
            }
        }
    }
    AdjustPanel {
        Layout.fillHeight: true
        Layout.preferredWidth: 396
        library: benchLibrary
    }
    Flickable {
        Layout.fillHeight: true
        Layout.preferredWidth: 380
        contentHeight: panels.height
        clip: true
        InspectorState { id: inspector; selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; editTools: benchLibrary.editTools; presetUse: benchLibrary.presetUse; windowRequests: benchLibrary.windowRequests }
        ColorPanelState { id: colour; selectionState: benchLibrary.selectionState; editing: benchLibrary.editing }
        Column {
            id: panels
            width: 380
            PresetPanel { library: benchLibrary }
            LUTPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; rendering: benchLibrary.rendering; presetUse: benchLibrary.presetUse; navigation: benchLibrary.navigation }
            BasicPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; rendering: benchLibrary.rendering; editOperations: benchLibrary.editOperations; inspector: inspector; colour: colour }
            BeautyPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; rendering: benchLibrary.rendering; editTools: benchLibrary.editTools; inspector: inspector }
            EffectsPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; rendering: benchLibrary.rendering; inspector: inspector }
            BackgroundPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; rendering: benchLibrary.rendering; editOperations: benchLibrary.editOperations; inspector: inspector }
            LocalPanel { selectionState: benchLibrary.selectionState; editTools: benchLibrary.editTools; editOperations: benchLibrary.editOperations }
            RetouchPanel { selectionState: benchLibrary.selectionState; editTools: benchLibrary.editTools; editOperations: benchLibrary.editOperations; editing: benchLibrary.editing }
            BodyPanel { selectionState: benchLibrary.selectionState; editTools: benchLibrary.editTools; editOperations: benchLibrary.editOperations; editing: benchLibrary.editing }
            CropPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; rendering: benchLibrary.rendering; editOperations: benchLibrary.editOperations }
            HistoryPanel { selectionState: benchLibrary.selectionState; editing: benchLibrary.editing; snapshots: benchLibrary.snapshots }
        }
    }
})";

// Counts the warnings QML prints (they name the QML file they come from) and passes every
// message on.
int& qmlWarnings() {
    static int count = 0;
    return count;
}
QtMessageHandler& nextHandler() {
    static QtMessageHandler next = nullptr;
    return next;
}
void countQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    if (type != QtDebugMsg && type != QtInfoMsg && file.endsWith(QLatin1String(".qml"))) ++qmlWarnings();
    if (nextHandler()) nextHandler()(type, context, message);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(std::ceil(p * double(values.size())) - 1));
    return values[at];
}

void BM_ExposureTick(benchmark::State& state) {
    const std::filesystem::path folder = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path file = folder / "IMG_24MP.jpg";
    if (!writePhoto(file)) {
        state.SkipWithError("cannot write the 24 MP photo");
        return;
    }
    Library library;
    auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
    photo->fullSize = {kWidth, kHeight};
    const Uuid id = photo->id;
    Album project;
    project.id = Uuid::random();
    project.name = "Cưới";
    project.kind = Album::Kind::session(folder.string());
    project.photoIDs.push_back(id);
    library.catalog().registerPhotos({photo});
    library.setAlbums({project});
    library.selectionState()->setCurrentID(id);
    library.navigation()->setViewMode(ViewMode::Edit);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("benchLibrary"), &library);
    QQuickWindow window;
    window.resize(1920, 1080);
    QQmlComponent component(&engine);
    component.setData(kEditor, QUrl(QStringLiteral("qrc:/bench/Editor.qml")));
    std::unique_ptr<QObject> created(component.create());
    auto* editor = qobject_cast<QQuickItem*>(created.get());
    if (!editor) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    editor->setParentItem(window.contentItem());
    editor->setSize(window.size());
    window.show();
    frame(window);
    const Rendering& rendering = *library.rendering();
    if (!settle([&] { return rendering.preview() && !rendering.rendering(); })) {
        state.SkipWithError("the editor showed no preview of the photo within a minute");
        return;
    }
    frame(window);
    QObject* slider = nullptr;
    for (QObject* found : editor->findChildren<QObject*>(QStringLiteral("exposureSlider")))
        if (found->metaObject()->indexOfSignal("edited(double)") >= 0) slider = found;
    if (!slider) {
        state.SkipWithError("no exposure slider in the inspector");
        return;
    }

    if (qmlWarnings() > 0) {
        state.SkipWithError("QML warnings while the editor loaded: it is not the editor the app shows");
        return;
    }

    std::vector<double> ticks, frames;
    for (auto _ : state) {
        QMetaObject::invokeMethod(slider, "dragStarted");
        for (int i = 0; i < kTicks; ++i) {
            const double exposure = 0.01 * double(i % 100) - 0.5;
            const double start = threadMilliseconds();
            QMetaObject::invokeMethod(slider, "edited", Q_ARG(double, exposure));
            QCoreApplication::processEvents();
            ticks.push_back(threadMilliseconds() - start);
            const double frameStart = threadMilliseconds();
            frame(window);
            frames.push_back(threadMilliseconds() - frameStart);
            if (std::abs(photo->settings().basic.exposure - exposure) > 1e-9) {
                state.SkipWithError("a tick did not reach the photo's edit");
                return;
            }
            if (!settle([&] { return !rendering.rendering(); })) {
                state.SkipWithError("a render did not finish within a minute");
                return;
            }
        }
        QMetaObject::invokeMethod(slider, "dragEnded");
    }
    if (qmlWarnings() > 0) {
        state.SkipWithError("QML warnings during the ticks");
        return;
    }
    const double median = percentile(ticks, 0.5), p95 = percentile(ticks, 0.95);
    state.counters["tickCpu_median_ms"] = median;
    state.counters["tickCpu_p95_ms"] = p95;
    state.counters["frameCpu_median_ms"] = percentile(frames, 0.5);
    std::printf("exposure tick, GUI thread: median %.2f ms, p95 %.2f ms (goal: p95 <= %.0f ms, %.1fx of it)\n", median,
                p95, kGoalMs, p95 / kGoalMs);
}
BENCHMARK(BM_ExposureTick)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("velmora-exposure-tick-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, scratch.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    setenv("VELMORA_CATALOG", (scratch / "catalog.glintcat.json").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QPA_UPDATE_IDLE_TIME", "3600000", 1);  // an hour: frames are drawn by `frame` alone
    nextHandler() = qInstallMessageHandler(countQmlWarnings);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    velmora::ui::useControlsStyle();
    QGuiApplication app(argc, argv);
    installKernelLibrary();
    benchmark::Initialize(&argc, argv);
    velmora::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch);
    // A view that fails to load stops the run with an error: that is a failed bench, not a figure.
    return reporter.failed() ? 1 : 0;
}
