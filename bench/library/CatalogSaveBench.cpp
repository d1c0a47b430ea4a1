// A realistic catalog save: 50,000 edited photos, each with a full edit document (global
// sliders, a radial and a brushed local adjustment, heal spots) and two snapshots. A change
// costs the main thread only the snapshot of the records (unchanged photos share theirs); the
// encoding and the write run on the catalog writer's thread. Both shares are reported.

#include "library/CatalogStore.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "tethering/QtMainLoop.h"

#include "RealisticCatalog.h"
#include "TimingReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace velmora;
using namespace std::chrono_literals;

constexpr std::size_t kPhotos = 50'000;

PhotoCatalog& bigCatalog() {
    static PhotoCatalog* catalog = [] {
        static QObject context;
        static QtMainLoop loop(&context);  // the save debounce is never asked for here
        auto* made = new PhotoCatalog(loop, 1000ms);
        std::vector<PhotoRef> photos;
        photos.reserve(kPhotos);
        for (std::size_t i = 0; i < kPhotos; ++i)
            photos.push_back(std::make_shared<PhotoItem>(bench::realisticRecord(i)));
        made->registerPhotos(std::move(photos));
        return made;
    }();
    return *catalog;
}

std::filesystem::path benchFile(const char* name) {
    const auto folder = std::filesystem::path(QDir::tempPath().toStdString()) / "velmora-catalog-save-bench";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// The main thread's part of one change: a rating key on one photo, then the snapshot.
void mainThreadPerChange(benchmark::State& state) {
    PhotoCatalog& catalog = bigCatalog();
    (void)catalog.snapshot();  // every record made once, as after the first save
    std::size_t i = 0;
    for (auto _ : state) {
        catalog.items()[i % kPhotos]->setRating(long(i % 6));
        ++i;
        benchmark::DoNotOptimize(catalog.snapshot());
    }
}
BENCHMARK(mainThreadPerChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first snapshot after loading: every record is made.
void mainThreadFirstSnapshot(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        for (const PhotoRef& photo : bigCatalog().items()) photo->setFlag(photo->flag());  // drops each record
        state.ResumeTiming();
        benchmark::DoNotOptimize(bigCatalog().snapshot());
    }
}
BENCHMARK(mainThreadFirstSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The writer thread's part: encoding and the atomic write of the same snapshot.
void writerThreadPerSave(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    const CatalogSnapshot snapshot = bigCatalog().snapshot();
    for (auto _ : state)
        if (!catalog::save(file, snapshot)) state.SkipWithError("save failed");
    std::error_code ignored;
    state.counters["MB"] = double(std::filesystem::file_size(file, ignored)) / 1e6;
}
BENCHMARK(writerThreadPerSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void printShares(const TimingReporter& reporter) {
    const double main = reporter.time("mainThreadPerChange"), writer = reporter.time("writerThreadPerSave");
    if (main > 0 && writer > 0)
        std::printf("main thread per change: %.2f ms (%.1f%% of a save; budget 16 ms)\n", main,
                    100.0 * main / (main + writer));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int code = velmora::runBenchmarks(
        argc, argv, [] { bigCatalog(); }, printShares);
    std::error_code ignored;
    std::filesystem::remove_all(benchFile("x").parent_path(), ignored);
    return code;
}
