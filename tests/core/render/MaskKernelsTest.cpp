/*
 * Calls the mask kernels directly on single pixels, without building an image, and compares the
 * results with values worked out by hand. Masks are grey pixels, so one channel is enough to read
 * them. The cases concentrate on the places where a formula changes its behaviour: clamps,
 * thresholds, closed borders and fallbacks.
 */
#include "KernelTesting.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/MaskKernels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace kernels;
using test::at;
using test::Float4Near;
using test::fromGamma;
using test::grey;
using test::px;

float maskOf(float4 m) { return m.r; }

TEST(MaskKernels, RangesAndLevels) {
    const float4 none{0, 0, 0, 0};
    // A pick with alpha 0 is an unused slot and must not match, even under a tolerance as wide as
    // 8.6. If its zeros were taken for a colour, black would be picked.
    EXPECT_EQ(maskOf(colorRangeMask(px(0.3f, 0.5f, 0.1f), none, none, none, none, none, 8.6f)), 0)
        << "nothing picked: d = 10";
    const float4 pick{0.8f, 0.5f, 0.2f, 1};
    // Picks are given gamma-encoded and pixels in linear light, hence fromGamma on the pixel only.
    // The pick sits in the second slot, with free slots around it.
    EXPECT_NEAR(maskOf(colorRangeMask(px(fromGamma(0.8f), fromGamma(0.5f), fromGamma(0.2f)), none, pick, none, none,
                                      none, 0.2f)),
                1, 1e-6f)
        << "the picked colour itself";

    const struct {
        float l, lo, hi, f, want;
        const char* why;
    } lum[] = {
        {0.0f, 0, 1, 0.3f, 1, "full range is 1 everywhere"},
        {1.0f, 0, 1, 0.3f, 1, "full range is 1 everywhere"},
        {0.45f, 0.3f, 0.6f, 0.1f, 1, "inside"},
        {0.2f, 0.3f, 0.6f, 0.1f, 0, "faded out below"},
        {0.7f, 0.3f, 0.6f, 0.1f, 0, "faded out above"},
        {0.25f, 0.3f, 0.6f, 0.1f, 0.5f, "half-way down the lower fade"},
    };
    for (const auto& c : lum) {
        SCOPED_TRACE(c.why);
        // The fade lies outside the range: with a lower bound of 0.3 and a feather of 0.1 it runs
        // from 0.2 to 0.3, so 0.25 gives 0.5. For the range 0…1 the fades fall beyond black and
        // white, and both ends stay 1.
        EXPECT_NEAR(maskOf(lumRangeMask(grey(fromGamma(c.l)), c.lo, c.hi, c.f)), c.want, 1e-5f);
    }
    EXPECT_NEAR(maskOf(levelsMask(grey(0.5f), 0.25f, 0.75f)), 0.5f, 1e-6f);
}

TEST(MaskKernels, RectWeightWithoutFeatherIsTheClosedRectangle) {
    // The rectangle is x, y, width and height, so its far corner is (40, 60). The feather reaches
    // inwards: with 4 on the left, x = 12 is 2 pixels in and gets 2 / 4 = 0.5.
    const float4 r{10, 20, 30, 40}, hard{0, 0, 0, 0};
    EXPECT_EQ(maskOf(rectWeight(r, hard, at(10, 20))), 1) << "corner included";
    EXPECT_EQ(maskOf(rectWeight(r, hard, at(40, 60))), 1) << "far corner included";
    EXPECT_EQ(maskOf(rectWeight(r, hard, at(9.99f, 30))), 0);
    EXPECT_EQ(maskOf(rectWeight(r, hard, at(25, 60.01f))), 0);
    EXPECT_NEAR(maskOf(rectWeight(r, {4, 0, 0, 0}, at(12, 30))), 0.5f, 1e-6f) << "left feather";
    EXPECT_EQ(rectWeight(r, hard, at(25, 30)), (float4{1, 1, 1, 1})) << "masks are written (v, v, v, 1)";
}

TEST(MaskKernels, StrengthMapsAndCombinations) {
    EXPECT_NEAR(maskOf(scaleMask(grey(1), grey(0.6f), 2)), 1.2f, 1e-6f) << "above 1 is not clamped";
    // The second mask fills part of what the first leaves open: 0.2 + 0.8 × 0.5 = 0.6. In the next
    // case 3 is held to 1, otherwise the sum would be 2.6.
    EXPECT_NEAR(maskOf(mixMask(grey(0.2f), grey(0.5f), 1)), 0.6f, 1e-6f);
    EXPECT_EQ(maskOf(mixMask(grey(0.2f), grey(3), 1)), 1) << "mask clamped to 1";
    EXPECT_EQ(maskOf(multiplyMasks(grey(2), grey(2), grey(2))), 1);
    EXPECT_NEAR(maskOf(maxScaled(grey(0.3f), grey(0.2f), 2)), 0.4f, 1e-6f);
}

