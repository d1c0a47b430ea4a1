#include "KernelTesting.h"
#include "image/Image.h"
#include "image/Render.h"
#include "render/kernels/ColorKernels.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/RawLook.h"
#include "render/kernels/ToneKernels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

namespace velmora {
namespace {

using namespace kernels;
using test::Float4Near;
using test::fromGamma;
using test::grey;
using test::px;

const sample_t kZero = px(0, 0, 0, 0);
const float4 kNeutral1{1, 0, 0, 0};  // exposure gain 1, no contrast, highlights or shadows
const float4 kNeutral2{0, 0, 1, 0};  // no whites or blacks, top 1, not RAW

TEST(ClipWarning, MarksClippedAndCrushedPixels) {
    const struct {
        float4 in;
        float4 want;
        const char* why;
    } cases[] = {
        {{0.996f, 0, 0, 1}, {1, 0.1f, 0.1f, 1}, "one channel at the threshold is clipped, others dark"},
        {{0.2f, 3.0f, 0.1f, 1}, {1, 0.1f, 0.1f, 1}, "extended range counts as clipped"},
        {{0.004f, 0.004f, 0.004f, 1}, {0.15f, 0.35f, 1, 1}, "black everywhere at the threshold"},
        {{0.0041f, 0, 0, 1}, {0, 0, 0, 0}, "one channel above black: transparent"},
        {{0.995f, 0.5f, 0.5f, 1}, {0, 0, 0, 0}, "just below clipping: transparent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(clipWarning({c.in}), c.want);
    }
}

TEST(BasicTone, NeutralParametersReturnTheInput) {
    for (const float4 in : {float4{0.18f, 0.3f, 0.05f, 1}, float4{0.9f, 0.8f, 0.95f, 0.5f},
                            float4{0.001f, 0.002f, 0.0005f, 1}, float4{1.4f, 1.2f, 0.9f, 1}}) {
        for (const sample_t cf : {px(0.3f, 0.2f, 0, 1), px(1, 0, 0, 1)})
            EXPECT_THAT(basicTone({in}, cf, kZero, kZero, kNeutral1, kNeutral2),
                        Float4Near(in, 2e-5f * std::max(1.0f, in.r)));
    }
}

TEST(BasicTone, ContrastMapsMidGreyLinearlyBelowZeroAndCapsAtTwo) {
    for (const float g : {0.2f, 0.5f, 0.8f}) {
        SCOPED_TRACE(g);
        const float4 flat = basicTone(grey(fromGamma(g)), px(0, 0, 0), kZero, kZero, {1, -1, 0, 0}, kNeutral2);
        EXPECT_NEAR(gam(flat.r), 0.5f + 0.3f * (g - 0.5f), 1e-5f) << "contrast −1: n = 0.5 + 0.3·(n − 0.5)";
        const float4 two = basicTone(grey(fromGamma(g)), px(0, 0, 0), kZero, kZero, {1, 2, 0, 0}, kNeutral2);
        const float4 more = basicTone(grey(fromGamma(g)), px(0, 0, 0), kZero, px(1.5f, 0, 0), {1, 2, 0, 0}, kNeutral2);
        EXPECT_EQ(two, more) << "global plus mask contrast above 2 counts as 2";
    }
}

TEST(BasicTone, RawImagesGetTheBaseLookWithoutTheLocalExposureStep) {
    const float4 raw2{0, 0, 0.5f, 1};  // top 0.5: no roll-off
    const float4 out = basicTone(grey(0.18f), px(0.5f, 0.3f, 0), kZero, kZero, kNeutral1, raw2);
    EXPECT_NEAR(out.r, RawLook::rawCurve(0.18f), 1e-5f);
    // With highlights and shadows at 0 the local brightness (cf) plays no part.
    EXPECT_EQ(out, basicTone(grey(0.18f), px(1, 0, 0), kZero, kZero, kNeutral1, raw2));
}

TEST(BasicTone, DarkPixelsGetTheLightnessChangeAddedNotScaled) {
    // Blacks lift a near-black pixel (L ≤ 0.02): every gamma channel moves by the same amount.
    const sample_t dark = px(fromGamma(0.012f), fromGamma(0.018f), fromGamma(0.004f));
    const float4 out = basicTone(dark, px(0, 0, 0), kZero, kZero, kNeutral1, {0, 1, 1, 0});
    const float3 g = gam(out.rgb());
    EXPECT_GT(g.r, 0.05f);
    EXPECT_NEAR(g.r - g.g, 0.012f - 0.018f, 1e-5f);
    EXPECT_NEAR(g.g - g.b, 0.018f - 0.004f, 1e-5f);
}

// The kernel table runs a RAW and another photo's tone stage as loops picked per span, vectorised,
// some of them for spans whose masks are zero and whose highlights, shadows or contrast are unset,
// and the highlight roll-off only on the pixels it changes: every pixel must still be the
// per-pixel formula's, bit for bit. Each row is one span; the sparse
// masks reach only some rows, so one image runs both the masked loop and an unmasked one.
TEST(BasicTone, TheVectorLoopsGiveThePerPixelFormulasBits) {
    constexpr int kWidth = 61, kHeight = 23;  // odd: a loop's remainder pixels are checked too
    const Rect rect{0, 0, kWidth, kHeight};
    const auto u = [](int x) { return float(x) / 60; };
    const auto v = [](int y) { return float(y) / 22; };
    const auto image = [&](int x, int y) {
        switch (x) {
        case 0: return float4{0, 0, 0, 1};
        case 1: return float4{1e-40f, 2e-38f, 1e-7f, 0.5f};  // subnormal, barely normal
        case 2: return float4{60, 3, 0.5f, 1};               // far above white
        case 3: return float4{-0.2f, 0.5f, 2, 1};            // negative: clipped to 0
        default: return float4{2.5f * u(x) * u(x), 0.8f * v(y) + 0.02f * float(x % 3), u(x) * (1 - v(y)) + 1e-5f, 1};
        }
    };
    const auto guide = [&](int x, int y) { return float4{0.8f * v(y), 0.1f * u(x), 0, 1}; };
    const auto m1 = [&](int x, int y) {
        return float4{x % 4 == 0 ? 0.0f : 0.5f * (u(x) - 0.5f), 0.3f * v(y) - 0.1f, 0.2f * u(x), 1};
    };
    const auto m2 = [&](int x, int y) {
        return float4{y % 5 == 0 ? 0.0f : 0.6f * (v(y) - 0.3f), 0.1f * u(x), -0.1f * v(y), 1};
    };
    const auto black = [](int, int) { return float4{0, 0, 0, 1}; };
    const auto sparse1 = [&](int x, int y) { return y % 7 == 0 ? m1(x, y) : black(x, y); };
    const auto sparse2 = [&](int x, int y) { return y % 7 == 3 && x == 40 ? m2(x, y) : black(x, y); };
    using At = std::function<float4(int, int)>;
    const auto filled = [&](const At& at) {
        PixelBuffer b(rect);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) b(x, y) = at(x, y);
        return Image::fromPixels(std::move(b));
    };
    const struct {
        At m1, m2;
        bool constantMasks;
        const char* why;
    } masks[] = {
        {m1, m2, false, "masks everywhere"},
        {black, black, true, "no masks: the renderer's constant black"},
        {sparse1, sparse2, false, "masks on some rows only, on some of them in one pixel"},
    };
    const float4 settings[] = {
        {1.4f, 0.6f, -0.3f, 0.4f},   // contrast up, highlights and shadows
        {0.7f, -0.5f, 0.5f, -0.4f},  // contrast down
        {1.2f, 0, 0.3f, 0},          // highlights alone, no contrast
        {1, 0.8f, 0, 0},             // contrast alone
        {0.9f, 0, 0, 0},             // exposure alone
        {1, -0.0f, -0.0f, -0.0f},    // signed zeros: still unset
    };
    const Image in = filled(image), cf = filled(guide);
    for (const auto& mask : masks) {
        SCOPED_TRACE(mask.why);
        const Image constantBlack = Image::constant({0, 0, 0, 1}).cropped(rect);
        const Image mask1 = mask.constantMasks ? constantBlack : filled(mask.m1);
        const Image mask2 = mask.constantMasks ? constantBlack : filled(mask.m2);
        for (const float raw : {0.0f, 1.0f})
            for (const float top : {0.5f, 1.8f})  // without and with the highlight roll-off
                for (const float4 p1 : settings) {
                    SCOPED_TRACE(testing::Message() << "raw " << raw << " top " << top << " p1 " << p1.r << " " << p1.g
                                                    << " " << p1.b << " " << p1.a);
                    const float4 p2{0.2f, -0.1f, top, raw};
                    const Image out = in.applyColor("basicTone", {cf, mask1, mask2, p1, p2});
                    PixelBuffer got(rect);
                    renderInto(out, got.span());
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x) {
                            const float4 want =
                                basicTone({image(x, y)}, {guide(x, y)}, {mask.m1(x, y)}, {mask.m2(x, y)}, p1, p2);
                            ASSERT_EQ(std::memcmp(&got(x, y), &want, sizeof(float4)), 0)
                                << "at (" << x << ", " << y << ")";
                        }
                }
    }
}

// The tone stage, an automatic tone curve and vibrance follow each other in a photo's colour chain;
// fused, each hands the next its gamma values, unfused each decodes them and the next encodes them
// again. The two differ only by that round trip's rounding, and agree on which values are NaN or ∞.
TEST(ToneChain, GammaHandedOnBetweenStagesIsWithinRoundingOfTheRoundTrip) {
    using L = std::numeric_limits<float>;
    const float values[] = {0,    -0.0f, 1e-30f, 1e-7f, 1e-3f, 0.05f, 0.18f,          0.5f,
                            0.9f, 1,     1.5f,   4,     60,    -0.2f, L::quiet_NaN(), L::infinity()};
    constexpr int kCount = int(std::size(values));
    const Rect E{0, 0, kCount * kCount, 1};  // every value beside every other, over a span and a part
    PixelBuffer pixels(E);
    for (int x = 0; x < kCount * kCount; ++x) {
        const float a = values[x % kCount], b = values[x / kCount];
        pixels(x, 0) = {a, b, x % 3 ? 0.3f : a, 1};
    }
    const Image input = Image::fromPixels(std::move(pixels));
    const Image black = Image::constant({0, 0, 0, 1}).cropped(E);
    const auto tone = [&](const Image& in, float4 p1, float4 p2) {
        return in.applyColor("basicTone", {black, black, black, p1, p2});
    };
    const FilterParams curve{{"inputPoint0", float2{0, 0}},
                             {"inputPoint1", float2{0.25f, 0.2f}},
                             {"inputPoint2", float2{0.5f, 0.52f}},
                             {"inputPoint3", float2{0.75f, 0.8f}},
                             {"inputPoint4", float2{1, 0.97f}}};
    const FilterParams vibrance{{"inputAmount", 0.3f}};
    // Rendered into memory between stages: nothing to fuse.
    const auto apart = [&](const Image& image) { return Image::fromPixels(render(image, E)); };
    const struct {
        float4 p1, p2;
        const char* why;
    } tones[] = {
        {{1, 0, 0, 0}, {0, 0, 1.6f, 1}, "a RAW with its defaults"},
        {{1.3f, 0.4f, 0, 0}, {0.2f, -0.1f, 2.5f, 0}, "another photo, exposure, contrast, whites and blacks"},
    };
    for (const auto& t : tones) {
        SCOPED_TRACE(t.why);
        PixelBuffer fused = render(
            tone(input, t.p1, t.p2).applyingFilter("CIToneCurve", curve).applyingFilter("CIVibrance", vibrance), E);
        PixelBuffer unfused = render(apart(apart(tone(input, t.p1, t.p2)).applyingFilter("CIToneCurve", curve))
                                         .applyingFilter("CIVibrance", vibrance),
                                     E);
        for (int x = 0; x < kCount * kCount; ++x)
            for (int c = 0; c < 4; ++c) {
                const float f = (&fused(x, 0).r)[c], u = (&unfused(x, 0).r)[c];
                const auto where = [&] { return testing::Message() << "at " << x << " channel " << c; };
                ASSERT_EQ(std::isnan(f), std::isnan(u)) << where() << ": " << f << " for " << u;
                ASSERT_EQ(std::isinf(f), std::isinf(u)) << where() << ": " << f << " for " << u;
                const float tolerance = 2e-6f * std::max(1.0f, std::fabs(u));
                if (std::isfinite(u)) {
                    ASSERT_NEAR(f, u, tolerance) << where();
                }
            }
    }
}

// The RAW look runs a plane at a time through its table: every value, the curve's ends and what
// lies past them included, keeps the pixel form's bits, and alpha passes as it is. Rows longer
// than a span end in a partial one.
TEST(ToneKernels, TheRawLooksSpanFormGivesThePixelFormsBits) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {0,      -0.0f, -0.25f, 1e-39f, 1.0f / 4096, 0.000245f, 0.001f, 0.018f, 0.18f,   0.5f, 1,
                            3.999f, 4,     4.001f, 37.5f,  inf,         -inf,      nan,    1e30f,  0.7071f, 2.5f};
    constexpr int kWidth = 300, kHeight = 3;
    PixelBuffer pixels(Rect{0, 0, kWidth, kHeight});
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, ++n) {
            const auto at = [&](int k) { return values[std::size_t(k % int(std::size(values)))]; };
            pixels(x, y) = {at(n), at(3 * n + 1), at(7 * n + 2), at(n + 5)};
        }
    const PixelBuffer looked =
        render(Image::fromPixels(std::move(pixels)).applyColor("rawLook"), {0, 0, kWidth, kHeight});
    n = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x, ++n) {
            const auto at = [&](int k) { return values[std::size_t(k % int(std::size(values)))]; };
            const float4 want = rawLook(sample_t{{at(n), at(3 * n + 1), at(7 * n + 2), at(n + 5)}});
            const float4 got = looked.at(x, y);
            ASSERT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "at " << x << ", " << y;
        }
}

