// The Nimbra upload tab over a queue of 10,000 jobs for three albums and 20 projects with live
// albums: one rebuild of its cards and its 30 waiting lines, against one plain walk of the whole
// queue in the same run. The cards read the engine's counters, so the rebuild stays far below the
// walk however long the queue grows.

#include "NimbraStatusRows.h"
#include "delivery/LiveShare.h"
#include "library/Album.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

constexpr int kJobs = 10'000;

fs::path freshFolder() {
    const fs::path folder = fs::path(QDir::tempPath().toStdString()) / "velmora-status-panel-bench";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    return folder;
}

struct Setup {
    Setup() {
        std::ofstream(folder / "IMG.JPG") << "jpeg";
        for (int i = 0; i < kJobs; ++i)
            engine.enqueue(folder / "IMG.JPG", "IMG_" + std::to_string(i) + ".JPG", "uid-" + std::to_string(i),
                           "g" + std::to_string(i % 3), {});
        for (int i = 0; i < 20; ++i) {
            Album project;
            project.id = Uuid::random();
            project.name = "Dự án " + std::to_string(i);
            project.kind = Album::Kind::session("/shots/" + std::to_string(i));
            project.live =
                LiveGallery{.id = "live-" + std::to_string(i), .guestLink = "https://g.test/" + std::to_string(i)};
            albums.push_back(project);
        }
    }
    fs::path folder = freshFolder();
    LiveShare engine{LiveShare::Dependencies{folder / "nimbra-queue.json", folder, nullptr, [] {}, {}}};
    std::vector<Album> albums;
};

Setup& setup() {
    static Setup shared;
    return shared;
}

void rebuild(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        auto cards = ui::statusCards(s.albums, s.engine, {});
        auto lines = ui::NimbraWaitingLines::of(s.engine);
        benchmark::DoNotOptimize(cards.data());
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(rebuild)->Unit(benchmark::kMicrosecond);

// The baseline: every job looked at once.
void walkQueue(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        std::set<std::string> galleries;
        for (const LiveShare::Job& job : s.engine.queue()) galleries.insert(job.gallery);
        benchmark::DoNotOptimize(galleries.size());
    }
}
BENCHMARK(walkQueue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
