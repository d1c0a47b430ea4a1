// Rendering a 24-megapixel photo with neutral settings to an 8-bit sRGB bitmap: the whole path a
// full-size export or preview of an unedited photo takes (pipeline, tile loop, encoding). The
// ratio to a plain memcpy of the working pixels, measured in the same run, holds on 2 cores or 8.

#include "TimingReporter.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"
#include "image/Kernels.h"
#include "render/EditRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace velmora {
namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// The decoded photo, made once outside the timed loops.
struct BenchPhoto {
    PixelBuffer pixels{Rect{0, 0, kWidth, kHeight}};
    Image image;
    PixelBuffer copy{Rect{0, 0, kWidth, kHeight}};

    BenchPhoto() {
        for (int y = 0; y < kHeight; ++y) {
            float4* row = pixels.span().row(y);
            for (int x = 0; x < kWidth; ++x)
                row[x] = {0.05f + 0.9f * float(x) / kWidth, 0.5f + 0.3f * std::sin(float(y) * 0.01f), 0.2f, 1};
        }
        PixelBuffer source(pixels.rect());
        std::memcpy(source.span().data, pixels.view().data, std::size_t(kWidth) * kHeight * sizeof(float4));
        image = Image::fromPixels(std::move(source));
        copy.span().fill({0, 0, 0, 0});  // first touch outside the timing
    }
};

BenchPhoto& photo() {
    static BenchPhoto p;
    return p;
}

const EditRenderer& renderer() {
    static const EditRenderer r;
    return r;
}

void setRate(benchmark::State& state) {
    state.counters["MP/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void memcpyBaseline(benchmark::State& state) {
    BenchPhoto& p = photo();
    for (auto _ : state) {
        std::memcpy(p.copy.span().data, p.pixels.view().data, std::size_t(kWidth) * kHeight * sizeof(float4));
        benchmark::ClobberMemory();
    }
    setRate(state);
}
BENCHMARK(memcpyBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

// Graph building, a fresh zeroed bitmap and the tile loop, as the exporter calls it.
void neutralRenderTo8Bit(benchmark::State& state) {
    const Image& image = photo().image;
    for (auto _ : state) {
        const Image graph = renderer().render(image, PhotoAnalysis{}, EditSettings::neutral());
        auto bitmap = renderer().createCGImageInStrips(graph, PixelFormat::RGBA8, ColorSpace::sRGB);
        if (!bitmap) state.SkipWithError("no bitmap");
        benchmark::DoNotOptimize(bitmap);
    }
    setRate(state);
}
BENCHMARK(neutralRenderTo8Bit)->UseRealTime()->Unit(benchmark::kMillisecond);

// A typical basic edit: white balance, the tone stage with its guide, local contrast, colour and
// a curve, so the basic stage's fused kernels and low-resolution blurs are on the path.
void basicEditRenderTo8Bit(benchmark::State& state) {
    EditSettings settings = EditSettings::neutral();
    BasicAdjustments& basic = settings.basic;
    basic.temperature = 12, basic.exposure = 0.3, basic.contrast = 15, basic.highlights = -25, basic.shadows = 30;
    basic.texture = 10, basic.clarity = 15, basic.vibrance = 12, basic.hslSaturation[4] = 20;
    basic.curveMaster = {{0, 0.03}, {0.5, 0.55}, {1, 1}};
    const Image& image = photo().image;
    for (auto _ : state) {
        const Image graph = renderer().render(image, PhotoAnalysis{}, settings);
        auto bitmap = renderer().createCGImageInStrips(graph, PixelFormat::RGBA8, ColorSpace::sRGB);
        if (!bitmap) state.SkipWithError("no bitmap");
        benchmark::DoNotOptimize(bitmap);
    }
    setRate(state);
}
BENCHMARK(basicEditRenderTo8Bit)->UseRealTime()->Unit(benchmark::kMillisecond);

// The tile loop alone into a buffer allocated once.
void tileLoopTo8Bit(benchmark::State& state) {
    const Image graph = renderer().render(photo().image, PhotoAnalysis{}, EditSettings::neutral());
    auto bitmap = Bitmap::allocate(kWidth, kHeight, PixelFormat::RGBA8, ColorSpace::sRGB);
    for (auto _ : state) {
        renderer().renderStrips(graph, graph.extent(), PixelFormat::RGBA8, ColorSpace::sRGB, bitmap->bytes.get(),
                                std::ptrdiff_t(bitmap->rowBytes));
        benchmark::ClobberMemory();
    }
    setRate(state);
}
BENCHMARK(tileLoopTo8Bit)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatios(const TimingReporter& reporter) {
    const double copy = reporter.time("memcpyBaseline");
    for (const char* run : {"neutralRenderTo8Bit", "basicEditRenderTo8Bit", "tileLoopTo8Bit"})
        if (copy > 0 && reporter.time(run) > 0)
            std::printf("%s / memcpy: %.2fx the time\n", run, reporter.time(run) / copy);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(
        argc, argv, [] { velmora::Kernels::warmUp(); }, velmora::printRatios);
}
