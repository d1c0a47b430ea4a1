// The recheck after a catalog load: every photo a project delivered to its live album is
// fingerprinted again and compared with what went up. For 10,000 delivered photos, reported: the
// recheck's total time (from the catalog load to the last photo judged) and the main event loop's
// longest stall, measured by a 1 ms timer that notes the largest gap between its ticks: apart
// for the catalog load and for the recheck that follows it. On a loaded machine a gap can be the
// GUI thread waiting for a core, so the largest GUI-thread CPU time between two ticks is printed
// beside it: the work that ran without a break.

#include "TestLibrary.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "library/CatalogKeeper.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace {

using namespace velmora;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kPhotos = 10'000;

fs::path benchFolder() { return fs::path(QDir::tempPath().toStdString()) / "velmora-recheck-bench"; }

void writeShoot(const fs::path& folder) {
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    fs::create_directories(folder);
    for (int i = 0; i < kPhotos; ++i)
        std::ofstream(folder / ("IMG_" + std::to_string(10000 + i) + ".JPG"), std::ios::binary)
            .write(bytes.constData(), bytes.size());
}

struct Stalls {
    qint64 longest = 0;  // wall time between two ticks
    double busiest = 0;  // GUI-thread CPU time between two ticks
};

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void waitUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// A catalog whose project of 10,000 photos has a live album that holds them all, each with an
// edit since: the recheck finds every one stale.
void prepare(LiveShare& engine) {
    const fs::path shoot = benchFolder() / "Shoot";
    writeShoot(shoot);
    const test::TestLibrary held =
        test::makeTestLibrary({.saveDelay = 10ms, .uploadRecheckDelay = 3600s, .liveShare = &engine});
    Library& library = *held;
    library.projects()->newProject(shoot);
    waitUntil([&] { return !library.importer()->importRunning() && !library.catalog().items().empty(); });
    std::vector<Album> albums = library.catalog().albums();
    for (Album& album : albums) {
        if (!album.kind.isSession()) continue;
        album.live = LiveGallery{
            "bench",     "https://example.invalid/c/bench", "https://example.invalid/g/bench", "", true, false,
            std::nullopt};
        EditSettings older = EditSettings::neutral();
        older.basic.exposure = 0.25;
        for (const Uuid& id : album.photoIDs) engine.rememberPrint(older, "bench", id);
    }
    library.catalog().setAlbums(std::move(albums));
    if (!library.catalogKeeper()->saveCatalogNow()) std::abort();
    engine.flush();
}

void recheckTenThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        fs::remove_all(benchFolder() / "data", ignored);
        fs::create_directories(benchFolder() / "data");
        setenv("VELMORA_CATALOG", (benchFolder() / "data" / "catalog.glintcat.json").c_str(), 1);
        ImportSettings settings;
        settings.rootFolder = (benchFolder() / "Projects").string();
        Library::save(settings, "importSettings");
        Library::standardDefaults().setBoolean("printsV2", true);
        LiveShare engine(
            {benchFolder() / "data" / "nimbra-queue.json", benchFolder() / "data" / "tmp", nullptr, [] {}, {}});
        prepare(engine);

        Stalls load, recheck;
        Stalls* phase = &load;
        QElapsedTimer sinceTick;
        double cpuAtTick = threadCpuMs();
        QTimer ticks;
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            const double cpu = threadCpuMs();
            phase->longest = std::max(phase->longest, sinceTick.restart());
            phase->busiest = std::max(phase->busiest, cpu - std::exchange(cpuAtTick, cpu));
        });
        state.ResumeTiming();

        sinceTick.start();
        ticks.start();
        const test::TestLibrary held = test::makeTestLibrary({.uploadRecheckDelay = 0ms, .liveShare = &engine});
        Library& library = *held;
        waitUntil([&] { return !library.catalogKeeper()->catalogLoading(); });
        phase = &recheck;
        waitUntil([&] { return library.uploads()->staleUploads().size() == std::size_t(kPhotos); });
        ticks.stop();

        state.PauseTiming();
        state.counters["load_stall_ms"] = double(load.longest);
        state.counters["load_gui_cpu_ms"] = load.busiest;
        state.counters["recheck_stall_ms"] = double(recheck.longest);
        state.counters["recheck_gui_cpu_ms"] = recheck.busiest;
        state.counters["photos"] = double(library.uploads()->staleUploads().size());
        state.ResumeTiming();
    }
}
BENCHMARK(recheckTenThousand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const fs::path home = benchFolder() / "home";
    fs::create_directories(home);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, home.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);
    return 0;
}
