/*
 * Tests how edit settings become a render, from both sides. Some tests call EditRenderer::plan,
 * which decides without pixels which stages run and with what amounts; others render a small image
 * and look at its extent, its pixels or the nodes in its graph. Most start from neutral settings
 * and change a few fields, so a difference comes from those fields. The memory hook is shared by
 * the whole program, so a test that records labels installs it just before the renders it wants to
 * see.
 */
#include "render/EditRenderer.h"

#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "RenderTesting.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

using test::flat;
using test::nodesNamed;

// The file is stored 600 by 400 with orientation 6, so the upright photo is 400 by 600. The
// reference is the loaded photo itself: the pixel comparison shows that neutral settings add
// nothing to what load returns, while the extent check covers the turn.
TEST(RenderPipeline, NeutralSettingsGiveTheUprightDecodedPhoto) {
    const auto folder = test::freshDirectory("pipeline-neutral");
    test::writeJpeg(test::quadrantPicture(600, 400), 6, folder / "turned.jpg");
    const auto photo = EditRenderer::load(folder / "turned.jpg");
    ASSERT_TRUE(photo);
    const EditRenderer renderer;
    const Image out = renderer.render(*photo, PhotoAnalysis{}, EditSettings::neutral());
    ASSERT_EQ(out.extent(), (Rect{0, 0, 400, 600}));
    const PixelBuffer want = render(*photo, photo->extent()), got = render(out, out.extent());
    EXPECT_EQ(test::firstDifference(want, got), "");
    const auto bitmap = renderer.createCGImageInStrips(out, PixelFormat::RGBA8, ColorSpace::sRGB);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 400);
    EXPECT_EQ(bitmap->height, 600);
}

// The limit is strict: 0.5 builds no noise node and 0.51 builds exactly one. A parameter missing
// from the node reads as -1 through numberOf and so fails the comparison. The extent must stay as
// it was, although the filter reads neighbouring pixels.
TEST(RenderPipeline, NoiseReductionRunsAboveHalfAPercent) {
    const EditRenderer renderer;
    const Image image = flat({0, 0, 40, 30});
    EditSettings settings = EditSettings::neutral();
    settings.basic.noiseReduction = 0.5;
    EXPECT_TRUE(nodesNamed(renderer.render(image, PhotoAnalysis{}, settings), "CINoiseReduction").empty());
    settings.basic.noiseReduction = 0.51;
    settings.basic.extra.noiseDetail = 50;
    const Image out = renderer.render(image, PhotoAnalysis{}, settings);
    const auto nodes = nodesNamed(out, "CINoiseReduction");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_NEAR(test::numberOf(*nodes[0], "inputNoiseLevel"), 0.004204, 1e-8);
    EXPECT_NEAR(test::numberOf(*nodes[0], "inputSharpness"), 0.45, 1e-7);
    EXPECT_EQ(out.extent(), image.extent());
}

