#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/Creases.h"
#include "beauty/Flakes.h"
#include "render/EditRenderer.h"
#include "render/kernels/BeautyKernels.h"
#include "render/kernels/BlemishKernels.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

using test::fromGamma;
using test::grey;
using test::Portrait;
using test::px;

TEST(DodgeCreases, KernelLiftsOnlyDarkerLinesAndCapsTheChange) {
    const sample_t o = grey(fromGamma(0.5f));
    const struct {
        float narrow, wide, mask;
        float want;  // gamma
        const char* why;
    } cases[] = {
        {0.45f, 0.5f, 1, 0.55f, "a crease 0.05 darker is lifted by its depth (k capped at 1)"},
        {0.2f, 0.6f, 1, 0.72f, "the lift never exceeds 0.22"},
        {0.55f, 0.5f, 1, 0.5f, "a line lighter than the skin around is left alone"},
        {0.45f, 0.5f, 0, 0.5f, "outside the mask nothing changes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const float4 out =
            kernels::dodgeCreases(o, grey(fromGamma(c.narrow)), grey(fromGamma(c.wide)), grey(c.mask), 2.4f);
        EXPECT_NEAR(std::pow(out.g, 1 / 2.2f), c.want, 1e-4);
    }
}

TEST(DodgeCreases, UnderEyeCreasesFadeInTheirZone) {
    Portrait p;
    p.analysis.underEyeMask = test::maskOf(Portrait::kSide, Portrait::kSide,
                                           [](int x, int top) { return top > 92 && top < 110 && x > 76 && x < 164; });
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    s.eyeBags = 1;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer a = render(p.image, extent), b = render(out, extent);
    const auto depth = [](const PixelBuffer& px, int x) {
        return test::lumaOf(Portrait::at(px, x, 104)) - test::lumaOf(Portrait::at(px, x, 100));
    };
    for (int x : {90, 100, 140, 150}) {
        SCOPED_TRACE(x);
        ASSERT_GT(depth(a, x), 0.03);
        EXPECT_LT(depth(b, x), 0.6 * depth(a, x));
    }
    EXPECT_EQ(Portrait::at(b, 5, 5), Portrait::at(a, 5, 5));
}

TEST(Lift, GatesAndRegions) {
    const Portrait p;
    const Rect e = p.image.extent();
    const Image white = Image::constant({1, 1, 1, 1}).cropped(e);
    EXPECT_EQ(beauty::lift(p.image, white, white, white, 0.005, 100).node(), p.image.node());
    EXPECT_EQ(beauty::lift(p.image, p.analysis.neckMask, white, white, 1, 100).node(), p.image.node());  // no neck mask

    // Surroundings darker than the region: only 8 % of the strength.
    const float4 o{0.5f, 0.5f, 0.5f, 1};
    const float4 darker = kernels::regionMatch(sample_t{o}, grey(0.5f), grey(0.3f), grey(1), 1);
    EXPECT_NEAR(darker.r, 0.5f * (0.5f - 0.2f * 0.08f) / 0.5f, 1e-5);
    // Too little skin around: unchanged.
    const float4 untrusted = kernels::regionMatch(sample_t{o}, px(0.05f, 0.05f, 0.05f, 0.1f), grey(0.7f), grey(1), 1);
    EXPECT_EQ(untrusted, o);
}

// The under-eye steps (zones, creases, lift, dark circles) leave every pixel away from the
// under-eye mask exactly as it was, an out-of-gamut one in the skin included.
TEST(Lift, UnderEyeStepsLeaveEveryPixelOffTheirMaskExactlyAsItWas) {
    Portrait p;
    const Image plain = p.image;
    p.image = test::picture(Portrait::kSide, Portrait::kSide, [&](int x, int top) {
        if (x == 120 && top == 160) return float4{-0.02f, 0.3f, 0.4f, 1};
        return test::pixelAt(plain, x, Portrait::kSide - 1 - top);
    });
    const auto band = [](int x, int top) { return top > 96 && top < 108 && x > 78 && x < 162; };
    p.analysis.underEyeMask = test::maskOf(Portrait::kSide, Portrait::kSide, band);
    BeautySettings s = test::beautyOff();
    s.eyeBags = s.darkCircles = 1;
    const EditRenderer renderer;
    const Rect extent = p.image.extent();
    const Image out = renderer.applyBeauty(p.image, p.analysis, s, renderer.strengthMaps(p.analysis, s, extent),
                                           std::nullopt, std::nullopt, false);
    const PixelBuffer before = render(p.image, extent), after = render(out, extent);
    int changed = 0;
    for (int top = 0; top < Portrait::kSide; ++top)
        for (int x = 0; x < Portrait::kSide; ++x) {
            const float4 a = Portrait::at(before, x, top), b = Portrait::at(after, x, top);
            if (top > 92 && top < 112 && x > 74 && x < 166) {
                changed += !(a == b);
                continue;
            }
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << x << ", " << top;
        }
    EXPECT_GT(changed, 100);  // the creases under the eyes lifted
}

TEST(MouthSides, OneEntryPerFaceWithAMouth) {
    PhotoAnalysis a;
    PhotoAnalysis::Face face;
    face.bounds = {0.1, 0.1, 0.5, 0.5};
    face.mouth = PointD{0.5, 0.2};
    a.faces.push_back(face);
    face.mouth.reset();
    a.faces.push_back(face);
    const auto sides = beauty::mouthSides(a, {0, 0, 1000, 800});
    ASSERT_EQ(sides.left.size(), 1u);
    ASSERT_EQ(sides.right.size(), 1u);
    EXPECT_EQ(sides.left[0].first, (PointD{500 - 110, 160 + 40}));
    EXPECT_EQ(sides.right[0].first, (PointD{500 + 110, 160 + 40}));
    EXPECT_DOUBLE_EQ(sides.left[0].second, 140);
}

TEST(BelowShoulders, FromOneShoulderElseTheLargestFaceElseNothing) {
    const Rect e{0, 0, 100, 200};
    PhotoAnalysis a;
    EXPECT_FALSE(beauty::belowShoulders(a, e));
    a.joints[joint::kRightShoulder] = PointD{0.5, 0.5};
    const Image m = *beauty::belowShoulders(a, e);
    EXPECT_EQ(test::pixelAt(m, 50, 80).r, 1);   // below the line
    EXPECT_EQ(test::pixelAt(m, 50, 120).r, 0);  // above it
    EXPECT_GT(test::pixelAt(m, 50, 97).r, 0.0f);
    EXPECT_LT(test::pixelAt(m, 50, 97).r, 1.0f);  // the 3 % ramp just below the line

    PhotoAnalysis faces;
    PhotoAnalysis::Face small, large;
    small.bounds = {0.1, 0.8, 0.1, 0.1};
    large.bounds = {0.4, 0.6, 0.3, 0.2};
    large.chin = PointD{0.55, 0.58};
    faces.faces = {small, large};
    const Image f = *beauty::belowShoulders(faces, e);
    const double y0 = 200 * (0.58 - 0.3 * 0.2);
    EXPECT_EQ(test::pixelAt(f, 50, int(y0) + 2).r, 0);
    EXPECT_EQ(test::pixelAt(f, 50, int(y0 - 0.03 * 200) - 2).r, 1);
}

TEST(Flakes, ZeroAmountAndSkinEdgesAreLeftAlone) {
    const Portrait p;
    const Rect e = p.image.extent();
    const Image white = Image::constant({1, 1, 1, 1}).cropped(e);
    const Image out = beauty::removeFlakes(p.image, white, 140, 0);
    EXPECT_EQ(test::firstDifference(render(out, e), render(p.image, e)), "");

    // A pale, slightly lighter patch is a flake well inside the skin, never at its edge.
    const sample_t skin = px(fromGamma(0.8f), fromGamma(0.62f), fromGamma(0.52f));
    const sample_t veil = px(fromGamma(0.79f), fromGamma(0.68f), fromGamma(0.62f));
    const sample_t local{withAlpha(skin.rgb(), 1)};
    EXPECT_GT(kernels::flakeMask(veil, local, grey(1)).r, 0.5f);
    EXPECT_EQ(kernels::flakeMask(veil, local, grey(0.55f)).r, 0);
    EXPECT_EQ(kernels::flakeFix(veil, veil, local, grey(1), 0.001f), veil);
}

TEST(WrinkleZones, FrownAndMouthZonesFollowEachFace) {
    PhotoAnalysis a;
    BeautyExtras x;
    const Rect e{0, 0, 1000, 1000};
    x.glabella = 1;
    EXPECT_FALSE(beauty::extraWrinkleZones(a, x, e));  // no faces
    PhotoAnalysis::Face face;
    face.bounds = {0.2, 0.2, 0.4, 0.5};
    face.leftEye = PointD{0.3, 0.5};
    face.rightEye = PointD{0.5, 0.5};
    face.mouth = PointD{0.4, 0.3};
    a.faces.push_back(face);
    x.glabella = 0.01;
    EXPECT_FALSE(beauty::extraWrinkleZones(a, x, e));
    x.glabella = 0.95;  // above 1 / 1.1: full strength
    const Image m = *beauty::extraWrinkleZones(a, x, e);
    // Eye distance 200 pixels: the zone sits 76 pixels above the eye line, radius 56.
    EXPECT_FLOAT_EQ(test::pixelAt(m, 400, 576).r, 1);
    EXPECT_EQ(test::pixelAt(m, 400, 500).r, 0);
    EXPECT_EQ(test::pixelAt(m, 400, 300).r, 0);  // no mouth lines asked for
    x.mouthLines = 0.5;
    EXPECT_NEAR(test::pixelAt(*beauty::extraWrinkleZones(a, x, e), 400, 300).r, 0.55, 1e-5);
}

}  // namespace
}  // namespace velmora
