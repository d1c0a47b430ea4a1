/*
 * Runs finishing stages of EditRenderer on synthetic images and checks both the node graph they
 * return and the pixels that graph renders to. A shared table pairs a setter for one setting with
 * the call that applies it, and two tests loop over that table to cover switching on and tiled
 * rendering. The remaining tests address single stages directly, reading node names and parameter
 * values or comparing rendered buffers. Stages return an Image graph, and pixels exist only once
 * render or renderTiled is called on it.
 */
#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velmora {
namespace {

using test::flat;
using test::nodesNamed;

// Off the origin and not a multiple of the tile side, so tiles start at odd coordinates.
const Rect kEffectsFrame{-37, 13, 700, 530};

using test::valuesOf;

// Every finishing stage, switched on by one setting.
struct Stage {
    // The gate test finds entries by this exact text and dereferences the result directly, so a
    // rename here must also be made in its name lists.
    const char* name;
    // Colour noise and defringe both go through applyCleanup, and glow and halation both through
    // applyGlow. Only the setter tells such a pair apart, so it has to start from fresh
    // adjustments to exercise one half alone.
    std::function<Image(const EditRenderer&, const Image&, const BasicAdjustments&)> run;
    std::function<void(BasicAdjustments&, double)> set;
};

// Returns a reference to one static vector. Callers pass stages().begin() and stages().end() from
// separate calls to find_if, which is valid only because both refer to the same container.
const std::vector<Stage>& stages() {
    static const std::vector<Stage> all{
        {"lens vignette", [](auto& r, auto& i, auto& b) { return r.applyLensVignette(i, b.extra); },
         [](auto& b, double v) { b.extra.lensVignette = v; }},
        {"colour noise", [](auto& r, auto& i, auto& b) { return r.applyCleanup(i, b.extra); },
         [](auto& b, double v) { b.extra.colorNoise = v; }},
        {"defringe", [](auto& r, auto& i, auto& b) { return r.applyCleanup(i, b.extra); },
         [](auto& b, double v) { b.extra.defringe = v; }},
        {"sharpen", [](auto& r, auto& i, auto& b) { return r.applySharpen(i, b); },
         [](auto& b, double v) { b.sharpness = v; }},
        {"glow", [](auto& r, auto& i, auto& b) { return r.applyGlow(i, b.extra); },
         [](auto& b, double v) { b.extra.glow = v; }},
        {"halation", [](auto& r, auto& i, auto& b) { return r.applyGlow(i, b.extra); },
         [](auto& b, double v) { b.extra.halation = v; }},
        {"vignette", [](auto& r, auto& i, auto& b) { return r.applyVignette(i, b); },
         [](auto& b, double v) { b.vignette = v; }},
        {"grain", [](auto& r, auto& i, auto& b) { return r.applyGrain(i, b.extra); },
         [](auto& b, double v) { b.extra.grain = v; }},
        {"distortion", [](auto& r, auto& i, auto& b) { return r.applyDistortion(i, b.extra); },
         [](auto& b, double v) { b.extra.distortion = v; }},
    };
    return all;
}

TEST(FinishingEffects, EachStageRunsAboveItsGateOnly) {
    const EditRenderer renderer;
    const Image image = test::photo({0, 0, 64, 48});
    for (const Stage& stage : stages()) {
        SCOPED_TRACE(stage.name);
        // 0.5 must still be off while 0.6 below must be on, which pins the threshold between them
        // for both signs.
        for (const double off : {0.0, 0.5, -0.5}) {
            BasicAdjustments basic;
            stage.set(basic, off);
            // Compares node identity, not pixels: a stage that is off must hand back its input
            // node, so even a no-op node added to the graph fails.
            EXPECT_EQ(stage.run(renderer, image, basic).node(), image.node()) << off;
        }
        BasicAdjustments basic;
        stage.set(basic, 0.6);
        const Image on = stage.run(renderer, image, basic);
        EXPECT_NE(on.node(), image.node());
        // Stages that blur or warp must still keep the frame of their input.
        EXPECT_EQ(on.extent(), image.extent());
    }
    // The signed gates are on magnitude, the others are not.
    for (const char* name : {"lens vignette", "vignette", "distortion"}) {
        const Stage& stage =
            *std::find_if(stages().begin(), stages().end(), [&](auto& s) { return s.name == std::string(name); });
        BasicAdjustments basic;
        stage.set(basic, -0.6);
        EXPECT_NE(stage.run(renderer, image, basic).node(), image.node()) << name;
    }
    for (const char* name : {"colour noise", "defringe", "sharpen", "glow", "halation", "grain"}) {
        const Stage& stage =
            *std::find_if(stages().begin(), stages().end(), [&](auto& s) { return s.name == std::string(name); });
        BasicAdjustments basic;
        // Far past the threshold in magnitude, so a gate that used the absolute value would switch
        // the stage on and fail here.
        stage.set(basic, -80);
        EXPECT_EQ(stage.run(renderer, image, basic).node(), image.node()) << name;
    }
}

TEST(FinishingEffects, EachStageRendersTheSamePixelsInTiles) {
    const EditRenderer renderer;
    const Image image = test::photo(kEffectsFrame);
    for (const Stage& stage : stages()) {
        SCOPED_TRACE(stage.name);
        // For stages with an unsigned gate, -100 leaves the input untouched, so that pass merely
        // compares the photo with itself.
        for (const double value : {60.0, -100.0, 100.0}) {
            BasicAdjustments basic;
            stage.set(basic, value);
            // Brings the masking path of sharpening into the tile comparison as well.
            basic.extra.sharpenMasking = 40;
            const Image out = stage.run(renderer, image, basic);
            const PixelBuffer whole = render(out, kEffectsFrame);
            // An empty string means no difference. With 256-pixel tiles the 700 × 530 frame does
            // not divide evenly (700 = 2 × 256 + 188, 530 = 2 × 256 + 18), so partial tiles are
            // compared too.
            EXPECT_EQ(test::firstDifference(whole, test::renderTiled(out, kEffectsFrame, 256)), "") << value;
        }
    }
}

TEST(FinishingEffects, SizesScaleWithTheLongSide) {
    const EditRenderer renderer;
    const struct {
        Rect frame;
        // The second frame is 1/20 of the first. Scaling alone would give 0.204, 0.1875 and 0.2
        // for the first three values, so their minimums of 0.5, 0.8 and 1 apply, while glow stays
        // proportional: 22.5 / 20 = 1.125.
        double sharpenSigma, grainCell, fringeSigma, glowSigma;
        const char* why;
    } cases[] = {
        {{0, 0, 6000, 4000}, 4.08, 3.75, 4, 22.5, "a 6000 × 4000 photo at default settings"},
        {{0, 0, 300, 200}, 0.5, 0.8, 1, 1.125, "a 300-pixel preview: the minimum radius and cell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Image image = flat(c.frame);
        // Settings pile up in this one object, but each stage is applied to the untouched image,
        // never to the previous result. That keeps the node counts below at one per stage.
        BasicAdjustments basic;
        basic.sharpness = 40;
        const Image sharpened = renderer.applySharpen(image, basic);  // owns the nodes looked at below
        const auto sharp = nodesNamed(sharpened, "CISharpenLuminance");
        ASSERT_EQ(sharp.size(), 1u);
        // Searches only the graph behind the second input of the sharpening node, where the blur
        // sits.
        const auto blur = nodesNamed(sharp[0]->inputs()[1], "CIGaussianBlur");
        ASSERT_EQ(blur.size(), 1u);
        EXPECT_NEAR(test::numberOf(*blur[0], "sigma"), c.sharpenSigma, 1e-5);
        // Sharpness 40 becomes 0.4, and 0.4 × 0.9 × 1 = 0.36.
        EXPECT_NEAR(valuesOf(*sharp[0])[0], 0.4 * 0.9, 1e-6) << "detail factor 1 at the default 25";

        basic.extra.grain = 50;
        const Image grained = renderer.applyGrain(image, basic.extra);
        const auto grain = nodesNamed(grained, "filmGrain");
        ASSERT_EQ(grain.size(), 1u);
        EXPECT_NEAR(valuesOf(*grain[0])[0], 0.08, 1e-7);
        EXPECT_NEAR(valuesOf(*grain[0])[1], c.grainCell, 1e-6);
        EXPECT_NEAR(valuesOf(*grain[0])[2], 0.5, 1e-7) << "roughness";

        basic.extra.defringe = 50;
        const Image cleaned = renderer.applyCleanup(image, basic.extra);
        const auto fringe = nodesNamed(cleaned, "CIGaussianBlur");
        ASSERT_EQ(fringe.size(), 1u);
        EXPECT_NEAR(test::numberOf(*fringe[0], "sigma"), c.fringeSigma, 1e-6);

        basic.extra.glow = 50;
        const Image glowing = renderer.applyGlow(image, basic.extra);
        const auto glow = nodesNamed(glowing, "CIGaussianBlur");
        ASSERT_EQ(glow.size(), 1u) << "no halation: one blur";
        EXPECT_NEAR(test::numberOf(*glow[0], "sigma"), c.glowSigma, 1e-5);
    }
}

TEST(FinishingEffects, SharpenMaskingKeepsFlatAreasAndSharpensEdges) {
    const EditRenderer renderer;
    // A hard step between columns 29 and 30 is the edge. The speck at column 10 lies well away
    // from it, so the two can be judged separately.
    PixelBuffer pixels(Rect{0, 0, 60, 40});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) pixels(x, y) = x < 30 ? float4{0.1f, 0.1f, 0.1f, 1} : float4{0.6f, 0.6f, 0.6f, 1};
    pixels(10, 20) = {0.104f, 0.104f, 0.104f, 1};  // a faint speck in the flat part
    const Image image = Image::fromPixels(std::move(pixels));
    BasicAdjustments basic;
    basic.sharpness = 100;
    const PixelBuffer plain = render(renderer.applySharpen(image, basic), image.extent());
    basic.extra.sharpenMasking = 100;
    const PixelBuffer masked = render(renderer.applySharpen(image, basic), image.extent());
    // Rendered the same way as the sharpened versions, so the comparisons see only what sharpening
    // changed.
    const PixelBuffer original = render(image, image.extent());
    EXPECT_NE(plain.at(10, 20).r, original.at(10, 20).r) << "plain sharpening touches the speck";
    EXPECT_FLOAT_EQ(masked.at(10, 20).r, original.at(10, 20).r) << "masking spares it";
    // Column 29 is the last dark one, and sharpening undershoots there, making it darker than the
    // original.
    EXPECT_LT(masked.at(29, 20).r, original.at(29, 20).r) << "the edge is still sharpened";
}

TEST(FinishingEffects, LensDistortionAtTheEndsLeavesNoEmptyBorder) {
    const EditRenderer renderer;
    const Image image = test::photo(kEffectsFrame);
    for (const double distortion : {100.0, -100.0}) {
        SCOPED_TRACE(distortion);
        BasicExtras extra;
        extra.distortion = distortion;
        const Image out = renderer.applyDistortion(image, extra);
        ASSERT_EQ(out.extent(), kEffectsFrame);
        const auto warp = nodesNamed(out, "lensDistort");
        ASSERT_EQ(warp.size(), 1u);
        // The fourth value of the warp node is k: 100 / 400 = 0.25, and -100 gives -0.25.
        EXPECT_FLOAT_EQ(float(valuesOf(*warp[0])[3]), float(distortion / 400)) << "k = ±0.25";
        const PixelBuffer pixels = render(out, kEffectsFrame);
        for (int y = int(kEffectsFrame.y); y < int(kEffectsFrame.maxY()); ++y)
            for (int x = int(kEffectsFrame.x); x < int(kEffectsFrame.maxX()); ++x)
                ASSERT_EQ(pixels.at(x, y).a, 1) << x << ", " << y;
    }
}

TEST(FinishingEffects, GrainIsTheSameInEveryRender) {
    const EditRenderer renderer;
    BasicExtras extra;
    extra.grain = 70;
    extra.grainRoughness = 80;
    // Each render builds its own photo and graph, so equal results cannot come from a shared node.
    // Grain seeded per call or per node would differ here.
    const PixelBuffer first = render(renderer.applyGrain(test::photo(kEffectsFrame), extra), kEffectsFrame);
    const PixelBuffer second = render(renderer.applyGrain(test::photo(kEffectsFrame), extra), kEffectsFrame);
    EXPECT_EQ(test::firstDifference(first, second), "");
    // Without this check, the equality above would also pass if grain had no effect at all.
    const PixelBuffer plain = render(test::photo(kEffectsFrame), kEffectsFrame);
    EXPECT_NE(test::firstDifference(first, plain), "") << "and there is grain";
}

}  // namespace
}  // namespace velmora
