// A cloud album of 3,000 photos, served by the test service, scrolled in its album screen from top
// to bottom a screen at a time, as fast as frames come: the longest frame (the GUI thread's stall:
// the scroll step, the events it sets off and the drawing, as a screen would show it) and the
// thumbnail requests the grid made. Cells are reused, and a cell scrolled past before its picture
// was asked for asks nothing, so the requests stay near the cells that stayed on screen, far
// below 3,000. Goal: no frame > 50 ms.

#include "TestLibrary.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "kit/ControlsStyle.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/AlbumDetailState.h"
#include "service/AppConfig.h"
#include "service/Usage.h"
#include "util/UserDefaults.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Starts a local service process, fills it with one generated gallery, and builds the real album
// screen over it in a window that is drawn only on request. `main` prepares the environment and
// the Qt application, and `run` does the rest in order: service, gallery, upload engine, library,
// screen, scroll loop, report. The service's port feeds the base address, the token made there
// goes to the engine, and `BenchEngineLink` hands it on to the client albums. `frame` puts event
// handling and drawing inside one timed step. A setup failure or a step without a drawn frame
// returns 1 instead of printing figures.
Q_IMPORT_QML_PLUGIN(Velmora_KitPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_BrowsePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ExportPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_NimbraPlugin)

namespace {

using namespace velmora;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sets both the size of the generated gallery and the row count the run waits for before it
// scrolls.
constexpr int kPhotos = 3000;

// The test service as a child process on a free loopback port.
struct AlbumBenchService {
    QProcess process;
    // Stays 0 when the process does not start or its first line is not a number; `run` treats that
    // as a failed start.
    int port = 0;

    explicit AlbumBenchService(const fs::path& state) {
        process.setProgram(QStringLiteral(VELMORA_TEST_SERVICE));
        process.setArguments({QStringLiteral("--state"), QString::fromStdString(state.string())});
        process.start();
        if (!process.waitForStarted(10000)) return;
        // The service's first output line is its port. Each wait lasts up to 10 seconds, and the
        // loop also ends when no more output can come, leaving an empty line that converts to 0.
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {}
        port = process.readLine().trimmed().toInt();
    }
    // Asks the process to end and kills it after 5 seconds. The last wait collects a killed
    // process before the `QProcess` member is destroyed.
    ~AlbumBenchService() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
    // Gives null when no reply came. A reply that is not JSON gives a discarded value rather than
    // an exception, because the parser's exceptions are switched off.
    nlohmann::json call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr) {
        httplib::Client client("127.0.0.1", port);
        auto result = method == "GET" ? client.Get(path) : client.Post(path, body.dump(), "application/json");
        if (!result) return nullptr;
        return nlohmann::json::parse(result->body, nullptr, false);
    }
};

// The client albums' view of the bench's engine: its token only.
class BenchEngineLink final : public UploadEngineLink {
public:
    explicit BenchEngineLink(LiveShare& engine) : m_engine(engine) {}
    std::optional<std::string> token() override { return m_engine.token(); }
    // The empty map reports no uploads, and the calls below do nothing, so no face or preview work
    // starts through this link during the run.
    std::map<std::string, QDateTime> lastUpload() override { return {}; }
    void indexFaces(const std::string&, bool) override {}
    void makePreviews(const std::string&, bool) override {}
    void forgetPrint(const std::string&) override {}

private:
    // Held by reference, so the engine must outlive the link; `run` declares the engine first.
    LiveShare& m_engine;
};

// Keeps the fraction: a step of 1,500 microseconds gives 1.5.
double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Deferred deletions are sent explicitly because `processEvents` alone does not deliver them when
// no event loop is running, as here. The update request is sent, not posted, so the window draws
// before this returns and the caller's clock includes it.
void frame(QQuickWindow& window) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &update);
}

bool waitUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Asks once more, so a condition met in the last round counts even if the limit has just
    // passed.
    return done();
}

