// The photo list of a 50,000-photo project: how long a filter and sort takes (on the list's
// background queue, until the rows land) and how much of a rating change runs on the main thread
// (the library's own update, the row change and the start and end of the re-ordering), which must
// stay under one 60 Hz frame (16 ms).

#include "ScratchLibraryMain.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Library.h"
#include "library/PhotoListModel.h"
#include "library/SelectionState.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr int kPhotos = 50'000;

// Each benchmark starts from an empty catalog (the one before saved its photos on the way out).
void removeCatalog() { std::filesystem::remove(std::getenv("VELMORA_CATALOG")); }

void fill(Library& library) {
    std::vector<PhotoRef> photos;
    photos.reserve(kPhotos);
    for (int i = 0; i < kPhotos; ++i) {
        auto photo = std::make_shared<PhotoItem>(
            Uuid::random(),
            "/home/user/Pictures/Cưới " + std::to_string(i / 500) + "/IMG_" + std::to_string(i) + ".CR3",
            EditSettings::neutral(), i % 2 == 0);
        PhotoMeta meta;
        meta.captureDate = Date{757380000.0 + double((i * 7919) % kPhotos) * 3};  // out of registration order
        meta.camera = "Canon EOS R5";
        meta.lens = i % 3 ? "RF 50mm F1.2" : "RF 85mm F1.2";
        meta.focal = 50;
        photo->meta = meta;
        photo->setRating(i % 6);
        photo->setKeywords({"cưới", "khách " + std::to_string(i % 40)});
        photos.push_back(std::move(photo));
    }
    library.catalog().registerPhotos(std::move(photos));
}

// Runs the main thread's events until the list has its rows; returns the time spent in them.
double settle(PhotoListModel& model) {
    double mainThread = 0;
    for (;;) {
        const auto start = Clock::now();
        QCoreApplication::processEvents();
        mainThread += std::chrono::duration<double>(Clock::now() - start).count();
        if (!model.ordering()) return mainThread;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Iteration time: from the query change until the list's rows land (the ordering on its queue
// and its two main-thread steps). The library's own synchronous refresh of `visible` for the same
// change is reported apart.
void BM_FilterAndSort(benchmark::State& state, SortKey key) {
    removeCatalog();
    Library library;
    fill(library);
    PhotoListModel& model = *library.photoList();
    settle(model);
    bool ascending = true;
    double mainThread = 0;
    double libraryRefresh = 0;
    for (auto _ : state) {
        ascending = !ascending;
        LibraryFilter filter = library.browsing()->filter();
        filter.minRating = ascending ? 2 : 1;
        filter.text = ascending ? "khách 1" : "";
        const auto changing = Clock::now();
        library.browsing()->setFilter(filter);
        library.browsing()->setSortKey(key);
        library.browsing()->setSortAscending(ascending);
        const auto start = Clock::now();
        libraryRefresh += std::chrono::duration<double>(start - changing).count();
        mainThread += settle(model);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rows"] = double(model.count());
    state.counters["mainThread_ms"] = 1000 * mainThread / double(state.iterations());
    state.counters["libraryVisible_ms"] = 1000 * libraryRefresh / double(state.iterations());
}
BENCHMARK_CAPTURE(BM_FilterAndSort, captureDate, SortKey::CaptureDate)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterAndSort, rating, SortKey::Rating)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterAndSort, name, SortKey::Name)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main thread's share of one rating key on the current photo: the library's update and its
// visible list, the row's dataChanged, then the queued start and the landing of the re-ordering.
void BM_RatingChangeMainThread(benchmark::State& state) {
    removeCatalog();
    Library library;
    fill(library);
    PhotoListModel& model = *library.photoList();
    settle(model);
    library.browsing()->refreshVisible(false);
    const PhotoRef target = library.items()[kPhotos / 2];
    library.selectionState()->setCurrentID(target->id);
    library.selectionState()->setSelection({target->id});
    long long rating = 0;
    for (auto _ : state) {
        rating = (rating + 1) % 6;
        const auto start = Clock::now();
        library.culling()->setRating(rating);
        const double direct = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(direct + settle(model));
    }
    state.counters["rows"] = double(model.count());
}
BENCHMARK(BM_RatingChangeMainThread)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runLibraryBenchmarks(argc, argv, "velmora-photolist-bench"); }
