// Every catalog save rewrites the whole file and start-up reads it whole: with 100,000 photos
// both must stay well under a second. The baseline is writing and reading the same bytes raw,
// so the ratio shows what coding costs on top of the disk.

#include "util/FileIO.h"
#include "library/CatalogStore.h"
#include "library/PhotoItem.h"

#include "TimingReporter.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

using namespace velmora;

constexpr std::size_t kPhotos = 100'000;

const CatalogFile& bigCatalog() {
    static const CatalogFile catalog = [] {
        CatalogFile c;
        c.photos.reserve(kPhotos);
        for (std::size_t i = 0; i < kPhotos; ++i) {
            PhotoRecord r;
            r.id = Uuid::random();
            r.path = "/home/user/Pictures/Velmora Photo/Cưới " + std::to_string(i / 500) + "/Goc/IMG_" +
                     std::to_string(i) + ".CR3";
            r.settings.basic.exposure = 0.35;
            r.settings.basic.contrast = 12;
            r.rating = long(i % 6);
            r.keywords = {"cưới", "Đà Lạt"};
            r.added = Date{757382400.0 + double(i)};
            r.fromCamera = i % 2 == 0;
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
            r.meta = meta;
            c.photos.push_back(std::move(r));
        }
        c.trash.emplace();
        c.projectsMigrated = true;
        return c;
    }();
    return catalog;
}

std::filesystem::path benchFile(const char* name) {
    const auto folder = std::filesystem::path(QDir::tempPath().toStdString()) / "velmora-catalog-bench";
    std::filesystem::create_directories(folder);
    return folder / name;
}

void catalogSave(benchmark::State& state) {
    const auto file = benchFile("save.json");
    bigCatalog();
    for (auto _ : state)
        if (!catalog::save(file, bigCatalog())) state.SkipWithError("save failed");
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(catalogSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void catalogLoad(benchmark::State& state) {
    const auto file = benchFile("load.json");
    if (!catalog::save(file, bigCatalog())) state.SkipWithError("save failed");
    for (auto _ : state) {
        const auto outcome = catalog::load(file);
        if (outcome.state != catalog::LoadOutcome::State::Loaded) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(catalogLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the library adds: one live item per record on load and one record per item on save.
void photoItemsRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::unique_ptr<PhotoItem>> items;
        items.reserve(kPhotos);
        for (const auto& r : bigCatalog().photos) items.push_back(std::make_unique<PhotoItem>(r));
        std::vector<PhotoRecord> records;
        records.reserve(kPhotos);
        for (const auto& item : items) records.push_back(item->record());
        benchmark::DoNotOptimize(records);
    }
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(photoItemsRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baselines: the same bytes written atomically and read back, without any coding.
void rawWrite(benchmark::State& state) {
    const std::string text = *json::encode(bigCatalog());
    const auto file = benchFile("raw.json");
    for (auto _ : state)
        if (!files::writeAtomically(file, text)) state.SkipWithError("write failed");
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(rawWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void rawRead(benchmark::State& state) {
    const auto file = benchFile("raw.json");
    (void)files::writeAtomically(file, *json::encode(bigCatalog()));
    for (auto _ : state) benchmark::DoNotOptimize(files::read(file));
}
BENCHMARK(rawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints "catalogSave / rawWrite: 7.3x" and the like after the table.
void printRatios(const TimingReporter& reporter) {
    const auto ratio = [&reporter](const char* a, const char* b) {
        const double x = reporter.time(a), y = reporter.time(b);
        if (x > 0 && y > 0) std::printf("%s / %s: %.1fx\n", a, b, x / y);
    };
    ratio("catalogSave", "rawWrite");
    ratio("catalogLoad", "rawRead");
}

}  // namespace

int main(int argc, char** argv) {
    const int code = velmora::runBenchmarks(argc, argv, [] {}, printRatios);
    std::error_code ignored;
    std::filesystem::remove_all(benchFile("x").parent_path(), ignored);
    return code;
}
