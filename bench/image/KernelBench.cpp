// Rates of the render engine's core on a 24-megapixel frame, and the two ratios that show the
// graph does its job: a fused chain of 8 colour kernels must cost under 2× one kernel (fusion
// works), and one kernel must reach half of a plain memcpy of the same buffers (no per-pixel
// overhead). Ratios come from one run, so they hold on 2 cores or 8.
//
// The memcpy baseline copies the input frame into the output frame with the renderer's own
// threading: the same row bands on the same oneTBB pool, one memcpy per row. A single-threaded
// memcpy is reported beside it for information only.
//
// On a busy machine, run with --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true:
// repetitions of all benchmarks then alternate, and the ratios use each benchmark's median.

#include "TimingReporter.h"
#include "image/Filters.h"
#include "image/GeometryNodes.h"
#include "image/Image.h"
#include "image/Kernels.h"
#include "image/Parallel.h"
#include "image/Render.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace velmora {
namespace {

// A 24 MP photo and an output buffer, allocated once outside the timed loop.
class BenchFrame {
public:
    BenchFrame(int width, int height) : m_output(Rect{0, 0, double(width), double(height)}) {
        PixelBuffer pixels(m_output.rect());
        for (int y = 0; y < height; ++y) {
            float4* row = pixels.span().row(y);
            for (int x = 0; x < width; ++x)
                row[x] = {0.1f + 0.8f * float(x) / float(width), 0.5f + 0.3f * std::sin(float(y) * 0.01f), 0.3f, 1};
        }
        m_input = pixels.view().data;
        m_image = Image::fromPixels(std::move(pixels));
        m_output.span().fill({0, 0, 0, 0});  // first touch outside the timing
    }

    const Image& image() const { return m_image; }
    PixelSpan output() { return m_output.span(); }
    const float4* input() const { return m_input; }
    double megapixels() const { return double(m_output.rect().pixelCount()) / 1e6; }
    float2 centre() const { return {float(m_output.rect().width / 2), float(m_output.rect().height / 2)}; }
    float halfDiagonal() const { return float(std::hypot(m_output.rect().width, m_output.rect().height) / 2); }

private:
    Image m_image;
    const float4* m_input = nullptr;
    PixelBuffer m_output;
};

BenchFrame& frame() {
    static BenchFrame f(6000, 4000);
    return f;
}

void setRate(benchmark::State& state) {
    state.counters["MP/s"] = benchmark::Counter(frame().megapixels(), benchmark::Counter::kIsIterationInvariantRate);
}

void renderLoop(benchmark::State& state, const Image& graph) {
    for (auto _ : state) renderInto(graph, frame().output());
    setRate(state);
}

void memcpyBaseline(benchmark::State& state) {
    BenchFrame& f = frame();
    const PixelSpan out = f.output();
    const std::size_t rowBytes = std::size_t(out.width()) * sizeof(float4);
    for (auto _ : state) {
        parallelRows(out.y0(), out.y0() + out.height(), out.width(), [&](int y) {
            std::memcpy(out.row(y) + out.x0(), f.input() + std::ptrdiff_t(y - out.y0()) * out.stride, rowBytes);
        });
        benchmark::ClobberMemory();
    }
    setRate(state);
}
BENCHMARK(memcpyBaseline)->UseRealTime()->Unit(benchmark::kMillisecond);

void memcpySingleThread(benchmark::State& state) {
    BenchFrame& f = frame();
    const std::size_t bytes = std::size_t(f.output().rect.pixelCount()) * sizeof(float4);
    for (auto _ : state) {
        std::memcpy(f.output().data, f.input(), bytes);
        benchmark::ClobberMemory();
    }
    setRate(state);
}
BENCHMARK(memcpySingleThread)->UseRealTime()->Unit(benchmark::kMillisecond);

void oneColorKernel(benchmark::State& state) { renderLoop(state, frame().image().applyColor("brightPass", {0.05f})); }
BENCHMARK(oneColorKernel)->UseRealTime()->Unit(benchmark::kMillisecond);

// Fusion shows in the cost of a chain of kernels as cheap as the single one: unfused, each stage
// would read and write the whole frame again.
void chainOf8ColorKernels(benchmark::State& state) {
    Image g = frame().image();
    for (int i = 0; i < 8; ++i) g = g.applyColor("brightPass", {0.01f * float(i)});
    renderLoop(state, g);
}
BENCHMARK(chainOf8ColorKernels)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same with the cheapest kind of colour kernel, a colour matrix (white balance, channel mixing).
Image colorMatrix(const Image& in, float k) {
    return in.applyingFilter("CIColorMatrix", {{"inputRVector", float4{1 - k, k, 0, 0}},
                                               {"inputGVector", float4{0, 1 - k, k, 0}},
                                               {"inputBVector", float4{k, 0, 1 - k, 0}}});
}

void oneColorMatrix(benchmark::State& state) { renderLoop(state, colorMatrix(frame().image(), 0.1f)); }
BENCHMARK(oneColorMatrix)->UseRealTime()->Unit(benchmark::kMillisecond);

void chainOf8ColorMatrices(benchmark::State& state) {
    Image g = frame().image();
    for (int i = 0; i < 8; ++i) g = colorMatrix(g, 0.02f * float(i + 1));
    renderLoop(state, g);
}
BENCHMARK(chainOf8ColorMatrices)->UseRealTime()->Unit(benchmark::kMillisecond);

// For information: heavier kernels that compute positions, radii and smooth steps per pixel.
void chainOf8PositionalKernels(benchmark::State& state) {
    const BenchFrame& f = frame();
    const float2 c = f.centre(), half{c.x, c.y};
    const float r = f.halfDiagonal();
    Image g = f.image();
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) g = g.applyColor("lensVignette", {c, r, 0.2f, 0.5f});
        else g = g.applyColor("vignette", {c, half, -0.3f});
    }
    renderLoop(state, g);
}
BENCHMARK(chainOf8PositionalKernels)->UseRealTime()->Unit(benchmark::kMillisecond);

