// The photo analyser on a 24-megapixel photo: the whole analysis and the time of each stage
// (milliseconds, as counters). "0 prepare" is the headroom measure and the analysis image render
// that come before the first stage. The photo is a group photo of the test data (four people),
// enlarged to 6000 × 4000 so the face stages have faces; else the astronaut portrait; without
// either, a synthetic gradient.

#include "analysis/PhotoAnalyzer.h"
#include "render/EditRenderer.h"
#include "render/kernels/KernelLibrary.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace velmora {
namespace {

Image gradient() {
    PixelBuffer pixels(Rect{0, 0, 6000, 4000});
    for (int y = 0; y < 4000; ++y) {
        float4* row = pixels.span().row(y);
        for (int x = 0; x < 6000; ++x)
            row[x] = {0.1f + 0.8f * float(x) / 6000, 0.5f + 0.3f * std::sin(float(y) * 0.01f), 0.3f, 1};
    }
    return Image::fromPixels(std::move(pixels));
}

const Image& photo() {
    static const Image image = [] {
        const char* dir = std::getenv("VELMORA_TEST_DATA");
        const std::filesystem::path folder = dir && *dir ? dir : "/usr/local/share/velmora-test-data";
        auto picture = EditRenderer::load(folder / "sample6.jpg");
        if (!picture) picture = EditRenderer::load(folder / "astronaut.png");
        if (!picture) return gradient();
        // Scaled to cover 6000 × 4000, then the middle cut out.
        const Rect extent = picture->extent();
        const double scale = std::max(6000 / extent.width, 4000 / extent.height);
        const double x = (extent.width * scale - 6000) / 2, y = (extent.height * scale - 4000) / 2;
        return picture->applyingFilter("CILanczosScaleTransform", {{"inputScale", float(scale)}})
            .cropped({x, y, 6000, 4000})
            .translated(-x, -y)
            .materialized();
    }();
    return image;
}

void analyze24MP(benchmark::State& state) {
    const Image& image = photo();
    PhotoAnalyzer::warmUp();
    std::map<std::string, double> sums;
    double total = 0;
    std::size_t faces = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto record = PhotoAnalyzer::analyze(image, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(record.get());
        faces = record->faces.size();
        double stages = 0;
        for (const auto& [name, s] : PhotoAnalyzer::timings()) sums[name] += s, stages += s;
        sums["0 prepare"] += seconds - stages;
        total += seconds;
    }
    const double n = double(state.iterations());
    for (const auto& [name, s] : sums) state.counters[name + " ms"] = s / n * 1000;
    state.counters["faces"] = double(faces);
    state.counters["MP/s"] = benchmark::Counter(24.0 * n / total);
}
BENCHMARK(analyze24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    velmora::installKernelLibrary();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
