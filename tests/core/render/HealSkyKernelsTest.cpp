/*
 * Calls the heal and sky kernels directly on single pixels, without an image or a render graph.
 * Expected values are worked out by hand from the inputs, with exact comparison where a kernel
 * must pass a value through and a small tolerance where it does arithmetic. The sky generator is
 * also sampled over an area, because its stars have no fixed place to check.
 */
#include "KernelTesting.h"
#include "render/kernels/HealKernels.h"
#include "render/kernels/KernelMath.h"
#include "render/kernels/SkyKernels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace kernels;
using test::at;
using test::Float4Near;
using test::grey;
using test::px;

// Surroundings as the heal stage gives them: colour × weight, weight.
sample_t fill(float r, float g, float b, float weight) { return px(r * weight, g * weight, b * weight, weight); }

TEST(HealSpot, CopiesMatchesAndBlends) {
    const sample_t o = px(0.3f, 0.4f, 0.5f, 0.8f), patch = px(0.6f, 0.2f, 1.4f);
    const sample_t clear = px(0, 0, 0, 0);
    EXPECT_EQ(healSpot(o, patch, clear, clear, grey(1)), (float4{0.6f, 0.2f, 1.4f, 0.8f}))
        << "without surroundings the patch is copied bit for bit, with the photo's alpha";
    EXPECT_EQ(healSpot(o, patch, clear, clear, grey(0)), o) << "outside the mask the photo is untouched";
    EXPECT_EQ(healSpot(o, patch, clear, clear, grey(3)), healSpot(o, patch, clear, clear, grey(1))) << "mask clamped";
    // Half a mask lands midway between photo and patch: red (0.3 + 0.6) / 2 = 0.45, blue (0.5 +
    // 1.4) / 2 = 0.95. Alpha stays the photo's 0.8.
    EXPECT_THAT(healSpot(o, patch, clear, clear, grey(0.5f)), Float4Near({0.45f, 0.3f, 0.95f, 0.8f}, 1e-6f));

    // The ratio is destination over source surroundings, each divided by its weight and raised by
    // 0.004, which keeps a black source from dividing by zero. In the second case red gives 0.054
    // / 1.004, clamped up to 0.5, and blue 1.004 / 0.104, clamped down to 2. In the third the
    // source counts as black, so 0.304 / 0.004 is clamped to 2.
    const struct {
        sample_t fillD, fillS;
        float3 ratio;
        const char* why;
    } cases[] = {
        {fill(0.2f, 0.2f, 0.2f, 0.5f), fill(0.4f, 0.4f, 0.4f, 0.25f),
         float3{0.204f / 0.404f, 0.204f / 0.404f, 0.204f / 0.404f},
         "source surroundings twice as bright: the patch to about half"},
        {fill(0.05f, 0.5f, 1, 1), fill(1, 0.5f, 0.1f, 1), float3{0.5f, 1, 2}, "ratios beyond 0.5…2 are clamped"},
        {fill(0.3f, 0.3f, 0.3f, 0.00002f), clear, float3{2, 2, 2}, "one side with weight is enough to match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Only the lower end is cut: blue may reach 1.4 × 2 = 2.8 and must come through.
        const float4 want{0.6f * c.ratio.r, 0.2f * c.ratio.g, 1.4f * c.ratio.b, 0.8f};
        EXPECT_THAT(healSpot(o, patch, c.fillD, c.fillS, grey(1)), Float4Near(want, 1e-5f));
    }
    EXPECT_EQ(healSpot(o, px(-0.5f, 0.2f, 0.2f), clear, clear, grey(1)).r, 0) << "a patch never goes negative";
}

TEST(SkyGen, PaintsTheHorizonColourAtAndBelowTheHorizon) {
    // y grows upwards, so 0.55 × 600 puts the horizon at y = 330, above both sample points.
    const float2 size{1000, 600};
    const struct {
        float style;
        float3 horizon;
    } palettes[] = {
        {1, {0.70f, 0.84f, 0.97f}}, {2, {0.80f, 0.88f, 0.96f}}, {4, {1.00f, 0.80f, 0.78f}}, {5, {0.05f, 0.08f, 0.18f}}};
    for (const auto& c : palettes)
        for (const destination d : {at(123.5f, 300.5f), at(777.5f, 12.5f)}) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " at y " << d.point.y);
            // The horizon at 0.55 of the height: both points lie on or below it (no clouds, no stars).
            EXPECT_THAT(skyGen(c.style, size, 0.55f, d), Float4Near(withAlpha(lin(c.horizon), 1), 1e-6f));
        }
    // The sunset adds its sun glow and pink band there too.
    const float4 sunset = skyGen(3, size, 0.55f, at(660.5f, 300.5f));
    // Only a lower bound: the glow adds to the plain horizon red by an amount this test leaves
    // open.
    EXPECT_GT(sunset.r, lin(float3{1.0f, 0.70f, 0.40f}).r);
}

