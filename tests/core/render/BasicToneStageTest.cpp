#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"
#include "image/Node.h"
#include "render/kernels/ColorKernels.h"
#include "render/kernels/ToneKernels.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace velmora {
namespace {

using test::flat;
using test::Float4Near;
using test::nodesNamed;

const Rect kToneFrame{0, 0, 40, 30};

struct BasicCall {
    BasicAdjustments basic = EditSettings::neutral().basic;
    std::optional<PhotoAnalysis::AsShot> rawAsShot;
    double headroom = 1;
    bool sceneLinear = false;
    std::optional<EditRenderer::MaskTone> masks;
    std::function<Image(const Image&)> afterTone;

    Image run(const EditRenderer& renderer, const Image& image) const {
        return renderer.applyBasic(image, basic, rawAsShot, headroom, sceneLinear, masks, afterTone);
    }
};

using test::valuesOf;

TEST(BasicToneStage, NeutralSettingsBuildNothing) {
    const EditRenderer renderer;
    const Image image = flat(kToneFrame);
    BasicCall call;
    call.basic.temperature = 0.5;
    call.basic.tint = -0.5;
    call.basic.highlights = -0.4;
    call.basic.exposure = 0.002;  // 2^0.002 keeps the headroom under 1.002
    call.rawAsShot = PhotoAnalysis::AsShot{5000, 3};
    const Image out = call.run(renderer, image);
    EXPECT_EQ(out.extent(), kToneFrame);
    EXPECT_EQ(test::firstDifference(render(out, kToneFrame), render(image, kToneFrame)), "");
    for (const char* name :
         {"CIColorMatrix", "basicTone", "toneMoments", "localContrast", "hslAdjust", "CIColorCurves"})
        EXPECT_TRUE(nodesNamed(out, name).empty()) << name;
}

TEST(BasicToneStage, RawWhiteBalanceMovesOnlyAwayFromAsShot) {
    const EditRenderer renderer;
    const PhotoAnalysis::AsShot asShot{5000, 10};
    const struct {
        std::optional<double> temperature, tint;
        bool withAsShot;
        std::optional<float2> neutral;  // the "inputNeutral" applied, if any
        const char* why;
    } cases[] = {
        {5001, std::nullopt, true, std::nullopt, "1 K from as shot is not a change"},
        {5001.5, std::nullopt, true, float2{5001.5f, 10}, "1.5 K is; the tint stays as shot"},
        {std::nullopt, 10.1, true, std::nullopt, "a tint 0.1 away is not a change"},
        {std::nullopt, 10.2, true, float2{5000, 10.2f}, "only the tint: with the as-shot temperature"},
        {4000, -5, true, float2{4000, -5}, "both picked"},
        {std::nullopt, std::nullopt, true, std::nullopt, "as shot"},
        {4000, -5, false, std::nullopt, "a photo without as-shot values ignores them"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BasicCall call;
        call.basic.rawTemperature = c.temperature;
        call.basic.rawTint = c.tint;
        if (c.withAsShot) call.rawAsShot = asShot;
        const Image out = call.run(renderer, flat(kToneFrame, {0.3f, 0.3f, 0.3f, 1}));
        const auto matrices = nodesNamed(out, "CIColorMatrix");
        ASSERT_EQ(matrices.size(), c.neutral ? 1u : 0u);
        if (!c.neutral) continue;
        // The one temperature-and-tint model: the same move as the filter applied by hand.
        const Image want = flat(kToneFrame, {0.3f, 0.3f, 0.3f, 1})
                               .applyingFilter("CITemperatureAndTint", {{"inputNeutral", *c.neutral},
                                                                        {"inputTargetNeutral", float2{5000, 10}}});
        EXPECT_EQ(valuesOf(*matrices[0]), valuesOf(*nodesNamed(want, "CIColorMatrix")[0]));
    }
}

TEST(BasicToneStage, SliderAndMaskWhiteBalanceScaleTheChannels) {
    const EditRenderer renderer;
    BasicCall call;
    call.basic.temperature = 100;
    const PixelBuffer warm = render(call.run(renderer, flat(kToneFrame, {0.5f, 0.5f, 0.5f, 1})), kToneFrame);
    EXPECT_THAT(warm.at(4, 4), Float4Near({0.5f * 1.18345f, 0.5f * 0.97004f, 0.5f * 0.75663f, 1}, 5e-6f));

    // A mask at half strength moves half way towards its gains; the tone stage runs for masks.
    call.basic.temperature = 0;
    const Image mask = flat(kToneFrame, {0.5f, 0.5f, 0.5f, 1});
    const Image black = flat(kToneFrame, {0, 0, 0, 1});
    call.masks = EditRenderer::MaskTone{black, black, {{mask, float3{2, 1, 0.5f}}}, false, 0};
    const Image out = call.run(renderer, flat(kToneFrame, {0.2f, 0.2f, 0.2f, 1}));
    const auto gainNodes = nodesNamed(out, "gainMasked");  // reached twice: as the image and as the guide
    EXPECT_EQ(std::set<const Node*>(gainNodes.begin(), gainNodes.end()).size(), 1u);
    ASSERT_EQ(nodesNamed(out, "basicTone").size(), 1u);
    const float4 want = kernels::basicTone({{0.3f, 0.2f, 0.15f, 1}}, {{0.3f, 0.2f, 0.15f, 1}}, {{0, 0, 0, 1}},
                                           {{0, 0, 0, 1}}, {1, 0, 0, 0}, {0, 0, 1, 0});
    EXPECT_THAT(render(out, kToneFrame).at(7, 7), Float4Near(want, 1e-6f));
}

TEST(BasicToneStage, ToneStageGatesAndParameters) {
    const EditRenderer renderer;
    const struct {
        std::function<void(BasicCall&)> change;
        bool tone, guide;
        std::vector<double> values;  // p1 then p2, when the tone stage runs
        const char* why;
    } cases[] = {
        {[](BasicCall& c) { c.basic.texture = 20; }, false, false, {}, "texture alone skips the tone stage"},
        {[](BasicCall& c) { c.sceneLinear = true; },
         true,
         false,
         {1, 0, 0, 0, 0, 0, 1, 1},
         "scene-linear always tones"},
        {[](BasicCall& c) { c.basic.exposure = 1; },
         true,
         false,
         {2, 0, 0, 0, 0, 0, 2, 0},
         "exposure doubles the headroom"},
        {[](BasicCall& c) { c.headroom = 1.002; }, false, false, {}, "headroom at the threshold"},
        {[](BasicCall& c) { c.headroom = 1.0021; }, true, false, {1, 0, 0, 0, 0, 0, 1.0021, 0}, "headroom above it"},
        {[](BasicCall& c) { c.basic.highlights = -0.4; }, false, false, {}, "highlights below the gate"},
        {[](BasicCall& c) { c.basic.shadows = 30; }, true, true, {1, 0, 0, 0.3, 0, 0, 1, 0}, "shadows need the guide"},
        {[](BasicCall& c) { c.basic.contrast = 0.6, c.basic.whites = -10, c.basic.blacks = 12; },
         true,
         false,
         {1, 0.006, 0, 0, -0.1, 0.12, 1, 0},
         "contrast, whites and blacks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        BasicCall call;
        c.change(call);
        const Image out = call.run(renderer, flat(kToneFrame));
        const auto tone = nodesNamed(out, "basicTone");
        ASSERT_EQ(tone.size(), c.tone ? 1u : 0u);
        EXPECT_EQ(nodesNamed(out, "toneMoments").size(), c.guide ? 1u : 0u);
        EXPECT_EQ(nodesNamed(out, "toneCoef").size(), c.guide ? 1u : 0u);
        if (!c.tone) continue;
        const auto values = valuesOf(*tone[0]);
        ASSERT_EQ(values.size(), c.values.size());
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-6) << i;
    }
}

TEST(BasicToneStage, DetailAndColourStagesRunAboveHalfAPercent) {
    const EditRenderer renderer;
    const struct {
        std::function<void(BasicAdjustments&, double)> set;
        const char* node;
    } cases[] = {
        {[](BasicAdjustments& b, double v) { b.texture = v; }, "localContrast"},
        {[](BasicAdjustments& b, double v) { b.clarity = v; }, "localContrast"},
        {[](BasicAdjustments& b, double v) { b.dehaze = v; }, "dehaze"},
        {[](BasicAdjustments& b, double v) { b.vibrance = v; }, "CIVibrance"},
        {[](BasicAdjustments& b, double v) { b.saturation = v; }, "CIColorControls"},
        {[](BasicAdjustments& b, double v) { b.hslHue[0] = v; }, "hslAdjust"},
        {[](BasicAdjustments& b, double v) { b.hslSaturation[7] = v; }, "hslAdjust"},
        {[](BasicAdjustments& b, double v) { b.hslLuminance[3] = v; }, "hslAdjust"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        for (const double v : {0.5, -0.5, 0.6, -0.6}) {
            BasicCall call;
            c.set(call.basic, v);
            EXPECT_EQ(nodesNamed(call.run(renderer, flat(kToneFrame)), c.node).size(), std::fabs(v) > 0.55 ? 1u : 0u)
                << v;
        }
    }
}

TEST(BasicToneStage, DetailStagesTakeTheirAmounts) {
    const EditRenderer renderer;
    BasicCall call;
    call.basic.texture = 20;
    Image out = call.run(renderer, flat(kToneFrame));  // the graph must outlive the node pointers
    auto nodes = nodesNamed(out, "localContrast");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_NEAR(valuesOf(*nodes[0])[0], 0.24, 1e-7);
    EXPECT_EQ(valuesOf(*nodes[0])[1], 0) << "texture has no mid-tone weight";

    call.basic.texture = 0;
    call.basic.clarity = -50;
    out = call.run(renderer, flat(kToneFrame));
    nodes = nodesNamed(out, "localContrast");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_NEAR(valuesOf(*nodes[0])[0], -0.4, 1e-7);
    EXPECT_EQ(valuesOf(*nodes[0])[1], 1);

    call.basic.clarity = 0;
    call.basic.hslHue = {10, 20, 30, 40, 50, 60, 70, 80};
    call.basic.hslLuminance = {-10};  // a short list from outside reads as 0 beyond its end
    out = call.run(renderer, flat(kToneFrame));
    nodes = nodesNamed(out, "hslAdjust");
    ASSERT_EQ(nodes.size(), 1u);
    const std::vector<double> values = valuesOf(*nodes[0]);
    const double want[24] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0, 0, 0, 0, 0, 0, 0, 0, -0.1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(values.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_NEAR(values[std::size_t(i)], want[i], 1e-7) << i;
}

TEST(BasicToneStage, SaturationAndAfterToneOnPixels) {
    const EditRenderer renderer;
    BasicCall call;
    call.basic.saturation = -100;
    const float4 c{0.2f, 0.5f, 0.8f, 1};
    const float luma = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    EXPECT_THAT(render(call.run(renderer, flat(kToneFrame, c)), kToneFrame).at(1, 1),
                Float4Near({luma, luma, luma, 1}, 1e-6f));

    // The after-tone function runs after the tone stage and before saturation.
    call.sceneLinear = true;
    std::vector<std::string> seen;
    call.afterTone = [&seen](const Image& toned) {
        seen.push_back(toned.node()->name());
        return toned.applyingFilter("CIVibrance", {{"inputAmount", 0.3f}}).clampedToExtent();
    };
    const Image out = call.run(renderer, flat(kToneFrame, c));
    EXPECT_EQ(seen, std::vector<std::string>{"basicTone"});
    EXPECT_EQ(out.extent(), kToneFrame) << "cropped back after the function";
    const auto saturation = nodesNamed(out, "CIColorControls");
    ASSERT_EQ(saturation.size(), 1u);
    std::vector<const Node*> below;
    test::collectNodes(saturation[0], "CIVibrance", below);
    EXPECT_EQ(below.size(), 1u);
}

TEST(BasicToneStage, CurveTablesAndTheirCache) {
    const EditRenderer renderer;
    BasicAdjustments basic = EditSettings::neutral().basic;
    basic.curveMaster = {{0, 0.1}, {0.5, 0.6}, {1, 0.9}};
    basic.curveRed = {{0, 0.0005}, {0.5, 0.5009}, {1, 1}};  // within 0.001 of the diagonal
    basic.curveBlue = {{0, 1}, {1, 0}};
    const Image tables = renderer.curveTables(basic);
    ASSERT_EQ(tables.extent(), (Rect{0, 0, 4096, 1}));
    const PixelBuffer entries = render(tables, tables.extent());
    for (const int i : {0, 13, 2047, 4095}) {
        SCOPED_TRACE(i);
        const float master = float(ToneCurve::evaluate(basic.curveMaster, i / 4095.0));
        EXPECT_FLOAT_EQ(entries.at(i, 0).r, master) << "the red curve is on the diagonal: the master table";
        EXPECT_FLOAT_EQ(entries.at(i, 0).g, master) << "green is empty";
        EXPECT_FLOAT_EQ(entries.at(i, 0).b, float(ToneCurve::evaluate(basic.curveBlue, master)));
        EXPECT_EQ(entries.at(i, 0).a, 1);
    }

    // Two renders with the same curves share one table; other curves make a new one.
    BasicCall call;
    call.basic = basic;
    const auto tableOf = [&](const BasicCall& c) {
        const Image out = c.run(renderer, flat(kToneFrame));
        const auto nodes = nodesNamed(out, "CIColorCurves");
        EXPECT_EQ(nodes.size(), 1u);
        EXPECT_TRUE(nodesNamed(out, "CIColorCubeWithColorSpace").empty());
        return nodes.empty() ? 0 : nodes[0]->inputs()[1].serial();
    };
    const auto first = tableOf(call);
    call.basic.exposure = 0.7;
    EXPECT_EQ(tableOf(call), first);
    call.basic.curveGreen = {{0, 0}, {0.5, 0.4}, {1, 1}};
    EXPECT_NE(tableOf(call), first);

    call.basic = EditSettings::neutral().basic;
    call.basic.curveRed = basic.curveRed;
    EXPECT_TRUE(nodesNamed(call.run(renderer, flat(kToneFrame)), "CIColorCurves").empty()) << "identity curves";
}

TEST(BasicToneStage, CurvesActOnSrgbEncodedValues) {
    const EditRenderer renderer;
    BasicCall call;
    call.basic.curveMaster = {{0, 0}, {0.5, 0.7}, {1, 1}};
    const float encoded = 0.5f;
    const float linear = std::pow((encoded + 0.055f) / 1.055f, 2.4f);
    const float want = std::pow((0.7f + 0.055f) / 1.055f, 2.4f);
    const float4 out = render(call.run(renderer, flat(kToneFrame, {linear, linear, linear, 1})), kToneFrame).at(2, 2);
    EXPECT_THAT(out, Float4Near({want, want, want, 1}, 2e-3f));
}

TEST(BasicToneStage, CurvesFollowASteepCurveBetweenCoarseSamples) {
    // A 48-step table misses this bend by several codes; per-channel tables follow it.
    const EditRenderer renderer;
    BasicCall call;
    call.basic.curveMaster = {{0, 0}, {0.3, 0.05}, {0.36, 0.6}, {1, 1}};
    const auto decode = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    for (const double encoded : {0.305, 0.318, 0.331, 0.347, 0.62}) {
        SCOPED_TRACE(encoded);
        const float linear = float(decode(encoded));
        const float want = float(decode(ToneCurve::evaluate(call.basic.curveMaster, encoded)));
        const float4 out =
            render(call.run(renderer, flat(kToneFrame, {linear, linear, linear, 1})), kToneFrame).at(1, 1);
        EXPECT_THAT(out, Float4Near({want, want, want, 1}, 2e-4f));
    }
}

TEST(BasicToneStage, TilesMatchTheWholeImage) {
    const EditRenderer renderer;
    const Rect frame{0, 0, 620, 470};
    BasicCall call;
    call.basic.temperature = -20;
    call.basic.exposure = 0.4;
    call.basic.shadows = 40;
    call.basic.highlights = -30;
    call.basic.contrast = 20;
    call.basic.texture = 30;
    call.basic.clarity = 25;
    call.basic.dehaze = 15;
    call.basic.vibrance = 20;
    call.basic.saturation = -10;
    call.basic.hslHue[2] = 40;
    call.basic.curveMaster = {{0, 0.05}, {0.5, 0.55}, {1, 1}};
    call.headroom = 1.3;
    const Image mask =
        Image::constant({0, 0, 0, 0})
            .applyingFilter("CIRadialGradient",
                            {{"inputCenter", float2{300, 200}}, {"inputRadius0", 50.0f}, {"inputRadius1", 200.0f}});
    const Image black = flat(frame, {0, 0, 0, 1});
    call.masks = EditRenderer::MaskTone{black.applyColor("addMasked", {mask, float3{0.5f, 0.2f, 0}}),
                                        black,
                                        {{mask, float3{1.1f, 1, 0.9f}}},
                                        true,
                                        0.7};
    const Image out = call.run(renderer, test::photo(frame));
    EXPECT_EQ(test::firstDifference(render(out, frame), test::renderTiled(out, frame, 256)), "");
}

}  // namespace
}  // namespace velmora