TEST(MaskKernels, PremultiplicationAndMeans) {
    EXPECT_EQ(premultiplyByMask(px(0.5f, 1, 2), grey(2)), (float4{0.5f, 1, 2, 1})) << "mask clamped";
    EXPECT_EQ(cutout(px(0.5f, 1, 2), grey(0.5f)), (float4{0.25f, 0.5f, 1, 0.5f}));
    EXPECT_EQ(premultiplyByInverseMask(px(0.5f, 1, 2), grey(0.25f)), (float4{0.375f, 0.75f, 1.5f, 0.75f}));
    // The colour is divided by the weight in alpha, and too small a weight must not blow up noise.
    // Here 0.0005 gives zero, while 0.001 is already divided: 0.0005 / 0.001 = 0.5. The kernel
    // unpremultiplyOver has a higher threshold and returns its second pixel, alpha included,
    // instead of zero.
    EXPECT_EQ(maskedMean(px(0.1f, 0.1f, 0.1f, 0.0005f)), (float4{0, 0, 0, 0})) << "weight at the threshold";
    EXPECT_THAT(maskedMean(px(0.0005f, 0.001f, 0, 0.001f)), Float4Near({0.5f, 1, 0, 1}, 1e-6f));
    EXPECT_EQ(unpremultiplyOver(px(0.1f, 0.1f, 0.1f, 0.01f), px(1, 2, 3, 0.5f)), (float4{1, 2, 3, 0.5f})) << "fallback";
    EXPECT_THAT(unpremultiplyOver(px(0.01f, 0.02f, 0, 0.02f), px(1, 2, 3, 0.5f)), Float4Near({0.5f, 1, 0, 1}, 1e-6f));
    EXPECT_EQ(blendByMask(px(0, 0, 0, 0), px(1, 1, 1, 1), grey(0.25f)), (float4{0.25f, 0.25f, 0.25f, 0.25f}));
    // The weight is 0.5 × 0.5 × 2 = 0.5. Alpha stays that of the first pixel, since mixing it
    // would give 0.75, whereas blendByMask above mixes alpha too.
    EXPECT_EQ(blendWithMasks(px(0, 0, 0, 0.5f), px(1, 1, 1, 1), grey(0.5f), grey(0.5f), 2),
              (float4{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(MaskKernels, TransferRatioIsBounded) {
    // Third argument over second, per channel: red 5 / 0.001 = 5000 is held to 4, green 0.001 /
    // 0.5 = 0.002 is raised to 0.25, and blue 0 / 0 becomes 1. Alpha comes from the first
    // argument.
    EXPECT_EQ(transferRatio(px(1, 1, 1, 0.3f), px(0.001f, 0.5f, 0), px(5, 0.001f, 0)), (float4{4, 0.25f, 1, 0.3f}))
        << "at most 4, at least 0.25, and 1 where both old images are black";
}

TEST(MaskKernels, SkinMasks) {
    // Gamma (0.8, 0.6, 0.5): a typical skin tone inside the fixed YCbCr ranges; pure blue is not.
    EXPECT_GT(maskOf(skinProbability(px(fromGamma(0.8f), fromGamma(0.6f), fromGamma(0.5f)))), 0.9f);
    EXPECT_EQ(maskOf(skinProbability(px(0, 0, 1))), 0);
    // Grey against a grey reference: the chroma term is 1, leaving the clamped brightness terms.
    const float3 ref{0.5f, 0.5f, 0.5f};
    // The brightness relative to the reference is held to 0.3…1.6 before the ramps. So 0.01 / 0.5
    // = 0.02 counts as 0.3 and still gives about 0.04, and 1 / 0.5 = 2 counts as 1.6 and gives
    // about 0.35. Neither extreme reaches 0.
    EXPECT_NEAR(maskOf(skinAdaptive(grey(fromGamma(0.01f)), ref, 0.1f)), smoothstep(0.28f, 0.45f, 0.3f), 1e-6f);
    EXPECT_NEAR(maskOf(skinAdaptive(grey(fromGamma(1.0f)), ref, 0.1f)), 1 - smoothstep(1.45f, 1.7f, 1.6f), 1e-6f);
    EXPECT_NEAR(maskOf(parsedSkin(px(0.5f, 0.5f, 0), px(0, 0, 0), grey(1), grey(1), grey(1))), 1, 1e-6f);
    // The red and green of the parse map add up to 1 here, so the result is the product of the two
    // lower limits, 0.03.
    EXPECT_NEAR(maskOf(parsedSkin(px(0.5f, 0.5f, 0), px(0, 0, 0), grey(0), grey(1), grey(0))), 0.12f * 0.25f, 1e-6f)
        << "colour mismatch and no person hold the mask down but never remove it";
}

}  // namespace
}  // namespace velmora
