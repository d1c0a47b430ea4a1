#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/Blemishes.h"
#include "image/Kernels.h"
#include "render/kernels/HairKernels.h"
#include "render/kernels/MakeupKernels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using test::Float4Near;
using test::fromGamma;
using test::grey;

// A sample whose gamma-2.2 values are (r, g, b).
sample_t gammaPx(float r, float g, float b, float a = 1) {
    return test::px(fromGamma(r), fromGamma(g), fromGamma(b), a);
}
float3 gammaOf(float4 p) { return kernels::gam(p.rgb()); }

void expectGamma(float4 got, float3 want, float tolerance) {
    const float3 g = gammaOf(got);
    EXPECT_NEAR(g.r, want.r, tolerance);
    EXPECT_NEAR(g.g, want.g, tolerance);
    EXPECT_NEAR(g.b, want.b, tolerance);
}

TEST(MakeupKernels, LinerDarkensAndLashesPaintWithinTheirStrength) {
    const sample_t skin = test::px(0.5f, 0.3f, 0.2f, 0.8f);
    const float3 tint{0.06f, 0.045f, 0.045f};
    EXPECT_EQ(kernels::darkenMask(skin, grey(1), 0.0009f), skin) << "below 0.001 the pixel is untouched";
    EXPECT_EQ(kernels::paintMask(skin, grey(0.0009f), tint, 1), skin);
    // Full strength: the linear colour times a soft brown-black, alpha kept; amounts above 1 clamp.
    EXPECT_THAT(kernels::darkenMask(skin, grey(1), 1), Float4Near({0.05f, 0.0255f, 0.016f, 0.8f}, 1e-6f));
    EXPECT_EQ(kernels::darkenMask(skin, grey(1), 3), kernels::darkenMask(skin, grey(1), 1));
    // Painted lashes keep a little of the shading: the tint times 0.85 + 0.3 × the pixel's gamma luma.
    const float luma = kernels::L709(kernels::gam(skin.rgb()));
    const float4 painted = kernels::paintMask(skin, grey(1), tint, 1);
    expectGamma(painted, tint * (0.85f + 0.3f * luma), 1e-5f);
    EXPECT_EQ(painted.a, 0.8f);
}

TEST(MakeupKernels, DeglareTakesAGreyVeilOffButLeavesSkin) {
    const sample_t veil = gammaPx(0.6f, 0.6f, 0.6f);    // the lens' own colour: bright and grey
    const sample_t around = gammaPx(0.7f, 0.5f, 0.4f);  // skin around the lens
    const sample_t lens = grey(1);
    // A pixel at the veil's mean goes most of the way (w ≈ 0.84) to the colour around the lens.
    expectGamma(kernels::deglare(veil, veil, around, lens, 1), {0.684f, 0.516f, 0.432f}, 0.004f);
    // Detail darker than the veil gets its contrast back: 0.1 below the veil becomes 0.116 below.
    const float4 lash = kernels::deglare(gammaPx(0.5f, 0.5f, 0.5f), veil, around, lens, 1);
    EXPECT_NEAR(gammaOf(lash).g, 0.5f + 0.838f * (0.5f - 0.116f - 0.5f), 0.004f);

    const struct {
        sample_t field, ref, mask;
        float amount;
        const char* why;
    } untouched[] = {
        {gammaPx(0.8f, 0.56f, 0.44f), around, lens, 1, "lighter but as colourful as its surroundings: skin, not glare"},
        {veil, around, grey(0.0009f), 1, "outside the lens"},
        {test::px(0.01f, 0.01f, 0.01f, 0.019f), around, lens, 1, "too little lens in the field average"},
        {veil, test::px(0.01f, 0.01f, 0.01f, 0.019f), lens, 1, "too little outside the lens"},
        {veil, around, lens, 0, "amount 0"},
    };
    const sample_t o = gammaPx(0.55f, 0.5f, 0.45f);
    for (const auto& c : untouched) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(kernels::deglare(o, c.field, c.ref, c.mask, c.amount), o);
    }
}

TEST(HairKernels, GreyHairsTakeTheHairColourOrABrownWhenAllIsGrey) {
    const sample_t hair = grey(1);
    // Brown hair around: a pale lighter hair takes the local colour, lightened by mix(1, 1.5, 0.25).
    const sample_t brown = gammaPx(0.35f, 0.22f, 0.12f);
    expectGamma(kernels::grayHair(gammaPx(0.6f, 0.6f, 0.6f), brown, hair, 1), {0.39375f, 0.2475f, 0.135f}, 1e-4f);
    // A whole grey head (grey local colour, not dark): towards (0.20, 0.14, 0.10) × (0.65 + 0.7 × 1.4).
    expectGamma(kernels::grayHair(gammaPx(0.7f, 0.7f, 0.7f), gammaPx(0.5f, 0.5f, 0.5f), hair, 1),
                {0.326f, 0.2282f, 0.163f}, 1e-4f);

    const struct {
        sample_t o;
        sample_t mask;
        const char* why;
    } untouched[] = {
        {gammaPx(0.7f, 0.35f, 0.2f), hair, "a saturated pixel is no grey hair"},
        {gammaPx(0.25f, 0.25f, 0.25f), hair, "not lighter than the hair around"},
        {gammaPx(0.6f, 0.6f, 0.6f), grey(0), "outside the hair"},
    };
    for (const auto& c : untouched) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(kernels::grayHair(c.o, brown, c.mask, 1), c.o);
    }
}