TEST(SkyGen, NightHasStarsAndTheSkyIsTheSameAtEveryResolution) {
    const float2 size{700, 700};
    float brightest = 0, darkest = 1;
    // The top 100 rows, far above the horizon at 0.1 × 700 = 70. Each third column is enough to
    // hit some stars and some empty sky.
    for (int y = 600; y < 700; ++y)
        for (int x = 0; x < 700; x += 3) {
            const float4 c = skyGen(5, size, 0.1f, at(x + 0.5f, y + 0.5f));
            brightest = std::max(brightest, c.r);
            darkest = std::min(darkest, c.r);
        }
    EXPECT_GT(brightest, 0.3f) << "stars over the dark night sky";
    EXPECT_LT(darkest, 0.01f);

    // Noise runs in units of the width: the same point at twice the size paints the same colour.
    for (const float style : {1.0f, 2.0f, 3.0f, 5.0f})
        EXPECT_EQ(skyGen(style, size, 0.3f, at(401.25f, 512.75f)), skyGen(style, size * 2, 0.3f, at(802.5f, 1025.5f)));
}

TEST(SkyBlends, MaskStrengthAndTint) {
    const sample_t img = px(0.5f, 0.4f, 0.3f, 0.9f), sky = px(0.1f, 0.2f, 0.9f);
    const float3 tint{1.12f, 0.98f, 0.86f};
    EXPECT_THAT(skyBlend(img, sky, grey(1), 1, tint), Float4Near({0.1f, 0.2f, 0.9f, 0.9f}, 1e-6f)) << "all sky";
    // The tint's distance from 1 is scaled by 0.7: red 0.5 × 1.084 = 0.542, blue 0.3 × 0.902 =
    // 0.2706.
    EXPECT_THAT(
        skyBlend(img, sky, grey(0), 1, tint),
        Float4Near({0.5f * (1 + 0.7f * 0.12f), 0.4f * (1 - 0.7f * 0.02f), 0.3f * (1 - 0.7f * 0.14f), 0.9f}, 1e-6f))
        << "outside the sky the scene takes 0.7 of the tint";
    EXPECT_EQ(skyBlend(img, sky, grey(0.1f), 1, tint), skyBlend(img, sky, grey(0), 1, tint))
        << "the mask is choked below 0.1";
    // A tint of 1 leaves the mix alone. Mask 0.5 gives the midpoint, red (0.5 + 0.1) / 2 = 0.3,
    // although the fourth argument is 0.5 too.
    EXPECT_THAT(skyBlend(img, sky, grey(0.5f), 0.5f, float3{1, 1, 1}), Float4Near({0.3f, 0.3f, 0.6f, 0.9f}, 1e-6f));

    EXPECT_THAT(skyAIBlend(img, sky, grey(0.5f), 1), Float4Near({0.3f, 0.3f, 0.6f, 0.9f}, 1e-6f));
    EXPECT_EQ(skyAIBlend(img, sky, grey(2), 1), skyAIBlend(img, sky, grey(1), 1)) << "mask clamped";
    // Here a fourth argument of 0 switches the sky off even under a full mask, and the photo
    // returns bit for bit.
    EXPECT_EQ(skyAIBlend(img, sky, grey(1), 0), img);
}

}  // namespace
}  // namespace velmora
