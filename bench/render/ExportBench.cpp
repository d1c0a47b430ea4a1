// The end-to-end export of a 24-megapixel camera JPEG to JPEG: decode, render, colour
// conversion, encode and metadata, with the default settings and with a typical edit. The decode
// alone is measured in the same run, so the printed share of the export that is not decoding
// holds on 2 cores or 8.

#include "DngWriter.h"
#include "TimingReporter.h"
#include "io/Jpeg.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"
#include "util/ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 6000, kHeight = 4000;

// A 24 MP photo-like JPEG (gradients and fine detail, so the encoder has real work), written once.
const fs::path& sourcePhoto() {
    static const fs::path file = [] {
        const fs::path folder = fs::temp_directory_path() / "velmora-export-bench";
        fs::create_directories(folder);
        RgbImage picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            std::uint8_t* p = picture.row(y);
            for (int x = 0; x < kWidth; ++x, p += 3) {
                const float detail = 20.0f * std::sin(float(x) * 0.7f) * std::cos(float(y) * 0.5f);
                p[0] = std::uint8_t(std::clamp(40.0f + 180.0f * float(x) / kWidth + detail, 0.0f, 255.0f));
                p[1] = std::uint8_t(std::clamp(90.0f + 60.0f * std::sin(float(y) * 0.002f) + detail, 0.0f, 255.0f));
                p[2] = std::uint8_t(std::clamp(200.0f - 150.0f * float(y) / kHeight + detail, 0.0f, 255.0f));
            }
        }
        const fs::path path = folder / "P1000123.JPG";
        if (!jpeg::writeFile(picture, path, 92)) std::abort();
        return path;
    }();
    return file;
}

void setRate(benchmark::State& state) {
    state.counters["MP/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void decodeOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(EditRenderer::load(sourcePhoto()));
    setRate(state);
}
BENCHMARK(decodeOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

void exportWith(benchmark::State& state, const EditSettings& edits) {
    Exporter::Request request;
    request.source = sourcePhoto();
    request.edits = edits;
    request.destination = sourcePhoto().parent_path() / "P1000123_edit.jpg";
    for (auto _ : state)
        if (!Exporter::exportPhoto(request)) state.SkipWithError("export failed");
    setRate(state);
}

void exportDefaultSettings(benchmark::State& state) { exportWith(state, EditSettings{}); }
BENCHMARK(exportDefaultSettings)->UseRealTime()->Unit(benchmark::kMillisecond);

// What a wedding photo typically gets: exposure and tone, warmth, a curve, a vignette and crop.
void exportTypicalEdit(benchmark::State& state) {
    EditSettings edits;
    edits.basic.exposure = 0.35;
    edits.basic.contrast = 12;
    edits.basic.highlights = -30;
    edits.basic.shadows = 25;
    edits.basic.temperature = 8;
    edits.basic.vibrance = 15;
    edits.basic.vignette = -0.2;
    edits.basic.curveMaster = {{0, 0}, {0.25, 0.22}, {0.75, 0.8}, {1, 1}};
    edits.crop.x = 0.05;
    edits.crop.width = 0.9;
    exportWith(state, edits);
}
BENCHMARK(exportTypicalEdit)->UseRealTime()->Unit(benchmark::kMillisecond);

// A 24 MP Bayer DNG (smooth gradients with texture), written once.
const fs::path& sourceRaw() {
    static const fs::path file = [] {
        const fs::path path = sourcePhoto().parent_path() / "P1000124.DNG";
        test::DngSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.asShotNeutral = {0.55, 1, 0.75};
        spec.scene = [](int x, int y, int c) {
            const double base = 0.05 + 0.5 * x / kWidth + 0.2 * std::sin(y * 0.013) * std::sin(x * 0.007);
            return std::clamp(base * (c == 1 ? 1.0 : c == 0 ? 0.6 : 0.8) + ((x ^ y) & 8 ? 0.02 : 0.0), 0.0, 1.0);
        };
        if (!test::writeDng(spec, path)) std::abort();
        return path;
    }();
    return file;
}

// Full-size export of the RAW with default settings; "peak MB" is the process's memory
// high-water mark over the export, its mark reset first (so what ran before does not count).
void exportRaw24MP(benchmark::State& state) {
    Exporter::Request request;
    request.source = sourceRaw();
    request.destination = sourceRaw().parent_path() / "P1000124_edit.jpg";
    std::int64_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the high-water mark
        const std::int64_t before = memoryFootprint().value_or(MemoryFootprint{}).current;
        state.ResumeTiming();
        if (!Exporter::exportPhoto(request)) state.SkipWithError("export failed");
        const auto after = memoryFootprint().value_or(MemoryFootprint{});
        peak = std::max(peak, after.peak - std::min(before, after.peak));
        state.counters["peak MB"] = double(after.peak >> 20);
        state.counters["peak over start MB"] = double(peak >> 20);
    }
    setRate(state);
}
BENCHMARK(exportRaw24MP)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatios(const TimingReporter& reporter) {
    const double decode = reporter.time("decodeOnly");
    for (const char* name : {"exportDefaultSettings", "exportTypicalEdit"})
        if (decode > 0 && reporter.time(name) > 0)
            std::printf("%s / decode: %.2fx the time (the rest is render, colour, encode and metadata)\n", name,
                        reporter.time(name) / decode);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(
        argc, argv, [] {}, velmora::printRatios);
}
