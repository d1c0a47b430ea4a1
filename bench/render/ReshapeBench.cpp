// The face-reshaping stage on a 12-megapixel photo with 1, 4 and 16 faces, every face slider on:
// one resample of the whole stage, whatever the number of faces. Ratios to a plain render of the
// unwarped photo, measured in the same run, show how the cost grows with the faces.

#include "TimingReporter.h"
#include "analysis/PhotoAnalysis.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "render/EditRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

constexpr int kWidth = 4000, kHeight = 3000;
const Rect kFrame{0, 0, kWidth, kHeight};

const Image& photo() {
    static const Image image = [] {
        PixelBuffer pixels(kFrame);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels(x, y) = {0.5f + 0.4f * std::sin(float(x) * 0.05f), 0.5f + 0.4f * std::cos(float(y) * 0.05f),
                                0.3f, 1};
        return Image::fromPixels(std::move(pixels));
    }();
    return image;
}

// n faces in a square grid, each a fifth of its cell wide, with eyes, nose, mouth and chin.
std::unique_ptr<PhotoAnalysis> faces(int n) {
    auto analysis = std::make_unique<PhotoAnalysis>();
    const int side = int(std::lround(std::sqrt(double(n))));
    const double cell = 1.0 / side;
    for (int i = 0; i < n; ++i) {
        const double x = (i % side + 0.5) * cell, y = (i / side + 0.5) * cell;
        PhotoAnalysis::Face f;
        f.bounds = {x - 0.1 * cell, y - 0.15 * cell, 0.2 * cell, 0.3 * cell};
        f.leftEye = PointD{x - 0.04 * cell, y + 0.05 * cell};
        f.rightEye = PointD{x + 0.04 * cell, y + 0.05 * cell};
        f.nose = PointD{x, y};
        f.mouth = PointD{x, y - 0.07 * cell};
        f.chin = PointD{x, y - 0.15 * cell};
        analysis->faces.push_back(f);
    }
    return analysis;
}

void faceStage(benchmark::State& state) {
    const auto analysis = faces(int(state.range(0)));
    BeautySettings beauty;
    beauty.faceSlim = beauty.jawSlim = beauty.chinLength = beauty.noseSlim = 0.5;
    beauty.headSmaller = beauty.eyeEnlarge = beauty.lipsFuller = 0.5;
    beauty.extra.cheekbone = beauty.extra.jawBone = beauty.extra.eyeDistance = beauty.extra.eyeTilt = 0.5;
    static const EditRenderer renderer;
    const Image graph = renderer.applyFaceWarps(photo(), *analysis, beauty, {});
    PixelBuffer out(kFrame);
    for (auto _ : state) {
        renderInto(graph, out.span());
        benchmark::ClobberMemory();
    }
    state.counters["MP/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(faceStage)->Arg(0)->Arg(1)->Arg(4)->Arg(16)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatios(const TimingReporter& reporter) {
    const double plain = reporter.time("faceStage/0");
    for (const char* run : {"faceStage/1/", "faceStage/4/", "faceStage/16/"})
        if (plain > 0 && reporter.time(run) > 0)
            std::printf("%s / no faces: %.2fx the time\n", run, reporter.time(run) / plain);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(
        argc, argv, [] { velmora::Kernels::warmUp(); }, velmora::printRatios);
}
