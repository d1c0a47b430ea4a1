// Encoding a 24-megapixel export as a JPEG: the row encoder, handed the rows in strips as a render
// finishes them, against one compressor of the whole picture. Quality 92 (the export's default,
// full chroma) and 85 (halved chroma). The ratios come from one run, so they hold on 2 cores or 8.
// codeOneBand is the CPU of the bands' own work on one thread: transform and Huffman coding.

#include "io/Jpeg.h"
#include "io/JpegBands.h"
#include "io/JpegRows.h"

#include "TimingReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace velmora {
namespace {

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP
constexpr int kStripRows = 128;               // about what an export's strips hand over

// Gradients with texture and a little noise: about the bytes a photo takes.
const std::vector<std::uint8_t>& photo() {
    static const std::vector<std::uint8_t> rgb = [] {
        std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 3);
        std::uint32_t state = 7;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = pixels.data() + (std::size_t(y) * kWidth + x) * 3;
                state = state * 1664525u + 1013904223u;
                const int grain = int(state >> 29) - 4;
                const double wave = 40 * std::sin(x * 0.02) * std::sin(y * 0.015);
                p[0] = std::uint8_t(std::clamp(int(x * 200.0 / kWidth + wave) + grain, 0, 255));
                p[1] = std::uint8_t(std::clamp(int(y * 200.0 / kHeight - wave) + grain, 0, 255));
                p[2] = std::uint8_t(std::clamp(int(128 + wave * 1.5) + grain, 0, 255));
            }
        return pixels;
    }();
    return rgb;
}

void encodeWhole(benchmark::State& state) {
    const auto& rgb = photo();
    const int quality = int(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto encoded = jpeg::encodeRows(rgb.data(), kWidth, kHeight, kWidth * 3, quality);
        if (!encoded) state.SkipWithError(encoded.error().message.c_str());
        bytes = encoded ? encoded->size() : 0;
    }
    state.counters["MP/s"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(encodeWhole)->Arg(92)->Arg(85)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

void encodeRowsInStrips(benchmark::State& state) {
    const auto& rgb = photo();
    const int quality = int(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        jpeg::RowEncoder encoder(rgb.data(), kWidth, kHeight, kWidth * 3, quality);
        for (int rows = 0; rows < kHeight;) encoder.rowsReady(rows = std::min(kHeight, rows + kStripRows));
        const auto encoded = encoder.finish();
        if (!encoded) state.SkipWithError(encoded.error().message.c_str());
        bytes = encoded ? encoded->size() : 0;
    }
    state.counters["MP/s"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(encodeRowsInStrips)->Arg(92)->Arg(85)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5);

void codeOneBand(benchmark::State& state) {
    const auto& rgb = photo();
    const int quality = int(state.range(0));
    const jpeg::CompressionSettings settings{kWidth, kHeight, quality, jpeg::chromaSubsampling(quality)};
    for (auto _ : state) {
        jpeg::CodedBand band;
        band.rows = kHeight;
        if (const auto why = jpeg::codeBand(rgb.data(), kWidth * 3, settings, band)) state.SkipWithError(why->c_str());
        benchmark::DoNotOptimize(band.rest.bytes().data());
    }
    state.counters["MP/s"] = benchmark::Counter(24.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(codeOneBand)->Arg(92)->Arg(85)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    velmora::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* quality : {"92", "85"}) {
        const double whole = reporter.time(std::string("encodeWhole/") + quality);
        const double strips = reporter.time(std::string("encodeRowsInStrips/") + quality);
        if (whole > 0 && strips > 0)
            std::printf("encodeRowsInStrips / encodeWhole at quality %s: %.2fx the time\n", quality, strips / whole);
    }
    return reporter.failed() ? 1 : 0;
}