TEST(RenderPipeline, LocalAdjustmentsNeedVisibilityStrengthAMaskAndAChange) {
    // Starts from an adjustment that does render, so each refusal below comes from the fields its
    // case changes.
    const auto with = [](auto change) {
        LocalAdjustment a(MaskComponent::Kind::Radial);
        a.exposure = 0.5;
        change(a);
        return a;
    };
    const struct {
        LocalAdjustment adjustment;
        bool rendered;
        const char* why;
    } cases[] = {
        {with([](auto&) {}), true, "an exposure change under a mask"},
        {with([](auto& a) { a.amount = 0.005; }), false, "amount at the threshold"},
        {with([](auto& a) { a.amount = 0.0051; }), true, "amount just above"},
        {with([](auto& a) { a.hidden = true; }), false, "hidden"},
        {with([](auto& a) { a.components.clear(); }), false, "no mask components"},
        {with([](auto& a) { a.exposure = 0.004; }), false, "exposure 0.4 after scaling"},
        {with([](auto& a) { a.exposure = 0.006; }), true, "exposure 0.6 after scaling"},
        {with([](auto& a) { a.exposure = 0, a.contrast = 0.5; }), false, "contrast at the threshold"},
        {with([](auto& a) { a.exposure = 0, a.contrast = 0.51; }), true, "contrast above"},
        {with([](auto& a) { a.exposure = 0, a.noise = -0.6; }), true, "the last slider, negative"},
        {with([](auto& a) { a.exposure = 0; }), false, "no change at all"},
    };
    EditSettings settings = EditSettings::neutral();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(EditRenderer::rendersLocal(c.adjustment), c.rendered);
        // Every case goes into the settings, the refused ones included, so that the plan has to
        // filter them itself.
        settings.local.push_back(c.adjustment);
    }
    const auto plan = EditRenderer::plan(PhotoAnalysis{}, settings, {0, 0, 10, 10});
    // Five of the eleven cases render. Index 3 is the fourth of them, the contrast of 0.51.
    ASSERT_EQ(plan.local.size(), 5u);
    EXPECT_EQ(plan.local[3].contrast, 0.51);  // kept in document order
}

TEST(RenderPipeline, AutoToneGainRaisesTheHeadroomOnlyForPositiveExposure) {
    PhotoAnalysis analysis;
    analysis.headroom = 1.5;
    EditSettings settings = EditSettings::neutral();
    settings.basic.autoTone = true;
    // A positive gain multiplies the headroom by 2 to the power ev: 1.5 becomes 3.0 at one stop
    // and about 2.12 at half a stop. A gain of -1 would give 0.75 by the same rule, but the
    // headroom stays at 1.5.
    const struct {
        double ev;
        double headroom;
    } cases[] = {{-1, 1.5}, {0, 1.5}, {1, 3.0}, {0.5, 1.5 * std::sqrt(2.0)}};
    for (const auto& c : cases) {
        analysis.autoTone.ev = c.ev;
        const auto plan = EditRenderer::plan(analysis, settings, {0, 0, 10, 10});
        EXPECT_DOUBLE_EQ(plan.headroom, c.headroom) << c.ev;
    }
    settings.basic.autoTone = false;
    // With auto tone off, a gain that would double the headroom must have no effect.
    analysis.autoTone.ev = 1;
    const auto off = EditRenderer::plan(analysis, settings, {0, 0, 10, 10});
    EXPECT_FALSE(off.autoTone);
    EXPECT_EQ(off.headroom, 1.5);
}

TEST(RenderPipeline, AutoWhiteBalanceGivesWayToAUserRawTemperature) {
    EditSettings settings = EditSettings::neutral();
    settings.basic.autoTone = true;
    PhotoAnalysis raw;
    raw.rawAsShot = PhotoAnalysis::AsShot{5200, 4};
    EXPECT_TRUE(EditRenderer::plan(raw, settings, {}).includeWhiteBalance);
    settings.basic.rawTemperature = 6000;
    EXPECT_FALSE(EditRenderer::plan(raw, settings, {}).includeWhiteBalance);
    // The user's temperature of 6000 is still set here, but without an as-shot value in the
    // analysis it does not hold back the automatic white balance.
    EXPECT_TRUE(EditRenderer::plan(PhotoAnalysis{}, settings, {}).includeWhiteBalance);  // not a RAW
}

// The later position needs both auto tone and a scene-linear photo; each of the two is tried
// without the other.
TEST(RenderPipeline, SceneLinearPhotosRunTheAutoFiltersAfterBasicTone) {
    EditSettings settings = EditSettings::neutral();
    settings.basic.autoTone = true;
    PhotoAnalysis analysis;
    EXPECT_FALSE(EditRenderer::plan(analysis, settings, {}).autoFiltersAfterTone);
    analysis.sceneLinear = true;
    EXPECT_TRUE(EditRenderer::plan(analysis, settings, {}).autoFiltersAfterTone);
    settings.basic.autoTone = false;
    EXPECT_FALSE(EditRenderer::plan(analysis, settings, {}).autoFiltersAfterTone);
}

