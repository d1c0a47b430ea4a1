/*
 * Checks how EditRenderer applies local adjustments to an image once their masks are known. Most
 * tests call applyLocal with ready-made masks and inspect the resulting graph: which filter nodes
 * were added, with what parameters and in what nesting. Others render the pixels to show that the
 * area outside a mask stays as it was and that rendering in tiles changes nothing. The last test
 * takes the whole path through render with a brushed mask.
 */
#include "render/EditRenderer.h"

#include "MaskTesting.h"
#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

using test::nodesNamed;
using test::numberOf;

// Builds an adjustment with one bent brush stroke as its mask and lets the caller set the sliders.
// The mask needs nothing from the photo analysis, so an empty PhotoAnalysis will do.
LocalAdjustment brushed(std::function<void(LocalAdjustment&)> sliders) {
    LocalAdjustment a;
    MaskComponent brush(MaskComponent::Kind::Brush);
    brush.strokes.push_back({false, 0.08, 0.5, 1, false, {{0.2, 0.3}, {0.5, 0.6}, {0.8, 0.4}}});
    a.components = {brush};
    sliders(a);
    return a;
}

class LocalRender : public ::testing::Test {
protected:
    // The masked list as the pipeline hands it over: a left-half mask for every adjustment.
    EditRenderer::MaskedLocal masked(const Image& image, std::vector<LocalAdjustment> adjustments) const {
        const Rect e = image.extent();
        // A constant image has no bounds, so white is cropped to the left half, laid over
        // unbounded black and cropped again to the picture. The mask thus covers the whole image,
        // with real black on the right, and does not confine the processing the way a cut mask
        // does.
        const Image mask = Image::constant({1, 1, 1, 1})
                               .cropped({e.x, e.y, e.width / 2, e.height})
                               .compositedOver(Image::constant({0, 0, 0, 1}))
                               .cropped(e);
        EditRenderer::MaskedLocal out;
        for (auto& a : adjustments) out.emplace_back(std::move(a), mask);
        return out;
    }

    EditRenderer renderer;
};

TEST_F(LocalRender, ToneOnlyAdjustmentsCostNothingHere) {
    const Image image = test::flat({0, 0, 100, 50});
    LocalAdjustment tone;
    tone.exposure = 0.5, tone.contrast = 40, tone.temperature = -30, tone.noise = 0.5;
    const Image out = renderer.applyLocal(image, masked(image, {tone}));
    // Comparing nodes rather than pixels shows that no step was added to the graph. A noise value
    // of 0.5 is set as well and still adds none, so it is too small to count.
    EXPECT_EQ(out.node(), image.node());
}

TEST_F(LocalRender, SharpnessAndNoiseFollowTheImageSize) {
    // Only the graph is examined and nothing is rendered, so a picture this large is cheap to use
    // and makes the size-dependent blur easy to tell from a fixed one.
    const Image big = test::flat({0, 0, 5000, 3000});
    LocalAdjustment soften;
    soften.sharpness = -40;
    const Image soft = renderer.applyLocal(big, masked(big, {soften}));
    const auto blurs = nodesNamed(soft, "CIGaussianBlur");
    ASSERT_EQ(blurs.size(), 1u);
    EXPECT_NEAR(numberOf(*blurs[0], "sigma"), 8, 1e-5);  // 40 × 0.004 × 5000 / 100

    LocalAdjustment quiet;
    quiet.noise = 20;
    const Image out = renderer.applyLocal(big, masked(big, {quiet}));
    const auto noise = nodesNamed(out, "CINoiseReduction");
    ASSERT_EQ(noise.size(), 1u);
    EXPECT_NEAR(numberOf(*noise[0], "inputNoiseLevel"), 0.014, 1e-7);
    EXPECT_NEAR(numberOf(*noise[0], "inputSharpness"), 0.4, 1e-7);
    EXPECT_EQ(out.extent(), big.extent());
}

