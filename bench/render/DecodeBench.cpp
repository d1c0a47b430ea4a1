// Decoding a 24-megapixel photo: EditRenderer::load of a RAW file against LibRaw's own full and
// half-size development of the same file, and the quick picture of a 24 MP JPEG against its full
// load. The ratios come from one run, so they hold on 2 cores or 8. The files are written at
// start-up into a temporary folder and removed at the end.

#include "render/EditRenderer.h"

#include "render/BayerDemosaic.h"
#include "render/RawDecode.h"

#include "DngWriter.h"
#include "TimingReporter.h"
#include "io/Jpeg.h"
#include "render/kernels/KernelLibrary.h"

#include <benchmark/benchmark.h>
#include <libraw/libraw.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace velmora {
namespace {

constexpr int kWidth = 6000, kHeight = 4000;  // 24 MP

class BenchFiles {
public:
    BenchFiles()
        : m_folder(std::filesystem::temp_directory_path() / ("velmora-decode-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_folder);
        test::DngSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.asShotNeutral = {0.55, 1, 0.75};
        // Smooth gradients with some texture, so demosaicing has edges to follow.
        spec.scene = [](int x, int y, int c) {
            const double base = 0.05 + 0.5 * x / kWidth + 0.2 * std::sin(y * 0.013) * std::sin(x * 0.007);
            return std::clamp(base * (c == 1 ? 1.0 : c == 0 ? 0.6 : 0.8) + ((x ^ y) & 8 ? 0.02 : 0.0), 0.0, 1.0);
        };
        m_ok = test::writeDng(spec, dng());

        RgbImage picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
                p[0] = std::uint8_t(x * 255 / kWidth);
                p[1] = std::uint8_t(y * 255 / kHeight);
                p[2] = std::uint8_t(128 + 100 * std::sin((x + y) * 0.01));
            }
        m_ok = m_ok && jpeg::writeFile(picture, jpg(), 90).has_value();
    }
    ~BenchFiles() { std::filesystem::remove_all(m_folder); }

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

void setRate(benchmark::State& state) {
    state.counters["MP/s"] = benchmark::Counter(kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// LibRaw on its own: open, unpack, develop with its defaults, and make the output bitmap.
void libRawDecode(benchmark::State& state, bool halfSize) {
    for (auto _ : state) {
        const auto raw = std::make_unique<LibRaw>();
        raw->imgdata.params.half_size = halfSize ? 1 : 0;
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
    setRate(state);
}

void libRawFull(benchmark::State& state) { libRawDecode(state, false); }
BENCHMARK(libRawFull)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void libRawHalfSize(benchmark::State& state) { libRawDecode(state, true); }
BENCHMARK(libRawHalfSize)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Times one call that returns an optional result; an absent result stops the benchmark.
template <class Call>
void timeCall(benchmark::State& state, const Call& call, const char* failure) {
    for (auto _ : state) {
        auto result = call();
        if (!result) {
            state.SkipWithError(failure);
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    setRate(state);
}

void loadRaw(benchmark::State& state) {
    timeCall(
        state, [] { return EditRenderer::load(files().dng()); }, "the RAW file does not load");
}
BENCHMARK(loadRaw)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// An export's development of a RAW whose analysis developed it at half size first, from the same
// unpack: the full-size development alone is timed.
void fullSizeAfterHalfSize(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto unpacked = UnpackedRaw::unpack(files().dng());
        const bool halfSize = unpacked && unpacked->develop(1).has_value();
        state.ResumeTiming();
        if (!halfSize) {
            state.SkipWithError("the RAW file does not develop at half size");
            return;
        }
        auto full = unpacked->developLast(0);
        if (!full) {
            state.SkipWithError("the RAW file does not develop at full size");
            return;
        }
        benchmark::DoNotOptimize(full);
        state.PauseTiming();
        full = failure("");  // its frame goes outside the timing
        state.ResumeTiming();
    }
    setRate(state);
}
BENCHMARK(fullSizeAfterHalfSize)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(8);

void loadJpeg(benchmark::State& state) {
    timeCall(
        state, [] { return EditRenderer::load(files().jpg()); }, "the JPEG does not load");
}
BENCHMARK(loadJpeg)->UseRealTime()->Unit(benchmark::kMillisecond);

void quickPictureJpeg(benchmark::State& state) {
    timeCall(
        state, [] { return EditRenderer::quickPicture(files().jpg(), 1024); }, "no quick picture");
}
BENCHMARK(quickPictureJpeg)->UseRealTime()->Unit(benchmark::kMillisecond);

// The demosaic alone, on a 24 MP mosaic of noise, edges and highlights: the rows it hands out are
// only touched, so the time is the interpolation's.
void demosaic(benchmark::State& state) {
    static const std::vector<float> values = [] {
        std::vector<float> v(std::size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t n = (std::uint32_t(x) * 73856093u) ^ (std::uint32_t(y) * 19349663u);
                const float edge = (x / 7 + y / 5) % 3 == 0 ? 0.6f : 0.05f;
                v[std::size_t(y) * kWidth + std::size_t(x)] = edge + float(n % 1000) / 4000.0f + (x < 300 ? 0.8f : 0);
            }
        return v;
    }();
    BayerMosaic mosaic;
    mosaic.width = kWidth, mosaic.height = kHeight, mosaic.pattern = {0, 1, 1, 2};
    mosaic.readRow = [](int row, float* out) {
        std::copy_n(values.begin() + std::ptrdiff_t(row) * kWidth, kWidth, out);
    };
    std::vector<float> touched(static_cast<std::size_t>(kHeight));
    const DemosaicRowSink sink = [&](int row, const float* red, const float* green, const float* blue) {
        touched[std::size_t(row)] = red[row % kWidth] + green[0] + blue[kWidth - 1];
    };
    for (auto _ : state) {
        if (!demosaicRatioCorrected(mosaic, sink)) {
            state.SkipWithError("the mosaic is not demosaiced");
            return;
        }
        benchmark::DoNotOptimize(touched.data());
    }
    setRate(state);
}
BENCHMARK(demosaic)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void printRatios(const TimingReporter& reporter) {
    const auto ratio = [&reporter](const char* ours, const char* baseline, const char* note) {
        const double a = reporter.time(ours), b = reporter.time(baseline);
        if (a > 0 && b > 0) std::printf("%s / %s: %.2fx the time (%s)\n", ours, baseline, a / b, note);
    };
    ratio("loadRaw", "libRawFull", "LibRaw's full development plus the float conversion");
    ratio("loadRaw", "libRawHalfSize", "what a half-size preview decode would save");
    ratio("quickPictureJpeg", "loadJpeg", "DCT scaling against a full linear load");
    ratio("demosaic", "loadRaw", "the demosaic's share of a RAW's load, on every core");
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    velmora::installKernelLibrary();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!velmora::files().ok()) {
        std::fprintf(stderr, "Cannot write the benchmark's photo files\n");
        return 1;
    }
    velmora::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    velmora::printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
