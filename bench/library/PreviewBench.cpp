// The edit canvas's three speeds, each printed with its ratio to its goal or baseline from the
// same run: opening a 24 MP RAW to its first picture on screen against LibRaw's own half-size
// development (goal at most 1.3x), a screen-size (about 2 MP) re-render while a slider moves
// (goal at least 30 per second), and the 1:1 detail of a zoomed viewport (goal at most 100 ms).
// The photo files are written at start-up into a temporary folder and removed at the end.

#include "library/PhotoLoad.h"
#include "library/PreviewEngine.h"

#include "DngWriter.h"
#include "TimingReporter.h"
#include "io/Jpeg.h"

#include <benchmark/benchmark.h>
#include <libraw/libraw.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace velmora {
namespace {

constexpr int kWidth = 6000, kHeight = 4000;              // 24 MP
constexpr int kScreenWidth = 1732, kScreenHeight = 1155;  // 2 MP
constexpr int kViewWidth = 1920, kViewHeight = 1080;      // a zoomed 1:1 viewport

class BenchFiles {
public:
    BenchFiles()
        : m_folder(std::filesystem::temp_directory_path() / ("velmora-preview-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_folder);
        test::DngSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.asShotNeutral = {0.55, 1, 0.75};
        spec.scene = [](int x, int y, int c) {
            const double base = 0.05 + 0.5 * x / kWidth + 0.2 * std::sin(y * 0.013) * std::sin(x * 0.007);
            return std::clamp(base * (c == 1 ? 1.0 : c == 0 ? 0.6 : 0.8) + ((x ^ y) & 8 ? 0.02 : 0.0), 0.0, 1.0);
        };
        m_ok = test::writeDng(spec, dng());
        m_ok = m_ok && jpeg::writeFile(gradient(kWidth, kHeight), jpg(), 90).has_value();
    }
    ~BenchFiles() { std::filesystem::remove_all(m_folder); }

    static RgbImage gradient(int width, int height) {
        RgbImage picture(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
                p[0] = std::uint8_t(x * 255 / width);
                p[1] = std::uint8_t(y * 255 / height);
                p[2] = std::uint8_t(128 + 100 * std::sin((x + y) * 0.01));
            }
        return picture;
    }

    bool ok() const { return m_ok; }
    std::filesystem::path dng() const { return m_folder / "photo.dng"; }
    std::filesystem::path jpg() const { return m_folder / "photo.jpg"; }

private:
    std::filesystem::path m_folder;
    bool m_ok = false;
};

BenchFiles& files() {
    static BenchFiles f;
    return f;
}

const EditRenderer& renderer() {
    static const EditRenderer r;
    return r;
}

void libRawHalfSize(benchmark::State& state) {
    for (auto _ : state) {
        const auto raw = std::make_unique<LibRaw>();
        raw->imgdata.params.half_size = 1;
        if (raw->open_file(files().dng().c_str()) != LIBRAW_SUCCESS || raw->unpack() != LIBRAW_SUCCESS ||
            raw->dcraw_process() != LIBRAW_SUCCESS) {
            state.SkipWithError("LibRaw cannot develop the file");
            return;
        }
        int error = 0;
        libraw_processed_image_t* image = raw->dcraw_make_mem_image(&error);
        benchmark::DoNotOptimize(image);
        LibRaw::dcraw_clear_mem(image);
    }
}
BENCHMARK(libRawHalfSize)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// What the load pipeline does before the canvas can show the photo: decode at half size, the
// 2048 px proxy and its display picture.
void openToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        bool shown = false;
        const PhotoLoad load =
            PhotoLoad::decode(files().dng(), renderer(), 2048, [&](PhotoLoad::Picture) { shown = true; });
        if (!shown) {
            state.SkipWithError("no picture");
            return;
        }
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(openToFirstPicture)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One preview per slider step, each with a new exposure, as a drag sends them.
void sliderPreview(benchmark::State& state) {
    PreviewEngine engine(renderer());
    PreviewEngine::Request request{*renderer().proxy(BenchFiles::gradient(kScreenWidth, kScreenHeight)),
                                   std::make_shared<const PhotoAnalysis>(),
                                   EditSettings{},
                                   std::nullopt,
                                   Uuid::random(),
                                   false};
    request.settings.basic.contrast = 20;
    request.settings.basic.vibrance = 15;
    request.settings.basic.clarity = 10;
    (void)engine.renderPreview(request);  // the drag starts on a photo already shown
    int step = 0;
    for (auto _ : state) {
        request.settings.basic.exposure = 0.01 * (++step % 100);
        const auto result = engine.renderPreview(request);
        if (!result.image) {
            state.SkipWithError("no preview");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.counters["previews/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(sliderPreview)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The 1:1 detail of a 1920 x 1080 viewport of a 24 MP photo, its decode already cached.
void detailViewport(benchmark::State& state) {
    PreviewEngine engine(renderer());
    PreviewEngine::DetailRequest request{files().jpg(),
                                         std::make_shared<const PhotoAnalysis>(),
                                         EditSettings{},
                                         std::nullopt,
                                         {0.4, 0.4, double(kViewWidth) / kWidth, double(kViewHeight) / kHeight},
                                         1.0,
                                         Uuid::random()};
    request.settings.basic.contrast = 20;
    request.settings.basic.sharpness = 30;
    (void)engine.renderDetail(request);  // decodes and keeps the full image
    int step = 0;
    for (auto _ : state) {
        request.settings.basic.exposure = 0.01 * (++step % 100);
        const auto result = engine.renderDetail(request);
        if (!result.image) {
            state.SkipWithError("no detail");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(detailViewport)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void printRatios(const TimingReporter& reporter) {
    const double open = reporter.time("openToFirstPicture"), halfSize = reporter.time("libRawHalfSize");
    if (open > 0 && halfSize > 0)
        std::printf("openToFirstPicture / libRawHalfSize: %.2fx the time (goal at most 1.3x)\n", open / halfSize);
    if (const double slider = reporter.time("sliderPreview"); slider > 0)
        std::printf("sliderPreview: %.1f previews/s of 2 MP, %.2fx the goal of 30/s\n", 1000 / slider,
                    1000 / slider / 30);
    if (const double detail = reporter.time("detailViewport"); detail > 0)
        std::printf("detailViewport: %.1f ms for 1920 x 1080 at 1:1, %.2fx the 100 ms budget\n", detail, detail / 100);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(
        argc, argv,
        [] {
            if (!velmora::files().ok()) std::fprintf(stderr, "Cannot write the benchmark's photo files\n");
        },
        velmora::printRatios);
}