// The plan holds the sliders with the finish already worked in: gloss 0.1 - 0.65 = -0.55, detail
// 0.2 + 0.15 = 0.35, and shine raised from 0.2 to its minimum of 0.55. Skin smoothing is not part
// of the finish and keeps its 0.1, and the chosen finish itself stays readable in the result.
TEST(RenderPipeline, WorkingSettingsCarryTheSkinFinish) {
    EditSettings settings = EditSettings::neutral();
    settings.beauty.skinSmooth = 0.1;
    settings.beauty.shine = 0.2;
    settings.beauty.extra.gloss = 0.1;
    settings.beauty.extra.skinDetail = 0.2;
    settings.beauty.extra.skinFinish = 1;  // matte: gloss -0.65, detail +0.15, shine at least 0.55
    const auto plan = EditRenderer::plan(PhotoAnalysis{}, settings, {});
    EXPECT_EQ(plan.settings.beauty, settings.beauty.withSkinFinish());
    EXPECT_DOUBLE_EQ(plan.settings.beauty.extra.gloss, -0.55);
    EXPECT_DOUBLE_EQ(plan.settings.beauty.extra.skinDetail, 0.35);
    EXPECT_DOUBLE_EQ(plan.settings.beauty.shine, 0.55);
    EXPECT_DOUBLE_EQ(plan.settings.beauty.skinSmooth, 0.1);
    EXPECT_EQ(plan.settings.beauty.extra.skinFinish, 1);
}

TEST(RenderPipeline, HealingStartsFromFlatPixelsAboveSixMegapixels) {
    const EditRenderer renderer;
    EditSettings settings = EditSettings::neutral();
    // Bitmap and surface are the nodes materialize leaves behind. The flat source is a cropped
    // constant and contains neither, so finding one means the render stored pixels on its way. The
    // lambda captures settings by reference and sees each later change to the heal list.
    const auto flattened = [&](const Rect& rect) {
        const Image out = renderer.render(flat(rect), PhotoAnalysis{}, settings);
        return !nodesNamed(out, "bitmap").empty() || !nodesNamed(out, "surface").empty();
    };
    EXPECT_FALSE(flattened({0, 0, 3000, 2001})) << "no heal spots";
    settings.manual.heal.push_back(HealSpot{});
    // 3000 by 2000 is exactly six million pixels and stays a graph; one more row crosses the
    // limit.
    EXPECT_FALSE(flattened({0, 0, 3000, 2000}));
    // Installed only now, so that the labels belong to the single render that follows.
    test::MemHookLabels hook;
    EXPECT_TRUE(flattened({0, 0, 3000, 2001}));
    EXPECT_EQ(hook.labels(), (std::vector<std::string>{"render start", "materialize", "graph built"}));

    // Spots that change nothing (off the photo, as a hostile settings file may place them) are left out.
    HealSpot offThePhoto;
    offThePhoto.x = 10'000;
    settings.manual.heal = {offThePhoto, offThePhoto};
    EXPECT_FALSE(flattened({0, 0, 3000, 2001}));
    // Leaving spots out depends on the photo's rectangle, so the plan is given the real size here
    // and not an empty one.
    EXPECT_TRUE(EditRenderer::plan(PhotoAnalysis{}, settings, {0, 0, 3000, 2001}).settings.manual.heal.empty());
}

TEST(RenderPipeline, ReportsStartAndEndToTheMemoryHook) {
    const EditRenderer renderer;
    test::MemHookLabels hook;
    renderer.render(flat({0, 0, 8, 8}), PhotoAnalysis{}, EditSettings::neutral());
    // The exact list also shows that a small photo is not materialized on the way.
    EXPECT_EQ(hook.labels(), (std::vector<std::string>{"render start", "graph built"}));
}

