// The live road: a project with a live album receives 100 camera JPEGs of 24 MP through the
// camera-arrival path at two a second, with the import settings as they come (no preset, export
// on arrival). Printed: per photo, the time from its arrival in the project to the test service
// holding its thumbnail and view copy (p50, p95, max); the upload queue's length after each tenth
// arrival and at the end of the burst; and the GUI thread's longest stall (a 1 ms timer's largest
// gap) beside its busiest turn (its CPU time between two ticks, which a loaded machine cannot
// stretch), with how many gaps and how many turns passed a frame: gaps without such a turn are the
// GUI thread waiting for a core. Run: build/bench/velmora_live_road_bench (it starts the test
// service itself).

#include "TestLibrary.h"
#include "delivery/LiveShare.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace velmora;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kShots = 100;
constexpr auto kShotInterval = 500ms;
constexpr int kFrameMs = 16;

fs::path benchFolder() { return fs::path(QDir::tempPath().toStdString()) / "velmora-live-road-bench"; }

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A 6000 × 4000 frame with detail enough that it compresses like a photo, not like a flat card.
QByteArray cameraJpeg() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int((unsigned(x * 7919 + y * 104729) * 2654435761u) >> 27);
            row[x] = qRgb((x / 24 + grain) & 255, (y / 16 + grain) & 255, ((x + y) / 40) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return bytes;
}

// The test service as a child process on a free loopback port.
struct Service {
    QProcess process;
    int port = 0;

    explicit Service(const fs::path& state) {
        process.setProgram(QStringLiteral(VELMORA_TEST_SERVICE));
        process.setArguments({QStringLiteral("--state"), QString::fromStdString(state.string())});
        process.start();
        if (!process.waitForStarted(10000)) return;
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {}
        port = process.readLine().trimmed().toInt();
    }
    ~Service() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
    nlohmann::json call(const std::string& method, const std::string& path, const nlohmann::json& body = nullptr) {
        httplib::Client client("127.0.0.1", port);
        auto result = method == "GET" ? client.Get(path) : client.Post(path, body.dump(), "application/json");
        if (!result) return nullptr;
        return nlohmann::json::parse(result->body, nullptr, false);
    }
};

void waitUntil(const std::function<bool()>& done, std::chrono::seconds limit = 300s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

long long percentile(std::vector<long long> values, double share) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(std::clamp(share * double(values.size()) + 0.5, 1.0, double(values.size()))) - 1;
    return values[at];
}