// For information: the automatic tone curve and vibrance every developed photo gets, each on gamma values.
void autoToneCurveAndVibrance(benchmark::State& state) {
    const Image curve = frame().image().applyingFilter("CIToneCurve", {{"inputPoint0", float2{0, 0}},
                                                                       {"inputPoint1", float2{0.25f, 0.255f}},
                                                                       {"inputPoint2", float2{0.5f, 0.555f}},
                                                                       {"inputPoint3", float2{0.75f, 0.855f}},
                                                                       {"inputPoint4", float2{1, 1}}});
    renderLoop(state, curve.applyingFilter("CIVibrance", {{"inputAmount", 0.4f}}));
}
BENCHMARK(autoToneCurveAndVibrance)->UseRealTime()->Unit(benchmark::kMillisecond);

void gaussianBlurSigma20(benchmark::State& state) {
    const Image& src = frame().image();
    renderLoop(state,
               src.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 20}}).cropped(src.extent()));
}
BENCHMARK(gaussianBlurSigma20)->UseRealTime()->Unit(benchmark::kMillisecond);

void lensDistortWarp(benchmark::State& state) {
    const BenchFrame& f = frame();
    const float r = f.halfDiagonal();
    renderLoop(state, Kernels::shared().warp("lensDistort", f.image(), {f.centre(), r, 0.1f}));
}
BENCHMARK(lensDistortWarp)->UseRealTime()->Unit(benchmark::kMillisecond);

// A scale by 0.7 of stored images stacked as insets (a checkpoint over the middle of the photo, as
// the beauty stages leave them), against the same scale of the photo alone: each tap reads the
// image that shows there, with the blend of one image's rows wherever its pixels lie in one of them.
void scaleLoop(benchmark::State& state, const Image& image) {
    const Image scaled = image.transformed(Affine::scale(0.7, 0.7));
    const Rect out = scaled.extent().integral();
    for (auto _ : state) renderInto(scaled, frame().output().sub(out));
    state.counters["MP/s"] =
        benchmark::Counter(double(out.pixelCount()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void scaleOfOneImage(benchmark::State& state) { scaleLoop(state, frame().image()); }
BENCHMARK(scaleOfOneImage)->UseRealTime()->Unit(benchmark::kMillisecond);

void scaleOfStackedImages(benchmark::State& state) {
    const Rect inner{1500, 1000, 3000, 2000};
    const Image checkpoint = Image::fromPixels(render(frame().image().applyColor("brightPass", {0.05f}), inner));
    scaleLoop(state, Image(std::make_shared<InsetNode>(frame().image(), checkpoint, inner)));
}
BENCHMARK(scaleOfStackedImages)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatios(const TimingReporter& reporter) {
    const auto time = [&reporter](const char* name) { return reporter.time(name); };
    const double copy = time("memcpyBaseline");
    const auto chainRatio = [&](const char* chain, const char* one) {
        if (time(chain) > 0 && time(one) > 0)
            std::printf("%s / %s: %.2fx the time (fused chains must stay under 2x)\n", chain, one,
                        time(chain) / time(one));
    };
    chainRatio("chainOf8ColorKernels", "oneColorKernel");
    chainRatio("chainOf8ColorMatrices", "oneColorMatrix");
    for (const char* one : {"oneColorKernel", "oneColorMatrix"})
        if (copy > 0 && time(one) > 0)
            std::printf("%s / memcpy: %.2fx the speed (must reach 0.5x)\n", one, copy / time(one));
    if (time("scaleOfStackedImages") > 0 && time("scaleOfOneImage") > 0)
        std::printf("scaleOfStackedImages / scaleOfOneImage: %.2fx the time\n",
                    time("scaleOfStackedImages") / time("scaleOfOneImage"));
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(
        argc, argv, [] { velmora::Kernels::warmUp(); }, velmora::printRatios);
}
