// Enqueuing 10,000 photos for one album, one enqueue per main-loop turn as a shoot hands them in.
// The queue file is encoded and written on the engine's writer; the main thread only copies a
// snapshot when the writer is free. Reported: the main thread's total time in the engine, its
// longest single step, and the bytes written; then the save and the load of a 10,000-job file.

#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "util/FileIO.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <filesystem>
#include <string>

namespace {

using namespace velmora;
namespace fs = std::filesystem;

constexpr int kPhotos = 10'000;

fs::path benchFolder() { return fs::path(QDir::tempPath().toStdString()) / "velmora-upload-queue-bench"; }

// The large base keeps the last group at 12 digits for every i, as a UUID needs: i = 0 ends in
// 100000000000, i = 9999 in 100000009999.
std::string uid(int i) { return "5A1B2C3D-0000-4000-8000-" + std::to_string(100000000000LL + i); }

void enqueueTenThousand(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        // The engine loads its queue file when constructed, so one left by an earlier run would
        // add to the count checked at the end.
        fs::remove_all(benchFolder(), ignored);
        fs::create_directories(benchFolder());
        LiveShare engine(
            LiveShare::Dependencies{benchFolder() / "nimbra-queue.json", benchFolder(), nullptr, [] {}, {}});
        qint64 guiNanos = 0, longestNanos = 0;
        QElapsedTimer step;
        // Runs one piece of main-thread work, adds its time to the total and keeps the longest.
        // The enqueue and the event pass go through it separately, so the longest step is one or
        // the other, not their sum.
        const auto timed = [&](const auto& work) {
            step.start();
            work();
            const qint64 spent = step.nsecsElapsed();
            guiNanos += spent;
            longestNanos = std::max(longestNanos, spent);
        };
        state.ResumeTiming();

        for (int i = 0; i < kPhotos; ++i) {
            const std::string name = "IMG_" + std::to_string(10000 + i) + ".JPG";
            timed([&] { engine.enqueue(benchFolder() / "Shoot" / name, name, uid(i), "gallery-1", {.temp = true}); });
            timed([] { QCoreApplication::processEvents(); });  // the writer's completions
        }
        // Called outside timed(), so waiting here counts in the benchmark's wall time but not in
        // the main thread's total. The event pass after it is timed, as it runs what the flush
        // left posted.
        engine.flush();
        timed([] { QCoreApplication::processEvents(); });

        state.PauseTiming();
        if (engine.queueLength() != kPhotos) state.SkipWithError("not every photo was queued");
        state.counters["gui_total_ms"] = double(guiNanos) / 1e6;
        state.counters["longest_step_ms"] = double(longestNanos) / 1e6;
        state.counters["bytes_written_MB"] = double(engine.bytesWritten()) / 1e6;
        // The clock must be running again when the body ends, because the benchmark loop stops it
        // itself after the last iteration.
        state.ResumeTiming();
    }
}
// One iteration is already 10,000 enqueues. Real time is used because CPU time of the main thread
// would miss the writer's share.
BENCHMARK(enqueueTenThousand)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

UploadQueueState tenThousandJobs() {
    UploadQueueState state;
    for (int i = 0; i < kPhotos; ++i) {
        const std::string name = "IMG_" + std::to_string(10000 + i) + ".JPG";
        state.queue.push_back(
            {uid(i), "gallery-1", "/home/studio/Shoot/" + name, name, {}, {}, true, std::string("acct"), {}});
        // Stems are kept per gallery, under the same key as the jobs' gallery field.
        state.stems["gallery-1"].insert(uploadStem(name));
    }
    state.sent["gallery-1"] = 1234;
    return state;
}

void saveTenThousandJobFile(benchmark::State& state) {
    // Built once outside the loop, so an iteration times only the encoding and the file write.
    const UploadQueueState jobs = tenThousandJobs();
    fs::create_directories(benchFolder());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = encodeQueueFile(jobs);
        bytes = text->size();
        // Replace lets each iteration overwrite the file of the one before; 0600 leaves it
        // readable and writable by its owner only.
        if (!files::writeAtomically(benchFolder() / "saved.json", *text, files::Existing::Replace, 0600))
            state.SkipWithError("write failed");
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
}
BENCHMARK(saveTenThousandJobFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void loadTenThousandJobFile(benchmark::State& state) {
    fs::create_directories(benchFolder());
    const auto file = benchFolder() / "load" / "nimbra-queue.json";
    fs::create_directories(file.parent_path());
    // The file is written once, before timing starts. If that fails, the skip keeps the loop below
    // from running at all.
    if (!files::writeAtomically(file, *encodeQueueFile(tenThousandJobs()))) state.SkipWithError("write failed");
    for (auto _ : state) {
        // Construction does the load, so the queue length can be checked on the next line. The
        // engine's destruction at the end of the body is timed too.
        LiveShare engine(LiveShare::Dependencies{file, benchFolder(), nullptr, [] {}, {}});
        if (engine.queueLength() != kPhotos) state.SkipWithError("the file did not load");
    }
}
BENCHMARK(loadTenThousandJobFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Has to exist before the benchmarks run, since the enqueue benchmark calls processEvents()
    // for the writer's completions.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