TEST(HairKernels, ScalpFillDarkensSkinColouredScalpToTheHair) {
    const sample_t scalp = gammaPx(0.8f, 0.62f, 0.52f);
    const sample_t hair = gammaPx(0.25f, 0.18f, 0.12f);
    // No fine detail (the pixel is its own small blur): the hair's colour itself.
    expectGamma(kernels::scalpFill(scalp, hair, scalp, grey(1), grey(1), 1), {0.25f, 0.18f, 0.12f}, 1e-5f);
    // Detail lighter than its small blur lifts the hair colour, at most 1.4 times.
    const float4 lifted = kernels::scalpFill(scalp, hair, gammaPx(0.7f, 0.52f, 0.42f), grey(1), grey(1), 1);
    EXPECT_NEAR(gammaOf(lifted).r, 0.25f * 1.2f, 2e-3f);
    EXPECT_EQ(kernels::scalpFill(scalp, hair, scalp, grey(0), grey(1), 1), scalp) << "outside the search region";
    EXPECT_EQ(kernels::scalpFill(scalp, hair, scalp, grey(1), grey(0), 1), scalp) << "not skin-coloured";
    EXPECT_EQ(kernels::scalpFill(hair, hair, hair, grey(1), grey(1), 1), hair) << "no lighter than the hair";
}

// Dark strands with a light column around x = 20 (`lightWidth` pixels), and the skin likelihood 1
// on the middle column only.
struct Parting {
    static constexpr Rect kFrame{0, 0, 40, 20};
    Image photo, skin;
    explicit Parting(int lightWidth) {
        photo = test::picture(40, 20, [=](int x, int) {
            return std::abs(x - 20) * 2 < lightWidth ? float4{0.6f, 0.45f, 0.38f, 1} : float4{0.03f, 0.02f, 0.015f, 1};
        });
        skin = test::picture(40, 20, [](int x, int) { return x == 20 ? float4{1, 1, 1, 1} : float4{0, 0, 0, 1}; });
    }
    float4 mask(const Image& face) const {
        const Image m = Kernels::shared().sampled(
            "partMask", kFrame, 6,
            {photo.clampedToExtent(), Image::constant({1, 1, 1, 1}), face, skin.clampedToExtent(), 2.0f});
        return test::pixelAt(m, 20, 10);
    }
};

TEST(HairKernels, APartingIsANarrowLightLineBetweenStrands) {
    const Image noFace = Image::constant({0, 0, 0, 1});
    EXPECT_EQ(Parting(1).mask(noFace).r, 1) << "light line, dark strands either side";
    EXPECT_EQ(Parting(20).mask(noFace).r, 0) << "a broad light patch has the same light either side";
    EXPECT_EQ(Parting(1).mask(Image::constant({1, 1, 1, 1})).r, 0) << "on the face's skin";

    // The fill takes the strands either side; where the mask is 0 the photo stays.
    const Parting p(1);
    const Image line = test::picture(40, 20, [](int x, int) {
        return x == 20 ? float4{1, 1, 1, 1} : float4{0, 0, 0, 1};
    });
    const Image filled = Kernels::shared().sampled(
        "partFill", Parting::kFrame, 6,
        {p.photo.clampedToExtent(), line.clampedToExtent(), p.skin.clampedToExtent(), 2.0f, 1.0f});
    EXPECT_THAT(test::pixelAt(filled, 20, 10), Float4Near({0.03f, 0.02f, 0.015f, 1}, 1e-6f));
    EXPECT_EQ(test::pixelAt(filled, 10, 10), test::pixelAt(p.photo, 10, 10));

    // Skin on every side: nothing to fill from.
    const PixelBuffer photoPixels = render(p.photo, Parting::kFrame);
    const PixelBuffer skinPixels = render(Image::constant({1, 1, 1, 1}), Parting::kFrame);
    const PixelView photoView = photoPixels.view(), skinView = skinPixels.view();
    EXPECT_EQ(kernels::partSides(sampler(photoView), sampler(skinView), {20.5f, 10.5f}, 2), (float4{0, 0, 0, 0}));
}

TEST(StrandMask, FindsThinLinesLighterOnBothSidesNotEdges) {
    const Rect frame{0, 0, 80, 80};
    const auto strandAt = [&](const std::function<float(int top)>& gammaAtRow, int top) {
        const Image photo = test::picture(80, 80, [&](int, int row) {
            const float v = fromGamma(gammaAtRow(row));
            return float4{v, v * 0.8f, v * 0.7f, 1};
        });
        const Image small = photo.clampedToExtent();
        const Image lo4 = small.applyingFilter("CIGaussianBlur", {{"inputRadius", 4.0}});
        const Image detail = beauty::lumaDetail(small, lo4, frame);
        const Image tensor = beauty::detailTensor(detail, 1.6, frame);
        const Image lo = small.applyingFilter("CIGaussianBlur", {{"inputRadius", 1.12}});
        return test::pixelAt(Kernels::shared().sampled("strandMask", frame, 6.8, {detail, tensor, lo, 1.6f}), 40,
                             79 - top)
            .r;
    };
    EXPECT_GT(strandAt([](int row) { return row == 40 || row == 41 ? 0.6f : 0.8f; }, 40), 0.5f)
        << "a two-pixel dark hair";
    EXPECT_LT(strandAt([](int row) { return row < 40 ? 0.6f : 0.8f; }, 39), 0.05f) << "a shadow's edge";
    EXPECT_EQ(strandAt([](int) { return 0.7f; }, 40), 0) << "flat skin";
}

}  // namespace
}  // namespace velmora