TEST(RenderPipeline, AnApproximateRenderResetsTheApproximationFlag) {
    const EditRenderer renderer;
    renderer.setLastRenderApproximate(true);
    // The exact render has to come first: after the approximate one the flag is already down, and
    // nothing would show whether an exact render leaves it alone.
    renderer.render(flat({0, 0, 8, 8}), PhotoAnalysis{}, EditSettings::neutral(), std::nullopt, "photo", false);
    EXPECT_TRUE(renderer.lastRenderApproximate()) << "an exact render leaves it";
    renderer.render(flat({0, 0, 8, 8}), PhotoAnalysis{}, EditSettings::neutral(), std::nullopt, "photo", true);
    EXPECT_FALSE(renderer.lastRenderApproximate());
}

TEST(RenderPipeline, CropTurnsAndTrimsTheFrame) {
    const EditRenderer renderer;
    EditSettings settings = EditSettings::neutral();
    settings.crop.x = 0.25;
    settings.crop.width = 0.5;
    settings.crop.quarterTurns = 3;
    const Image out = renderer.render(test::photo({0, 0, 40, 20}), PhotoAnalysis{}, settings);
    // Half of 40 columns by 20 rows is a square, and the result starts at the origin again
    // although the crop began at column 10.
    EXPECT_EQ(out.extent(), (Rect{0, 0, 20, 20}));
}

TEST(RenderPipeline, CropComesAfterTheStagesThatDependOnPosition) {
    // The lens vignette darkens by distance from the centre of the whole frame. Keeping the right
    // half, its left edge is that centre (untouched) and its right edge the frame's edge (dark); a
    // crop taken first would centre the vignette on the half and darken both edges alike.
    const EditRenderer renderer;
    EditSettings settings = EditSettings::neutral();
    settings.basic.extra.lensVignette = -100;
    settings.crop.x = 0.5;
    settings.crop.width = 0.5;
    settings.crop.quarterTurns = 3;  // a quarter turn to the left: the kept half's right edge goes on top
    const float4 grey{0.5f, 0.5f, 0.5f, 1};
    const Image out = renderer.render(flat({0, 0, 40, 20}, grey), PhotoAnalysis{}, settings);
    ASSERT_EQ(out.extent(), (Rect{0, 0, 20, 20}));
    const PixelBuffer pixels = render(out, out.extent());
    // After the turn the kept half's left edge is row 0 and its right edge is row 19. Column 10
    // runs along the middle of the frame's height, so distance from the centre changes along one
    // axis only.
    const float frameCentre = pixels.at(10, 0).g, frameEdge = pixels.at(10, 19).g;  // y runs up
    EXPECT_NEAR(frameCentre, 0.5f, 1e-3f) << "the whole frame's centre keeps its brightness";
    EXPECT_LT(frameEdge, 0.2f) << "the whole frame's right edge is darkened";
}

// Counterpart of the lens vignette above: this one follows the crop. Columns 1 and 198 of 200 lie
// equally far from the middle of the kept half, so they must match. Centred on the full frame, the
// left edge would stay bright and the right one would be dark.
TEST(RenderPipeline, TheVignetteIsCentredOnTheCroppedPhoto) {
    const EditRenderer renderer;
    EditSettings settings = EditSettings::neutral();
    settings.basic.vignette = -100;
    settings.crop.x = 0.5;
    settings.crop.width = 0.5;  // the right half: its left edge is the full frame's centre
    const Image out = renderer.render(flat({0, 0, 400, 200}), PhotoAnalysis{}, settings);
    ASSERT_EQ(out.extent(), (Rect{0, 0, 200, 200}));
    const PixelBuffer pixels = render(out, out.extent());
    const float left = pixels.at(1, 100).g, right = pixels.at(198, 100).g, centre = pixels.at(100, 100).g;
    EXPECT_NEAR(left, right, 1e-4f) << "both side edges darkened alike";
    EXPECT_LT(right, centre * 0.9f);
}

}  // namespace
}  // namespace velmora
