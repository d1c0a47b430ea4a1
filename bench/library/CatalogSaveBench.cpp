// A realistic catalog save: 50,000 edited photos, each with a full edit document (global
// sliders, a radial and a brushed local adjustment, heal spots) and two snapshots. A change
// costs the main thread only the snapshot of the records (unchanged photos share theirs); the
// encoding and the write run on the catalog writer's thread. Both shares are reported.

#include "library/CatalogStore.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"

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

EditSettings fullDocument(std::size_t i) {
    EditSettings s = EditSettings::neutral();
    s.basic.exposure = 0.35 + double(i % 7) / 10;
    s.basic.contrast = 12;
    s.basic.highlights = -40;
    s.basic.shadows = 35;
    s.basic.temperature = 5200;
    s.basic.vibrance = 14;
    LocalAdjustment radial(MaskComponent::Kind::Radial);
    radial.exposure = 0.4;
    radial.clarity = 10;
    LocalAdjustment brushed(MaskComponent::Kind::Brush);
    MaskStroke stroke;
    stroke.radius = 0.03;
    stroke.feather = 0.5;
    stroke.flow = 0.8;
    for (int p = 0; p < 40; ++p) stroke.points.push_back({0.3 + p * 0.005, 0.4 + p * 0.002});
    brushed.components.front().strokes.push_back(stroke);
    brushed.shadows = 20;
    s.local = {radial, brushed};
    for (int h = 0; h < 3; ++h) {
        HealSpot spot;
        spot.x = 0.2 + h * 0.1;
        spot.sourceX = 0.25 + h * 0.1;
        s.manual.heal.push_back(spot);
    }
    return s;
}

PhotoCatalog& bigCatalog() {
    static PhotoCatalog* catalog = [] {
        auto* made = new PhotoCatalog(1000ms);
        std::vector<PhotoRef> photos;
        photos.reserve(kPhotos);
        for (std::size_t i = 0; i < kPhotos; ++i) {
            const std::string path = "/home/user/Pictures/Velmora Photo/Cưới " + std::to_string(i / 500) +
                                     "/Goc/IMG_" + std::to_string(i) + ".CR3";
            auto photo = std::make_shared<PhotoItem>(Uuid::random(), path, fullDocument(i), i % 2 == 0);
            photo->setRating(long(i % 6));
            photo->setKeywords({"cưới", "Đà Lạt"});
            PhotoMeta meta;
            meta.captureDate = Date{757380000.0 + double(i)};
            meta.camera = "Canon EOS R5";
            meta.lens = "RF 85mm F1.2 L USM";
            meta.iso = 400;
            meta.shutter = 0.004;
            meta.aperture = 1.8;
            meta.focal = 85;
            meta.width = 8192;
            meta.height = 5464;
            meta.fileSize = 45'000'000;
            meta.sharpness = 512.0;
            photo->meta = meta;
            photo->setSnapshots({Snapshot{Uuid::random(), "Snapshot 1", Date{757390000.0}, EditSettings::neutral()},
                                 Snapshot{Uuid::random(), "Snapshot 2", Date{757390100.0}, fullDocument(i + 1)}});
            photos.push_back(std::move(photo));
        }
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
    const int code = velmora::runBenchmarks(argc, argv, [] { bigCatalog(); }, printShares);
    std::error_code ignored;
    std::filesystem::remove_all(benchFile("x").parent_path(), ignored);
    return code;
}