int run() {
    const fs::path root = fs::path(QDir::tempPath().toStdString()) / "velmora-album-grid-bench";
    std::error_code ignored;
    fs::remove_all(root, ignored);
    for (const char* folder : {"service", "data"}) fs::create_directories(root / folder);
    setenv("VELMORA_CATALOG", (root / "data" / "catalog.glintcat.json").c_str(), 1);

    AlbumBenchService service(root / "service");
    if (service.port <= 0) {
        std::fprintf(stderr, "the test service did not start\n");
        return 1;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(service.port);
    setenv("VELMORA_API", base.c_str(), 1);
    const std::string token = service.call("POST", "/test/users", {{"email", "bench@example.test"}})["token"];
    nlohmann::json photos = nlohmann::json::array();
    // Numbering from 10001 keeps every name at five digits, IMG_10001.jpg to IMG_13000.jpg, so
    // text order equals number order.
    for (int i = 1; i <= kPhotos; ++i) photos.push_back({{"n", "IMG_" + std::to_string(10000 + i) + ".jpg"}});
    // The id `gbig` must match the album id given to the screen and the path prefix by which
    // thumbnail requests are counted.
    service.call("POST", "/test/galleries",
                 {{"token", token},
                  {"gallery", {{"id", "gbig"}, {"title", "Cưới 3.000 ảnh"}, {"live", true}}},
                  {"photos", photos}});

    LiveShare engine({root / "data" / "nimbra-queue.json", root / "data" / "tmp", nullptr, [] {}, {}});
    engine.setTokenOverride(token);
    BenchEngineLink link(engine);
    UserDefaults defaults("Velmora Album Grid Bench");
    Usage usage{Usage::Dependencies{AppConfig{base, "bench.apps.googleusercontent.com"}, &defaults,
                                    [](const char*) { return false; }}};
    ClientSelection albums({.engine = &link, .usage = &usage, .defaults = &defaults});
    // Blocks until the gallery list has been refreshed, before the library and the screen are
    // built on `albums`.
    QCoro::waitFor(albums.refreshGalleries());
    const test::TestLibrary library = test::makeTestLibrary({.liveShare = &engine, .clientSelection = &albums});

    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 800);
    int drawn = 0;
    // The scroll loop compares this count before and after each step to prove that a frame was
    // drawn within the timed span.
    QObject::connect(&window, &QQuickWindow::afterRendering, &window, [&drawn] { ++drawn; });
    ui::AlbumDetailState state;
    state.setDependencies({.selection = &albums});
    // The screen's parts as the album manager hands them in.
    state.setUploads(library->uploads());
    state.setCatalog(library->photoCatalog());
    state.setNavigation(library->navigation());
    state.setQuestions(library->questions());
    state.setTrashBin(library->trashBin());
    state.setBrowsing(library->browsing());
    state.setExports(library->exports());
    state.setImporter(library->importer());
    state.setAlbumId(QStringLiteral("gbig"));
    // Must be set before the component is created, since the QML below binds `detail` to this
    // name.
    qml.rootContext()->setContextProperty(QStringLiteral("benchDetail"), &state);
    QQmlComponent component(&qml);
    component.setData("import Velmora.Nimbra\nNimbraAlbumDetail { detail: benchDetail }",
                      QUrl(QStringLiteral("qrc:/bench/AlbumDetail.qml")));
    std::unique_ptr<QObject> created(component.create());
    auto* screen = qobject_cast<QQuickItem*>(created.get());
    if (!screen) {
        std::fprintf(stderr, "%s\n", component.errorString().toUtf8().constData());
        return 1;
    }
    // Sets the visual parent only; `created` still owns the screen. Being declared after `state`
    // and `window`, it is destroyed before both.
    screen->setParentItem(window.contentItem());
    screen->setSize(window.size());
    window.show();
    // The row count is checked as well as the loading flag, so a shorter album is never measured.
    if (!waitUntil([&] { return !state.loading() && state.rows()->rowCount() == kPhotos; })) {
        std::fprintf(stderr, "the album did not load\n");
        return 1;
    }
    // Draws the loaded album once, so that work stays out of the first timed step.
    frame(window);
    service.call("DELETE", "/test/requests");  // count only what scrolling asks for

    auto* grid = screen->findChild<QQuickItem*>(QStringLiteral("albumGrid"));
    const double height = grid->height();
    // The bottom of the content in `contentY` coordinates, as a grid's origin need not be 0: an
    // origin of -100 and a height of 5,000 end at 4,900.
    const double end = grid->property("contentHeight").toDouble() + grid->property("originY").toDouble();
    double longest = 0, total = 0;
    int frames = 0;
    // With a grid 700 high and an end at 2,000, starting at 0, the steps are 0, 700 and 1,400. The
    // first sets the position the grid already has, so it times a redraw.
    for (double y = grid->property("contentY").toDouble(); y < end; y += height) {
        const int before = drawn;
        const auto step = Clock::now();
        grid->setProperty("contentY", y);
        frame(window);
        const double ms = milliseconds(Clock::now() - step);
        // A step that drew nothing would look fast and lower the figures, so it fails the run.
        if (drawn == before) {
            std::fprintf(stderr, "a scroll step drew no frame\n");
            return 1;
        }
        longest = std::max(longest, ms);
        total += ms;
        ++frames;
    }
    // Let the cells of the last screen ask for their pictures, then count.
    const auto settle = Clock::now() + std::chrono::milliseconds(1500);
    while (Clock::now() < settle) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int thumbRequests = 0;
    // Requests outside this gallery's image path are left out of the count.
    for (const auto& request : service.call("GET", "/test/requests"))
        if (request.value("path", "").starts_with("/v1/g/gbig/img/")) ++thumbRequests;
    std::printf("album grid of %d photos, %d scroll steps of one screen\n", kPhotos, frames);
    std::printf("longestFrame_ms %.1f\nmeanFrame_ms %.1f\nthumbRequests %d\n", longest, frames ? total / frames : 0.0,
                thumbRequests);
    fs::remove_all(root, ignored);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path scratch = fs::temp_directory_path() / "velmora-album-grid-bench-home";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, scratch.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    // Applies only when the caller chose no platform, and must come before `QGuiApplication`,
    // which loads the platform plugin as it is constructed.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The graphics API has to be chosen before the first Qt Quick window is made.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    velmora::ui::useControlsStyle();
    QGuiApplication app(argc, argv);
    // All windows and QML objects live inside `run`, so they are gone before `app` is destroyed
    // and the scratch folder is removed.
    const int result = run();
    fs::remove_all(scratch);
    return result;
}
