/*
 * Checks the vignette, lens, detail and film kernels by calling them directly with a few colours
 * and one destination, without building an image or a renderer. The expected values are mostly
 * written out as the arithmetic of the formula, so a changed constant shows up as a failed number.
 * Exact comparison is used where two results must agree bit for bit, and a small tolerance where
 * float rounding can differ.
 */
#include "KernelTesting.h"
#include "render/kernels/DetailKernels.h"
#include "render/kernels/FilmKernels.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/LensKernels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace kernels;
using test::at;
using test::Float4Near;
using test::fromGamma;
using test::grey;
using test::px;

const float2 kCentre{100, 100}, kHalf{100, 50};

TEST(Vignette, AmountsAndTheShapedVariant) {
    const sample_t s = px(0.4f, 0.5f, 0.6f);
    const destination corner = at(300, 100);  // r = 2
    EXPECT_EQ(vignette(s, kCentre, kHalf, 0, corner), s);
    EXPECT_THAT(vignette(s, kCentre, kHalf, -1, corner), Float4Near({0.06f, 0.075f, 0.09f, 1}, 1e-6f))
        << "0.15 of its value";
    // Lightening moves each channel towards 1 instead of scaling it: 0.4 + 0.6 × (1 − 0.4) = 0.76.
    EXPECT_THAT(vignette(s, kCentre, kHalf, 1, corner), Float4Near({0.76f, 0.8f, 0.84f, 1}, 1e-6f))
        << "60% towards white";
    const float4 plain{0.5f, 0, 0.5f, 0};
    for (const destination d : {at(110, 100), at(300, 100), at(160, 140)}) {
        // The distance is in units of the half frame, as in the kernels: x = 110 gives 0.1 and x =
        // 300 gives 2.
        const float r = length((d.coord() - kCentre) / kHalf);
        if (r < 1.3f && r > 0.5f) continue;  // the outer edges differ: 1.37 against 1.35
        EXPECT_THAT(vignetteShaped(s, kCentre, kHalf, -0.7f, plain, d),
                    Float4Near(vignette(s, kCentre, kHalf, -0.7f, d), 1e-6f));
    }
    const float4 noFeather{0.5f, 0, 0, 0};  // edge from 0.45 to 0.47
    // Here r = 0.46, the middle of that narrow edge, so half of the full 0.85 darkening applies: 1
    // − 0.425 = 0.575.
    EXPECT_THAT(vignetteShaped(grey(1), kCentre, kHalf, -1, noFeather, at(146, 100)),
                Float4Near(grey(1 - 0.85f * 0.5f), 1e-5f));
}

TEST(LensVignette, NeverScalesBelowFivePercent) {
    EXPECT_THAT(lensVignette(grey(1), kCentre, 100, -10, 0.5f, at(200, 200)), Float4Near(grey(0.05f), 1e-7f));
    EXPECT_EQ(lensVignette(grey(1), kCentre, 100, 0.5f, 0.5f, at(100, 100)), grey(1)) << "no change at the centre";
}

TEST(LensDistort, IdentityCasesAndTheFilledFrame) {
    const float2 same = lensDistort(kCentre, 120, 0, at(37, 211));
    EXPECT_NEAR(same.x, 37, 1e-4f);
    EXPECT_NEAR(same.y, 211, 1e-4f);
    // The offset (60, 80) is exactly as long as the radius of 100, and such a point stays in place
    // although the strength is not 0.
    const float2 onCircle = lensDistort(kCentre, 100, -0.3f, at(160, 180));  // distance 100
    EXPECT_NEAR(onCircle.x, 160, 1e-4f);
    EXPECT_NEAR(onCircle.y, 180, 1e-4f);
    // The offset of 50 shrinks by the factor 0.95 to 47.5, so the kernel reads at x = 147.5.
    const float2 inside = lensDistort(kCentre, 100, 0.2f, at(150, 100));
    EXPECT_NEAR(inside.x, 100 + 50 * (1 - 0.2f * 0.25f), 1e-4f) << "barrel: reads nearer the centre";
}

