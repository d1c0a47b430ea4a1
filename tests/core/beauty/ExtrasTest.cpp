#include "../render/KernelTesting.h"
#include "BeautyTesting.h"
#include "beauty/ChinJaw.h"
#include "beauty/ExtrasPass.h"
#include "render/EditRenderer.h"
#include "render/kernels/BeautyKernels.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::fromGamma;
using test::grey;
using test::Portrait;
using test::px;

TEST(BeautyExtras, AllOffReturnsTheImageObject) {
    const Portrait p;
    const EditRenderer renderer;
    const BeautySettings s = test::beautyOff();
    const auto maps = renderer.strengthMaps(p.analysis, s, p.image.extent());
    EXPECT_EQ(beauty::applyBeautyExtras(p.image, p.analysis, s, maps, 140).node(), p.image.node());
}

TEST(BeautyExtras, SkinStepsActOnTheSkinOnly) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    const auto maps = renderer.strengthMaps(p.analysis, s, p.image.extent());
    const auto run = [&](const BeautyExtras& x) {
        s.extra = x;
        return beauty::applyBeautyExtras(p.image, p.analysis, s, maps, 140);
    };
    BeautyExtras x;
    x.skinDetail = -0.3;  // gated on the value
    x.gloss = -0.005;
    EXPECT_EQ(run(x).node(), p.image.node());
    x.rosy = -0.5;  // paler: less red
    const Image paler = run(x);
    const float4 before = test::pixelAt(p.image, 120, 120), after = test::pixelAt(paler, 120, 120);
    EXPECT_LT(after.r / after.g, before.r / before.g);
    EXPECT_EQ(test::pixelAt(paler, 5, 5), test::pixelAt(p.image, 5, 5));
}

// An export's finishing steps read the step before them held: the same bits, and a tile of the
// result renders the last step alone (18 stages here), where read through the graph it rendered
// every step before too (48).
TEST(BeautyExtras, HeldStepsGiveTheSameBitsAndATileRendersTheLastStepAlone) {
    const Portrait p;
    const EditRenderer renderer;
    BeautySettings s = test::beautyOff();
    BeautyExtras& x = s.extra;
    x.gloss = 0.6;
    x.skinDetail = 0.5;
    x.rosy = 0.4;  // a colour step between blurring ones
    x.dodgeBurn = 0.7;
    x.underEyeLight = 0.7;
    x.eyeDetail = 0.6;
    x.glassesGlare = 0.8;
    const auto maps = renderer.strengthMaps(p.analysis, s, p.image.extent());
    const Image through = beauty::applyBeautyExtras(p.image, p.analysis, s, maps, 140);
    const Image held = beauty::applyBeautyExtras(p.image, p.analysis, s, maps, 140, true);
    const Rect frame = p.image.extent();
    const PixelBuffer expected = render(through, frame);
    ASSERT_NE(test::firstDifference(expected, render(p.image, frame)), "") << "the steps act";
    EXPECT_EQ(test::firstDifference(render(held, frame), expected), "");
    const auto renders = [](const Image& image) {
        const std::uint64_t before = renderedNodeCount();
        (void)render(image, Rect{100, 100, 16, 16});
        return renderedNodeCount() - before;
    };
    EXPECT_LT(2 * renders(held), renders(through));
}

TEST(BeautyExtras, HandDiscsHaveAFloorOfFourPixels) {
    PhotoAnalysis a;
    PhotoAnalysis::Hand hand;
    hand.fingers = {{{0.10, 0.10}, {0.11, 0.10}}};
    hand.palm = {{0.10, 0.105}};
    a.hands.push_back(hand);
    a.hands.push_back({});
    const auto discs = beauty::handDiscs(a, {0, 0, 1000, 1000});
    ASSERT_EQ(discs.size(), 3u);
    EXPECT_DOUBLE_EQ(discs[0].second, 4);  // a 10-pixel span would give 2.2
}

TEST(SkinExtrasKernels, GlossColourAndDodgeBurn) {
    // A pixel well above its local base is lit: sheen lightens, matte pulls it down.
    const sample_t lit = grey(fromGamma(0.7f));
    const sample_t base = grey(fromGamma(0.5f));
    EXPECT_GT(kernels::skinGloss(lit, base, grey(1), 0.5f).g, lit.g);
    EXPECT_LT(kernels::skinGloss(lit, base, grey(1), -0.5f).g, lit.g);
    EXPECT_EQ(kernels::skinGloss(lit, base, grey(0), 1), lit);
    // Dodge and burn: a patch darker than the wide average is lifted, red marks are not.
    const sample_t dark = grey(fromGamma(0.4f));
    EXPECT_GT(kernels::dodgeBurn(dark, grey(fromGamma(0.4f)), grey(fromGamma(0.5f)), grey(1), 1).g, dark.g);
    const sample_t red = px(fromGamma(0.7f), fromGamma(0.35f), fromGamma(0.35f));
    EXPECT_THAT(kernels::dodgeBurn(red, grey(fromGamma(0.4f)), grey(fromGamma(0.5f)), grey(1), 1),
                test::Float4Near(red, 1e-5f));
}

PhotoAnalysis::Face chinFace() {
    PhotoAnalysis::Face f;
    f.bounds = {0.3, 0.3, 0.4, 0.5};
    f.leftEye = PointD{0.42, 0.65};
    f.rightEye = PointD{0.58, 0.65};
    f.mouth = PointD{0.5, 0.42};
    f.chin = PointD{0.5, 0.3};
    for (int i = 0; i <= 10; ++i) {
        const double a = 3.14159265 * i / 10;  // the lower half of an ellipse round (0.5, 0.55)
        f.contourPts.push_back({0.5 - 0.2 * std::cos(a), 0.55 - 0.25 * std::sin(a)});
    }
    return f;
}

TEST(ChinTurn, FrontalIsZeroATurnedChinIsOffTheMiddle) {
    const Rect e{0, 0, 1000, 1000};
    PhotoAnalysis::Face f = chinFace();
    EXPECT_NEAR(beauty::chinTurn(f, e), 0, 1e-6);
    f.chin = PointD{0.55, 0.3};
    EXPECT_GT(beauty::chinTurn(f, e), 0.2);
    f.leftEye.reset();
    EXPECT_EQ(beauty::chinTurn(f, e), 0);
}

TEST(ChinAndJaw, DarkensUnderTheJawOnBodySkinOnly) {
    const int side = 200;
    const Image photo = test::picture(side, side, [](int, int) { return float4{0.5f, 0.35f, 0.3f, 1}; });
    PhotoAnalysis a;
    a.faces.push_back(chinFace());
    a.skinMask = test::maskOf(side, side, [](int, int) { return true; });
    a.faceMask = test::maskOf(side, side, [](int, int top) { return top < 140; });  // the face: all above y = 60
    BeautySettings s = test::beautyOff();
    const EditRenderer renderer;
    const auto maps = renderer.strengthMaps(a, s, photo.extent());
    EXPECT_EQ(beauty::applyChinAndJawLight(photo, a, s, maps).node(), photo.node());
    s.extra.jawDefine = 1;
    const Image out = beauty::applyChinAndJawLight(photo, a, s, maps);
    EXPECT_LT(test::pixelAt(out, 100, 52).g, 0.35f - 0.01f);   // under the chin, on the neck
    EXPECT_NEAR(test::pixelAt(out, 100, 150).g, 0.35f, 1e-5);  // the face is not body skin
}

}  // namespace
}  // namespace velmora
