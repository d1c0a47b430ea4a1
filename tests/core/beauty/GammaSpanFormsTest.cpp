#include "image/Image.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "render/kernels/BeautyKernels.h"
#include "render/kernels/BlemishKernels.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace velmora {
namespace {
namespace gammaSpanForms {  // its own names in the unity build

// The skin kernels that run their gamma conversions a plane at a time give their pixel forms' bits
// at every pixel: values at the gamma tables' edges, zero and below, above one, an unpremultiplied
// blur's alpha at and near zero (NaN and infinity in its colour), masks that leave the photo as it
// is at some pixels, over a whole span and over both ends of a span lit only in its middle, and
// rows that end in a partial span.
constexpr int kWidth = 300, kHeight = 3;
const Rect kExtent{0, 0, kWidth, kHeight};

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kEdges[] = {0, -0.0f,  -0.25f, 1e-39f, 0.0005f, 0.018f, 0.18f,         0.5f,
                        1, 4.001f, 37.5f,  0.999f, 1e-6f,   kInf,   std::nanf(""), 0.72f};
const float kAlphas[] = {1, 0, 0.03f, 0.05f, 0.6f, 1.5f, -0.0f, 0.049f, 2};
const float kMasks[] = {0, -0.1f, 0.0005f, 0.001f, 0.0011f, 0.3f, 1, 2};

enum class Input { Photo, Mask };

struct SpanCase {
    const char* kernel;
    std::vector<Input> inputs;
    std::vector<float> values;
    std::function<float4(const std::vector<sample_t>&, const std::vector<float>&)> pixel;
};

float value(Input input, int k, int n, int c) {
    const auto pick = [](const auto& table, int at) { return table[std::size_t(at) % std::size(table)]; };
    if (input == Input::Mask) {
        const bool clearSpan = n / kWidth == 1 && n % kWidth < 256;
        const bool clearEnd = n / kWidth == 2 && (n % kWidth < 40 || n % kWidth >= 200);
        return clearSpan || clearEnd ? 0.0f : c == 0 ? pick(kMasks, n * 3 + k) : 0.5f;
    }
    if (c == 3) return pick(kAlphas, n * 7 + k);
    return pick(kEdges, n * (c + 3) + c + 5 * k);
}

PixelBuffer inputPixels(Input input, int k) {
    PixelBuffer pixels(kExtent);
    for (int n = 0; n < kWidth * kHeight; ++n) {
        float4& p = pixels(n % kWidth, n / kWidth);
        for (int c = 0; c < 4; ++c) (&p.r)[c] = value(input, k, n, c);
    }
    return pixels;
}

// The same bits, with every NaN as one: which NaN an operation on two gives depends on the order of
// its operands, which the compiler is free to swap.
std::uint32_t bitsOf(float v) { return std::isnan(v) ? 0x7FC00000u : std::bit_cast<std::uint32_t>(v); }
bool sameBits(float4 a, float4 b) {
    return bitsOf(a.r) == bitsOf(b.r) && bitsOf(a.g) == bitsOf(b.g) && bitsOf(a.b) == bitsOf(b.b) &&
           bitsOf(a.a) == bitsOf(b.a);
}

TEST(GammaSpanForms, GiveThePixelFormsBits) {
    const auto P = Input::Photo, M = Input::Mask;
    const std::vector<SpanCase> cases = {
        {"darkHairs", {P}, {}, [](auto& s, auto&) { return kernels::darkHairs(s[0]); }},
        {"clearSkinWeight", {P, P, M}, {}, [](auto& s, auto&) { return kernels::clearSkinWeight(s[0], s[1], s[2]); }},
        {"reduceRedness",
         {P, P, M},
         {0.8f},
         [](auto& s, auto& v) { return kernels::reduceRedness(s[0], s[1], s[2], v[0]); }},
        {"skinBrighten", {P, M}, {0.6f}, [](auto& s, auto& v) { return kernels::skinBrighten(s[0], s[1], v[0]); }},
        {"bumpDetail", {P, P}, {}, [](auto& s, auto&) { return kernels::bumpDetail(s[0], s[1]); }},
        {"bumpDetailAboveGamma", {P, P}, {}, [](auto& s, auto&) { return kernels::bumpDetailAboveGamma(s[0], s[1]); }},
        {"blemishCap", {P, P}, {}, [](auto& s, auto&) { return kernels::blemishCap(s[0], s[1]); }},
        {"addDetail", {P, P, P}, {0.7f}, [](auto& s, auto& v) { return kernels::addDetail(s[0], s[1], s[2], v[0]); }},
        {"dodgeCreases",
         {P, P, P, M},
         {0.9f},
         [](auto& s, auto& v) { return kernels::dodgeCreases(s[0], s[1], s[2], s[3], v[0]); }},
    };
    for (const SpanCase& kase : cases) {
        SCOPED_TRACE(kase.kernel);
        std::vector<PixelBuffer> inputs;
        KernelArgs args;
        for (std::size_t k = 0; k < kase.inputs.size(); ++k) {
            inputs.push_back(inputPixels(kase.inputs[k], int(k)));
            args.push_back(Image::fromPixels(inputPixels(kase.inputs[k], int(k))));
        }
        for (float v : kase.values) args.push_back(v);
        const PixelBuffer got = render(Kernels::shared().color(kase.kernel).apply(kExtent, args), kExtent);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::vector<sample_t> samples;
                for (const PixelBuffer& pixels : inputs) samples.push_back(sample_t{pixels.at(x, y)});
                const float4 want = kase.pixel(samples, kase.values);
                ASSERT_TRUE(sameBits(want, got.at(x, y))) << "at " << x << ", " << y;
            }
    }
}

}  // namespace gammaSpanForms
}  // namespace
}  // namespace velmora
