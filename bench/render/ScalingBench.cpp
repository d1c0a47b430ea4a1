// How export cost grows with the edit: 1, 4, 16 and 64 heal spots and 1, 4 and 16 local
// adjustments on a 12-megapixel JPEG exported at 1024 pixels. Each run reports the node renders
// of one export next to its time; the printed ratios to the single spot or adjustment show
// whether the cost grows with the edit's area rather than multiplying through shared inputs.

#include "TimingReporter.h"
#include "image/Render.h"
#include "io/Jpeg.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 4000, kHeight = 3000;

const fs::path& sourcePhoto() {
    static const fs::path file = [] {
        const fs::path folder = fs::temp_directory_path() / "velmora-scaling-bench";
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
        const fs::path path = folder / "P1000456.JPG";
        if (!jpeg::writeFile(picture, path, 92)) std::abort();
        return path;
    }();
    return file;
}

void exportWith(benchmark::State& state, const EditSettings& edits) {
    Exporter::Request request;
    request.source = sourcePhoto();
    request.edits = edits;
    request.settings.longEdge = 1024;
    request.destination = sourcePhoto().parent_path() / "P1000456_edit.jpg";
    std::uint64_t renders = 0;
    for (auto _ : state) {
        const std::uint64_t before = renderedNodeCount();
        if (!Exporter::exportPhoto(request)) state.SkipWithError("export failed");
        renders = renderedNodeCount() - before;
    }
    state.counters["node renders"] = double(renders);
}

// Spots on a grid over the photo, each healed from a source a little to its right.
void healSpots(benchmark::State& state) {
    const int count = int(state.range(0));
    const int side = int(std::ceil(std::sqrt(double(count))));
    EditSettings edits;
    for (int i = 0; i < count; ++i) {
        HealSpot spot;
        spot.x = (i % side + 0.5) / side * 0.8 + 0.05;
        spot.y = (i / side + 0.5) / side * 0.9 + 0.05;
        spot.radius = 0.008;
        spot.sourceX = spot.x + 0.03, spot.sourceY = spot.y;
        edits.manual.heal.push_back(spot);
    }
    exportWith(state, edits);
}
BENCHMARK(healSpots)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->UseRealTime()->Unit(benchmark::kMillisecond);

// Brushed adjustments with detail and colour sliders, each its own stroke across the photo.
void localAdjustments(benchmark::State& state) {
    const int count = int(state.range(0));
    EditSettings edits;
    for (int i = 0; i < count; ++i) {
        LocalAdjustment a;
        MaskComponent brush(MaskComponent::Kind::Brush);
        const double y = (i + 0.5) / count;
        brush.strokes.push_back({false, 0.05, 0.5, 1, false, {{0.1, y}, {0.5, y + 0.02}, {0.9, y}}});
        a.components = {brush};
        a.clarity = 30, a.saturation = 20;
        edits.local.push_back(a);
    }
    exportWith(state, edits);
}
BENCHMARK(localAdjustments)->Arg(1)->Arg(4)->Arg(16)->UseRealTime()->Unit(benchmark::kMillisecond);

void printRatios(const TimingReporter& reporter) {
    const auto ratio = [&](const char* family, int n) {
        const double one = reporter.time(std::string(family) + "/1/"),
                     many = reporter.time(std::string(family) + "/" + std::to_string(n) + "/");
        if (one > 0 && many > 0) std::printf("%s: %d take %.2fx the time of 1\n", family, n, many / one);
    };
    for (int n : {4, 16, 64}) ratio("healSpots", n);
    for (int n : {4, 16}) ratio("localAdjustments", n);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(
        argc, argv, [] {}, velmora::printRatios);
}
