// Start-up reads the whole catalog and every save writes it whole. With 100,000 realistic photos
// (full edit documents and two snapshots each, about 1.7 GB of JSON) loading should stay within
// 10x a raw read of the same file, a save within 2x a raw write, and a one-photo change within
// 5 ms of encoding. The baselines write and read the same bytes without any coding.

#include "library/CatalogEncoder.h"
#include "library/CatalogStore.h"
#include "library/PhotoItem.h"
#include "util/FileIO.h"

#include "RealisticCatalog.h"
#include "TimingReporter.h"

#include <benchmark/benchmark.h>

#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace velmora;

// VELMORA_BENCH_PHOTOS takes a smaller catalog on a small machine: the ratios hold at any size.
const std::size_t kPhotos = [] {
    const char* photos = std::getenv("VELMORA_BENCH_PHOTOS");
    const long long count = photos ? std::atoll(photos) : 0;
    return count > 0 ? std::size_t(count) : std::size_t(100'000);
}();

CatalogSnapshot& bigSnapshot() {
    static CatalogSnapshot snapshot = [] {
        CatalogSnapshot made;
        made.photos.reserve(kPhotos);
        for (std::size_t i = 0; i < kPhotos; ++i)
            made.photos.push_back(std::make_shared<const PhotoRecord>(bench::realisticRecord(i)));
        made.rest.trash.emplace();
        made.rest.projectsMigrated = true;
        return made;
    }();
    return snapshot;
}

const std::string& bigText() {
    static const std::string text = *encodeCatalog(bigSnapshot());
    return text;
}

std::filesystem::path benchFile(const char* name) {
    const auto folder = std::filesystem::path(QDir::tempPath().toStdString()) / "velmora-catalog-bench";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Start-up: reading and decoding every record.
void loadAll(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    if (!files::writeAtomically(file, bigText())) state.SkipWithError("write failed");
    for (auto _ : state) {
        const auto outcome = catalog::load(file);
        if (outcome.state != catalog::LoadOutcome::State::Loaded) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = double(bigText().size()) / 1e6;
}
BENCHMARK(loadAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first save after start-up: every record encoded.
void saveAll(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    for (auto _ : state)
        if (!catalog::save(file, bigSnapshot())) state.SkipWithError("save failed");
    state.counters["photos/s"] = benchmark::Counter(double(kPhotos), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(saveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

// One photo's rating changes between saves, as the library's snapshot shows it: a new record.
void changeOne(CatalogSnapshot& snapshot, std::size_t& turn) {
    const std::size_t at = (turn++ * 7919) % kPhotos;
    PhotoRecord changed = *snapshot.photos[at];
    changed.rating = long(turn % 6);
    snapshot.photos[at] = std::make_shared<const PhotoRecord>(std::move(changed));
}

// Every later save: the encoder keeps each unchanged record's bytes.
void saveOneChange(benchmark::State& state) {
    const auto file = benchFile("catalog.json");
    CatalogEncoder encoder;
    (void)encoder.encode(bigSnapshot());
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOne(bigSnapshot(), turn);
        state.ResumeTiming();
        if (!catalog::save(file, bigSnapshot(), encoder)) state.SkipWithError("save failed");
    }
}
BENCHMARK(saveOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// The encoding part of such a save, without the write.
void encodeOneChange(benchmark::State& state) {
    CatalogEncoder encoder;
    (void)encoder.encode(bigSnapshot());
    std::size_t turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeOne(bigSnapshot(), turn);
        state.ResumeTiming();
        const auto encoded = encoder.encode(bigSnapshot());
        if (!encoded || encoder.lastEncodedCount() != 1) state.SkipWithError("more than one record encoded");
        benchmark::DoNotOptimize(encoded);
    }
}
BENCHMARK(encodeOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// Baselines: the same bytes written atomically and read back, without any coding.
void rawWrite(benchmark::State& state) {
    const auto file = benchFile("raw.json");
    for (auto _ : state)
        if (!files::writeAtomically(file, bigText())) state.SkipWithError("write failed");
}
BENCHMARK(rawWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void rawRead(benchmark::State& state) {
    const auto file = benchFile("raw.json");
    (void)files::writeAtomically(file, bigText());
    for (auto _ : state) benchmark::DoNotOptimize(files::read(file));
}
BENCHMARK(rawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints "loadAll / rawRead: 7.3x (goal 10x)" and the like after the table.
void printRatios(const TimingReporter& reporter) {
    const auto ratio = [&reporter](const char* a, const char* b, const char* goal) {
        const double x = reporter.time(a), y = reporter.time(b);
        if (x > 0 && y > 0) std::printf("%s / %s: %.2fx (%s)\n", a, b, x / y, goal);
    };
    ratio("loadAll", "rawRead", "goal: at most 10x");
    ratio("saveOneChange", "rawWrite", "goal: at most 2x");
    ratio("saveAll", "rawWrite", "the first save after start-up");
    if (const double encode = reporter.time("encodeOneChange"); encode > 0)
        std::printf("encodeOneChange: %.2f ms (goal: at most 5 ms)\n", encode);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = velmora::runBenchmarks(
        argc, argv, [] { bigText(); }, printRatios);
    std::error_code ignored;
    std::filesystem::remove_all(benchFile("x").parent_path(), ignored);
    return code;
}