TEST(DetailKernels, FollowTheFormulas) {
    EXPECT_EQ(chromaDenoise(px(0.2f, 0.3f, 0.4f), px(0, 0, 0), 1), px(0.2f, 0.3f, 0.4f)) << "dark blur: the original";
    // One common factor brings the blurred colour to the old brightness, so its red to green ratio
    // of 0.4 : 0.1 survives as 4.
    const float4 c = chromaDenoise(px(0.2f, 0.2f, 0.2f), px(0.4f, 0.1f, 0.1f), 1);
    EXPECT_NEAR(L709(c.rgb()), 0.2f, 1e-6f) << "the blurred colour at the pixel's own brightness";
    EXPECT_NEAR(c.r / c.g, 4, 1e-5f);
    EXPECT_EQ(sharpenMasked(grey(0.5f), grey(0.9f), grey(0.2f), 0), grey(0.9f)) << "no masking: sharpen everywhere";
    EXPECT_EQ(sharpenMasked(grey(0.5f), grey(0.9f), grey(0.5f), 1), grey(0.5f)) << "flat area: no sharpening";
    const sample_t purple = px(fromGamma(0.6f), fromGamma(0.2f), fromGamma(0.8f));
    EXPECT_THAT(defringe(purple, grey(0.5f), 0), Float4Near(purple, 1e-6f));
    const float4 cleaned = defringe(purple, grey(0), 1);
    EXPECT_NEAR(cleaned.r, cleaned.b, 1e-6f) << "a purple fringe at an edge turns grey";
}

TEST(FilmKernels, GrainNoiseIsStableAndSeeded) {
    const float4 a = filmGrainNoise(7, at(10.5f, 20.5f));
    EXPECT_EQ(a, filmGrainNoise(7, at(10.5f, 20.5f)));
    EXPECT_NE(a, filmGrainNoise(8, at(10.5f, 20.5f)));
    EXPECT_NE(a, filmGrainNoise(7, at(11.5f, 20.5f)));
    EXPECT_LE(std::fabs(a.r), 0.5f);
    EXPECT_EQ(a.r, a.b);
    EXPECT_EQ(a.a, 1);
}

TEST(FilmKernels, FilmGrainClampsItsParameters) {
    const sample_t s = grey(0.2f);
    const destination d = at(33.5f, 71.5f);
    EXPECT_EQ(filmGrain(s, {0.3f, 0.1f, 0.5f, 0}, d), filmGrain(s, {0.3f, 0.5f, 0.5f, 0}, d)) << "cell below 0.5";
    EXPECT_EQ(filmGrain(s, {0.3f, 2, 3, 0}, d), filmGrain(s, {0.3f, 2, 1, 0}, d)) << "roughness above 1";
    EXPECT_THAT(filmGrain(s, {0, 2, 0.5f, 0}, d), Float4Near(s, 1e-6f)) << "amount 0";
}

TEST(FilmKernels, GlowAndGrain) {
    // (1 − 0.995) / 0.01 = 0.5 and (2 − 0.995) / 0.01 = 100.5; the 0.5 channel lies below the
    // threshold and stops at 0. Alpha comes out as 1, not the 0.3 put in.
    EXPECT_THAT(brightPass(px(1, 0.5f, 2, 0.3f), 0.995f), Float4Near({0.5f, 0, 100.5f, 1}, 1e-4f)) << "divides by 0.01";
    const float4 glow = addGlow(px(0.1f, 0.1f, 0.1f, 0.5f), grey(0.2f), px(0.5f, 0.2f, 0.1f), grey(1.2f), 2, 1);
    // The 0.2 is taken off both glows first. Red gains 2 × (0.5 − 0.2) = 0.6, while green and blue
    // have nothing left; the second glow leaves 1.2 − 0.2 = 1, tinted 1 : 0.28 : 0.08. The base
    // keeps its alpha of 0.5.
    EXPECT_THAT(glow, Float4Near({0.1f + 0.6f + 1, 0.1f + 0 + 0.28f, 0.1f + 0 + 0.08f, 0.5f}, 1e-5f));
    EXPECT_THAT(addGrain(grey(0.3f), grey(0.1f), 0), Float4Near(grey(0.3f), 1e-6f));
    // The noise is added to the gamma-encoded value. At 0.5 the weight is 0.35 + 0.65 = 1, so the
    // noise of 0.1 arrives in full and gives 0.6.
    EXPECT_NEAR(gam(addGrain(grey(fromGamma(0.5f)), grey(0.1f), 1).r), 0.5f + 0.1f * (0.35f + 2.6f * 0.25f), 1e-5f);
}

}  // namespace
}  // namespace velmora
