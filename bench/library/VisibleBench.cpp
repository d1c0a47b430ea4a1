// The grid recomputes its whole list on every change of filter, sort or marks: with 100,000
// photos one refresh (source, blurry marks, filter, sort, stacking) must stay interactive.

#include "ScratchLibraryMain.h"
#include "library/BrowsingState.h"
#include "library/Library.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace velmora;

constexpr int kPhotos = 100'000;

void fill(Library& library) {
    for (int i = 0; i < kPhotos; ++i) {
        auto photo = std::make_shared<PhotoItem>(
            Uuid::random(),
            "/home/user/Pictures/Cưới " + std::to_string(i / 500) + "/IMG_" + std::to_string(i) + ".CR3",
            EditSettings::neutral(), i % 2 == 0);
        PhotoMeta meta;
        meta.captureDate = Date{757380000.0 + 0.4 * i + (i % 7 == 0 ? 5.0 : 0.0)};  // bursts of a few frames
        meta.camera = "Canon EOS R5";
        meta.lens = "RF 50mm F1.2";
        meta.focal = 50;
        meta.sharpness = double((i * 37) % 400);
        photo->meta = meta;
        photo->setRating(i % 6);
        library.registerPhoto(std::move(photo));
    }
}

void BM_RefreshVisible(benchmark::State& state, SortKey key, bool ascending) {
    Library library;
    fill(library);
    library.browsing()->setFilter({.minRating = 2});
    library.browsing()->setSortKey(key);
    library.browsing()->setSortAscending(ascending);
    for (auto _ : state) {
        library.browsing()->refreshVisible(true);
        benchmark::DoNotOptimize(library.browsing()->visible().data());
    }
    state.counters["visible"] = double(library.browsing()->visible().size());
}
BENCHMARK_CAPTURE(BM_RefreshVisible, captureDateStacked, SortKey::CaptureDate, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefreshVisible, ratingDescending, SortKey::Rating, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefreshVisible, name, SortKey::Name, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLibraryBenchmarks(argc, argv, "velmora-visible-bench"); }