TEST(ToneKernels, SmallFormulas) {
    EXPECT_EQ(toneMoments(grey(fromGamma(0.5f)), kZero, 1, 0), (float4{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(toneMoments(grey(100), kZero, 1, 0).r, 1.5f) << "luminance capped at 1.5";
    EXPECT_EQ(toneCoef(px(0.4f, 0.16f, 0, 1), 0.01f), (float4{0, 0.4f, 0, 1})) << "flat window: its mean";
    EXPECT_THAT(rawLook(px(1, 1, 1, 0.5f)), Float4Near({1.5316f, 1.5316f, 1.5316f, 0.5f}, 1e-4f));
    EXPECT_EQ(minChannel(px(0.3f, 0.1f, 0.2f)), (float4{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_EQ(addMasked(px(0.1f, 0.2f, 0.3f, 0.5f), px(0.5f, 0, 0), {2, -2, 4}), (float4{1.1f, -0.8f, 2.3f, 1}))
        << "no clamp";
    EXPECT_EQ(gainMasked(px(0.4f, 0.4f, 0.4f, 0.7f), px(0.5f, 0, 0), {2, 1, 0}), (float4{0.6f, 0.4f, 0.2f, 0.7f}));
    EXPECT_EQ(gainMap(px(0.4f, 0.4f, 0.4f, 0.7f), px(1.5f, 1, 0.5f, 1)), (float4{0.6f, 0.4f, 0.2f, 0.7f}));
}

TEST(Dehaze, ZeroIsIdentityAndFullHazeHasATransmissionFloor) {
    const sample_t s = px(0.3f, 0.5f, 0.7f, 0.8f);
    EXPECT_THAT(dehaze(s, grey(0.6f), 0), Float4Near(s, 1e-6f));
    const float4 full = dehaze(grey(fromGamma(0.9f)), grey(1), 1);
    EXPECT_NEAR(gam(full.r), (0.9f - 0.85f * 0.95f) / 0.15f, 1e-4f);
    const float4 neg = dehaze(grey(fromGamma(0.5f)), grey(0), -1);
    EXPECT_NEAR(gam(neg.r), 0.5f + (0.85f - 0.5f) * 0.4f, 1e-5f) << "negative amounts mix towards 0.85";
}

TEST(LocalContrast, AddsTheDifferenceToTheBlurWeightedByMidtones) {
    const float4 out = localContrast(grey(fromGamma(0.6f)), grey(fromGamma(0.5f)), 1, 0);
    EXPECT_NEAR(gam(out.r), 0.7f, 1e-5f);
    const float4 mid = localContrast(grey(fromGamma(0.6f)), grey(fromGamma(0.5f)), 1, 1);
    EXPECT_NEAR(gam(mid.r), 0.6f + 0.1f * 4 * 0.6f * 0.4f, 1e-5f);
}

}  // namespace
}  // namespace velmora