int run() {
    std::error_code ignored;
    fs::remove_all(benchFolder() / "run", ignored);
    const fs::path root = benchFolder() / "run";
    for (const char* folder : {"service", "data", "staging", "camera", "Shoot", "Projects"})
        fs::create_directories(root / folder);
    setenv("VELMORA_CATALOG", (root / "data" / "catalog.glintcat.json").c_str(), 1);

    Service service(root / "service");
    if (service.port <= 0) {
        std::fprintf(stderr, "the test service did not start\n");
        return 1;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(service.port);
    setenv("VELMORA_API", base.c_str(), 1);
    const std::string token = service.call("POST", "/test/users", {{"email", "bench@example.test"}})["token"];

    std::printf("writing %d camera JPEGs of 24 MP…\n", kShots);
    const QByteArray jpeg = cameraJpeg();
    for (int i = 0; i < kShots; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "DSC_%04d.JPG", i + 1);
        std::ofstream(root / "staging" / name, std::ios::binary).write(jpeg.constData(), jpeg.size());
    }
    std::printf("one JPEG: %.1f MB\n", double(jpeg.size()) / 1e6);

    ImportSettings settings;
    settings.rootFolder = (root / "Projects").string();
    Library::save(settings, "importSettings");
    LiveShare engine({root / "data" / "nimbra-queue.json", root / "data" / "tmp", nullptr, [] {}, {}});
    engine.setTokenOverride(token);
    const test::TestLibrary held = test::makeTestLibrary({.liveShare = &engine});
    Library& library = *held;
    waitUntil([&] { return !library.catalogKeeper()->catalogLoading(); });
    std::ofstream(root / "Shoot" / "README.txt") << "bench";
    library.projects()->newProject(root / "Shoot");
    waitUntil([&] { return !library.importer()->importRunning() && !library.catalog().albums().empty(); });
    const auto project = std::find_if(library.catalog().albums().begin(), library.catalog().albums().end(),
                                      [](const Album& album) { return album.kind.isSession(); });
    if (project == library.catalog().albums().end()) {
        std::fprintf(stderr, "no project\n");
        return 1;
    }
    const Uuid projectID = project->id;
    library.setActiveSessionID(projectID);
    library.uploads()->startLive(projectID, LiveAlbumRequest{.full = false, .days = 30});
    waitUntil([&] { return library.catalog().album(projectID) && library.catalog().album(projectID)->live; }, 60s);
    if (!library.catalog().album(projectID)->live) {
        std::fprintf(stderr, "the live album was not made: %s\n",
                     library.navigation()->lastMessage().value_or("").c_str());
        return 1;
    }
    const std::string gallery = library.catalog().album(projectID)->live->id;

    // When the service came to hold each photo, read on a thread of its own so the GUI thread only
    // does the app's work.
    std::mutex heldMutex;
    std::map<std::string, long long> heldAt;
    std::atomic<bool> polling = true;
    std::thread poller([&] {
        while (polling) {
            const nlohmann::json album = service.call("GET", "/test/uploads/albums/" + gallery);
            if (album.is_object() && album.contains("items")) {
                const std::lock_guard lock(heldMutex);
                for (const auto& item : album["items"])
                    if (item.value("complete", false) && item.contains("completedAtMs"))
                        heldAt[item.value("uid", "")] = item["completedAtMs"].get<long long>();
            }
            std::this_thread::sleep_for(100ms);  // the service stamps the time itself: polling adds no error
        }
    });

    long long longestStall = 0;
    double busiestTurn = 0;
    int gapsOverFrame = 0;   // gaps between ticks longer than a frame
    int turnsOverFrame = 0;  // of them, those the GUI thread spent working rather than waiting for a core
    QElapsedTimer sinceTick;
    double cpuAtTick = threadCpuMs();
    QTimer ticks;
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const double cpu = threadCpuMs();
        const long long gap = sinceTick.restart();
        const double turn = cpu - std::exchange(cpuAtTick, cpu);
        longestStall = std::max(longestStall, gap);
        busiestTurn = std::max(busiestTurn, turn);
        if (gap > kFrameMs) ++gapsOverFrame;
        if (turn > kFrameMs) ++turnsOverFrame;
    });

    std::map<std::string, long long> arrivedAt;  // by photo id
    std::vector<int> queueAtTenths;
    int shot = 0;
    QTimer camera;
    camera.setInterval(kShotInterval);
    QObject::connect(&camera, &QTimer::timeout, [&] {
        char name[32];
        std::snprintf(name, sizeof name, "DSC_%04d.JPG", shot + 1);
        const fs::path file = root / "camera" / name;
        fs::rename(root / "staging" / name, file);  // the camera's download, already on disk
        const long long arrival = nowMs();
        library.cameraUse()->cameraFileArrived(file);
        if (!library.catalog().items().empty()) arrivedAt[library.catalog().items().back()->id.string()] = arrival;
        if (++shot % 10 == 0) queueAtTenths.push_back(engine.queueLength() + int(engine.running().size()));
        if (shot == kShots) camera.stop();
    });

    sinceTick.start();
    ticks.start();
    camera.start();
    waitUntil([&] { return shot == kShots; });
    const int queueAtEnd = engine.queueLength() + int(engine.running().size());
    waitUntil(
        [&] {
            const std::lock_guard lock(heldMutex);
            return heldAt.size() >= arrivedAt.size();
        },
        600s);
    ticks.stop();
    polling = false;
    poller.join();

    std::vector<long long> latencies;
    {
        const std::lock_guard lock(heldMutex);
        for (const auto& [id, arrived] : arrivedAt)
            if (const auto held = heldAt.find(id); held != heldAt.end()) latencies.push_back(held->second - arrived);
    }
    std::printf("photos held by the service: %zu of %d\n", latencies.size(), kShots);
    std::printf("arrival to thumbnail and view copy held: p50 %lld ms, p95 %lld ms, max %lld ms\n",
                percentile(latencies, 0.5), percentile(latencies, 0.95), percentile(latencies, 1.0));
    std::printf("upload queue (queued and running) after each tenth arrival:");
    for (const int length : queueAtTenths) std::printf(" %d", length);
    std::printf("\nupload queue at the end of the burst: %d\n", queueAtEnd);
    std::printf("GUI thread: longest stall %lld ms, busiest turn %.1f ms of CPU\n", longestStall, busiestTurn);
    std::printf("GUI thread: %d gaps over %d ms, %d turns over %d ms of CPU\n", gapsOverFrame, kFrameMs, turnsOverFrame,
                kFrameMs);
    return latencies.size() == std::size_t(kShots) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path home = benchFolder() / "home";
    fs::create_directories(home);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    const int result = run();
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);
    return result;
}
