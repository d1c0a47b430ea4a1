// One 1920 × 1080 live view frame: decoded, measured (histogram, waveform, vectorscope) and given
// false colour, peaking and zebra. 30 frames a second need the whole under 33 ms; the budget is 15.

#include "TimingReporter.h"

#include "analysis/LiveScopes.h"
#include "image/Kernels.h"
#include "io/Jpeg.h"
#include "render/MonitorAids.h"

#include <cstdio>
#include <cstring>

namespace velmora {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A frame with gradients and edges, as a camera would send it.
const std::vector<std::uint8_t>& frameJpeg() {
    static const std::vector<std::uint8_t> bytes = [] {
        RgbImage image(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = image.row(y) + 3 * x;
                p[0] = std::uint8_t(x * 255 / kWidth);
                p[1] = std::uint8_t(y * 255 / kHeight);
                p[2] = ((x / 64 + y / 64) % 2) ? 200 : 40;
            }
        return *jpeg::encode(image, 85);
    }();
    return bytes;
}

std::shared_ptr<const Bitmap> bitmapOf(const RgbImage& image) {
    auto bitmap = Bitmap::allocate(image.width, image.height, PixelFormat::RGBA8, ColorSpace::sRGB);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* in = image.row(y);
        std::uint8_t* out = bitmap->bytes.get() + std::size_t(y) * bitmap->rowBytes;
        for (int x = 0; x < image.width; ++x) {
            std::memcpy(out + 4 * x, in + 3 * x, 3);
            out[4 * x + 3] = 255;
        }
    }
    return std::make_shared<const Bitmap>(std::move(*bitmap));
}

void decodeOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(jpeg::decode(frameJpeg()));
}
BENCHMARK(decodeOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

void measureOnly(benchmark::State& state) {
    const RgbImage frame = *jpeg::decode(frameJpeg());
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiveHistogram::of(frame));
        benchmark::DoNotOptimize(LiveScopes::of(frame, LiveScopes::Waveform::parade));
    }
}
BENCHMARK(measureOnly)->UseRealTime()->Unit(benchmark::kMillisecond);

// One aid at a time over a decoded frame: 0 false colour, 1 peaking, 2 zebra, 3 desqueeze.
void oneAid(benchmark::State& state) {
    const RenderContext context({"live view bench"});
    const auto bitmap = bitmapOf(*jpeg::decode(frameJpeg()));
    MonitorAids aids;
    switch (state.range(0)) {
    case 0: aids.falseColor = true; break;
    case 1: aids.peaking = true; break;
    case 2: aids.zebra = 0.95; break;
    default: aids.desqueeze = 1.33; break;
    }
    for (auto _ : state) benchmark::DoNotOptimize(aids.apply(bitmap, context));
}
BENCHMARK(oneAid)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

void wholeFrame(benchmark::State& state) {
    const RenderContext context({"live view bench"});
    MonitorAids aids;
    aids.falseColor = true;
    aids.peaking = true;
    aids.zebra = 0.95;
    for (auto _ : state) {
        const RgbImage frame = *jpeg::decode(frameJpeg());
        benchmark::DoNotOptimize(LiveHistogram::of(frame));
        benchmark::DoNotOptimize(LiveScopes::of(frame, LiveScopes::Waveform::parade));
        benchmark::DoNotOptimize(aids.apply(bitmapOf(frame), context));
    }
}
BENCHMARK(wholeFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void printFrameTime(const TimingReporter& timing) {
    if (const double ms = timing.time("wholeFrame"); ms > 0)
        std::printf("live view frame: %.1f ms per 1920 x 1080 frame (budget 15 ms, %.1fx of it)\n", ms, ms / 15.0);
    if (const double decode = timing.time("decodeOnly"), whole = timing.time("wholeFrame"); decode > 0 && whole > 0)
        std::printf("decode / whole frame: %.2f\n", decode / whole);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::runBenchmarks(argc, argv, [] { velmora::Kernels::warmUp(); }, velmora::printFrameTime);
}