TEST_F(LocalRender, AdjustmentsBlendThroughTheirMasksInListOrder) {
    const Image image = test::photo({0, 0, 80, 40});
    LocalAdjustment first, second;
    first.sharpness = -60;
    second.noise = 50;
    const Image out = renderer.applyLocal(image, masked(image, {first, second}));
    // The second blend's background is the first blend: the second sees the first's result.
    ASSERT_EQ(out.node()->inputs().size(), 3u);
    // The inputs of a blend node are the processed image, the background and the mask, in that
    // order. Noise reduction may appear only in the processed image of the second blend, and the
    // blur of the first must already be in the background. Were both adjustments computed from the
    // original photo, the background would not be a blend.
    const Image& background = out.node()->inputs()[1];
    EXPECT_EQ(background.node()->name(), "CIBlendWithMask");
    EXPECT_FALSE(nodesNamed(out.node()->inputs()[0], "CINoiseReduction").empty());
    EXPECT_TRUE(nodesNamed(background, "CINoiseReduction").empty());
    EXPECT_FALSE(nodesNamed(background, "CIGaussianBlur").empty());

    // Outside the mask the photo is untouched.
    const PixelBuffer before = render(image, image.extent()), after = render(out, out.extent());
    // The mask's white half ends at column 40, so column 70 must match exactly, with a tolerance
    // of 0, and column 10 must have changed.
    EXPECT_THAT(after.at(70, 20), test::Float4Near(before.at(70, 20), 0));
    EXPECT_NE(after.at(10, 20).r, before.at(10, 20).r);
}

TEST_F(LocalRender, AMaskCutToItsAreaConfinesTheProcessingToIt) {
    const Image image = test::photo({0, 0, 80, 40});
    const Rect left{0, 0, 30, 40};
    LocalAdjustment soften;
    soften.noise = 50, soften.saturation = -80;
    // Here the mask's extent itself ends at column 30, unlike the masks from masked(), which span
    // the picture.
    const Image out = renderer.applyLocal(image, {{soften, Image::constant({1, 1, 1, 1}).cropped(left)}});
    ASSERT_EQ(out.node()->name(), "inset") << "the blend replaces the mask's area only";
    EXPECT_EQ(out.node()->inputs()[0].node(), image.node());
    const PixelBuffer before = render(image, image.extent()), after = render(out, out.extent());
    for (int y = 0; y < 40; ++y)
        for (int x = 30; x < 80; ++x) {
            const float4 got = after.at(x, y), want = before.at(x, y);
            // Comparing the bytes is stricter than comparing floats, since 0 and -0 count as
            // different. Pixels beyond the mask must be passed through, not recomputed by blending
            // with weight 0.
            ASSERT_EQ(std::memcmp(&got, &want, sizeof(float4)), 0) << "untouched beyond the mask at " << x << ", " << y;
        }
    EXPECT_NE(after.at(10, 20).r, before.at(10, 20).r);
    // The mask's edge at 30 is no multiple of 16, so it does not coincide with a tile border
    // counted from the origin.
    EXPECT_EQ(test::firstDifference(after, test::renderTiled(out, out.extent(), 16)), "");
}

TEST_F(LocalRender, ABrushedAdjustmentRendersTheSameWholeAndInTiles) {
    const Image image = test::photo({0, 0, 300, 200});
    PhotoAnalysis analysis;
    EditSettings settings = EditSettings::neutral();
    settings.local = {brushed([](LocalAdjustment& a) {
        a.exposure = 0.8;
        a.sharpness = -50;
        a.noise = 30;
    })};
    const Image out = renderer.render(image, analysis, settings);
    EXPECT_FALSE(nodesNamed(out, "CIBlendWithMask").empty()) << "the adjustment is applied through its mask";
    // The blur and the noise reduction read neighbouring pixels, so a tile has to fetch input from
    // beyond its own border. Size 37 divides neither 300 nor 200 (300 = 8 × 37 + 4), which adds
    // narrow tiles at the edges and borders in other places than size 64.
    const PixelBuffer whole = render(out, out.extent());
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, out.extent(), 64)), "");
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, out.extent(), 37)), "");
}

}  // namespace
}  // namespace velmora
