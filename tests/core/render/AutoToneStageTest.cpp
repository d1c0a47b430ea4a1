#include "render/EditRenderer.h"

#include "PixelTesting.h"
#include "RenderTesting.h"
#include "image/Node.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::flat;
using test::Float4Near;
using test::nodesNamed;

const Rect kFrame{0, 0, 40, 30};

PhotoAnalysis::AutoTone::Filter filter(std::string name, FilterParams params = {}) {
    return {std::move(name), std::move(params)};
}

TEST(WhiteBalanceGains, KeepGreyLuminance) {
    const struct {
        double temperature, tint;
        std::optional<EditRenderer::Gains> want;
        const char* why;
    } cases[] = {
        {0.5, -0.5, std::nullopt, "both at the threshold"},
        {0, 0, std::nullopt, "neutral"},
        {100, 0, EditRenderer::Gains{1.18345, 0.97004, 0.75663}, "warmest: (1.22, 1, 0.78) / 1.030888"},
        {0.6, 0, EditRenderer::Gains{1.0011345, 0.9998147, 0.9984950}, "just above the threshold"},
        {0, -100, EditRenderer::Gains{0.8973181, 1.0408890, 0.8973181}, "magenta side: green up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto gains = EditRenderer::whiteBalanceGains(c.temperature, c.tint);
        ASSERT_EQ(gains.has_value(), c.want.has_value());
        if (!gains) continue;
        EXPECT_NEAR(gains->r, c.want->r, 5e-5);
        EXPECT_NEAR(gains->g, c.want->g, 5e-5);
        EXPECT_NEAR(gains->b, c.want->b, 5e-5);
        EXPECT_NEAR(0.2126 * gains->r + 0.7152 * gains->g + 0.0722 * gains->b, 1, 1e-12);
    }
}

TEST(AutoToneStage, AppliesGainsWhiteBalanceAndExposureAboveTheirThresholds) {
    const EditRenderer renderer;
    const Image image = flat(kFrame);
    PhotoAnalysis::AutoTone tone;
    tone.ev = 0.02;
    Image out = renderer.applyAuto(image, tone, true, true);
    EXPECT_TRUE(nodesNamed(out, "CIColorMatrix").empty()) << "ev 0.02 is no change";
    EXPECT_EQ(out.extent(), kFrame);
    EXPECT_EQ(test::firstDifference(render(out, kFrame), render(image, kFrame)), "");

    tone.ev = 0.021;
    out = renderer.applyAuto(image, tone, true, true);
    ASSERT_EQ(nodesNamed(out, "CIColorMatrix").size(), 1u);
    const float g = std::exp2(0.021f);
    EXPECT_THAT(render(out, kFrame).at(3, 3), Float4Near({0.25f * g, 0.5f * g, 0.75f * g, 1}, 1e-6f));

    tone.ev = 0;
    tone.gains = {1.2, 1, 0.8};
    tone.whiteBalance = PhotoAnalysis::AutoTone::WhiteBalance{4000, 5, 5500};
    out = renderer.applyAuto(image, tone, true, false);
    EXPECT_EQ(nodesNamed(out, "CIColorMatrix").size(), 2u) << "channel gains, then temperature and tint";
    const Image want =
        image
            .applyingFilter("CIColorMatrix",
                            {{"inputRVector", float4{1.2f, 0, 0, 0}}, {"inputBVector", float4{0, 0, 0.8f, 0}}})
            .applyingFilter("CITemperatureAndTint",
                            {{"inputNeutral", float2{4000, 5}}, {"inputTargetNeutral", float2{5500, 0}}});
    EXPECT_EQ(test::firstDifference(render(out, kFrame), render(want, kFrame)), "");

    out = renderer.applyAuto(image, tone, false, false);
    EXPECT_TRUE(nodesNamed(out, "CIColorMatrix").empty())
        << "without white balance neither gains nor temperature apply";
}

TEST(AutoToneStage, RunsTheFiltersOnlyWhenAsked) {
    const EditRenderer renderer;
    PhotoAnalysis::AutoTone tone;
    tone.filters = {filter("CIVibrance", {{"inputAmount", 0.3f}})};
    EXPECT_EQ(nodesNamed(renderer.applyAuto(flat(kFrame), tone, true, true), "CIVibrance").size(), 1u);
    EXPECT_TRUE(nodesNamed(renderer.applyAuto(flat(kFrame), tone, true, false), "CIVibrance").empty());
}

TEST(AutoFilters, SkipsUnknownFiltersAndFaceBalanceWithoutWhiteBalance) {
    const EditRenderer renderer;
    PhotoAnalysis::AutoTone tone;
    tone.filters = {filter("CIRedEyeCorrection"), filter("CIFaceBalance", {{"inputOrigI", 0.2f}}),
                    filter("CINoSuchFilter"), filter("CIToneCurve", {{"inputPoint2", float2{0.5f, 0.6f}}}),
                    filter("CIVibrance", {{"inputAmount", 0.2f}})};
    Image out = renderer.applyAutoFilters(flat(kFrame), tone, false);
    EXPECT_TRUE(nodesNamed(out, "CIFaceBalance").empty());
    ASSERT_EQ(nodesNamed(out, "CIVibrance").size(), 1u);
    std::vector<const Node*> curve;
    test::collectNodes(nodesNamed(out, "CIVibrance")[0], "CIToneCurve", curve);
    EXPECT_EQ(curve.size(), 1u) << "in list order";
    EXPECT_EQ(out.extent(), kFrame);

    out = renderer.applyAutoFilters(flat(kFrame), tone, true);
    EXPECT_EQ(nodesNamed(out, "CIFaceBalance").size(), 1u);
}

TEST(AutoFilters, ScaleRadiiToTheRenderedImage) {
    const EditRenderer renderer;
    PhotoAnalysis::AutoTone tone;
    tone.referenceSide = 1000;
    tone.filters = {filter("CISharpenLuminance", {{"inputRadius", 5.0f}, {"inputSharpness", 0.5f}})};
    const auto sigmaFor = [&](const Rect& frame) {
        const Image out = renderer.applyAutoFilters(flat(frame), tone, true);
        const auto blurs = nodesNamed(out, "CIGaussianBlur");
        return blurs.size() == 1 ? test::numberOf(*blurs[0], "sigma") : -1;
    };
    EXPECT_NEAR(sigmaFor({0, 0, 2000, 1200}), 10, 1e-5);
    EXPECT_NEAR(sigmaFor({0, 0, 300, 500}), 2.5, 1e-5);
    EXPECT_NEAR(tone.filters[0].params.at("inputRadius").scalar(), 5, 0) << "the analysis keeps its own values";
}

TEST(AutoFilters, EmptyListReturnsTheImageCropped) {
    const EditRenderer renderer;
    const Image image = flat(kFrame);
    EXPECT_EQ(renderer.applyAutoFilters(image, PhotoAnalysis::AutoTone{}, true).extent(), kFrame);
}

TEST(RenderPipeline, SceneLinearPhotosRunTheAutoFiltersAfterBasicTone) {
    const EditRenderer renderer;
    PhotoAnalysis analysis;
    analysis.autoTone.filters = {filter("CIVibrance", {{"inputAmount", 0.3f}})};
    EditSettings settings = EditSettings::neutral();
    settings.basic.autoTone = true;
    settings.basic.exposure = 0.5;  // so display-referred photos tone as well
    for (const bool sceneLinear : {true, false}) {
        SCOPED_TRACE(sceneLinear);
        analysis.sceneLinear = sceneLinear;
        const Image out = renderer.render(flat(kFrame), analysis, settings);
        const auto tone = nodesNamed(out, "basicTone");
        const auto vibrance = nodesNamed(out, "CIVibrance");
        ASSERT_FALSE(tone.empty());
        ASSERT_FALSE(vibrance.empty());
        std::vector<const Node*> toneBelowVibrance;
        test::collectNodes(vibrance[0], "basicTone", toneBelowVibrance);
        EXPECT_EQ(!toneBelowVibrance.empty(), sceneLinear);
    }
}

TEST(MaskTone, FoldsTheMasksIntoMapsGainsAndLift) {
    const EditRenderer renderer;
    const Image photo = flat(kFrame, {0.5f, 0.5f, 0.5f, 1});
    // An inverted person mask without a person is white everywhere; at half the amount, grey.
    const auto adjustment = [](double amount, auto change) {
        LocalAdjustment a(MaskComponent::Kind::Subject);
        a.components[0].invert = true;
        a.amount = amount;
        a.exposure = 0;
        change(a);
        return a;
    };
    const auto toneOf = [&](const std::vector<LocalAdjustment>& adjustments) {
        return renderer.localMasks(adjustments, PhotoAnalysis{}, photo).tone;
    };

    EXPECT_FALSE(toneOf({}));
    EXPECT_FALSE(toneOf({adjustment(0.5, [](auto& a) { a.exposure = 0.004; })}));
    EXPECT_FALSE(toneOf({adjustment(0.5, [](auto& a) { a.vibrance = 40; })})) << "not a tone setting";

    auto tone = toneOf({adjustment(0.5, [](auto& a) { a.exposure = 0.006; })});
    ASSERT_TRUE(tone);
    EXPECT_THAT(render(tone->m1, kFrame).at(5, 5), Float4Near({0.003f, 0, 0, 1}, 1e-8f));
    EXPECT_THAT(render(tone->m2, kFrame).at(5, 5), Float4Near({0, 0, 0, 1}, 0));
    EXPECT_DOUBLE_EQ(tone->lift, 0.006);
    EXPECT_FALSE(tone->hasHighlightsShadows);
    EXPECT_FALSE(tone->gainMap);

    tone = toneOf({adjustment(1, [](auto& a) { a.highlights = 40, a.contrast = 20, a.temperature = 100; }),
                   adjustment(0.5, [](auto& a) { a.exposure = 0.5, a.whites = -10, a.blacks = 30; }),
                   adjustment(1, [](auto& a) { a.exposure = -1, a.highlights = -20, a.shadows = 10; })});
    ASSERT_TRUE(tone);
    EXPECT_DOUBLE_EQ(tone->lift, 0.5) << "the largest single lift; a darkening mask adds nothing";
    EXPECT_TRUE(tone->hasHighlightsShadows);
    EXPECT_THAT(render(tone->m1, kFrame).at(1, 1), Float4Near({0.25f - 1, 0.4f - 0.2f, 0.1f, 1}, 1e-6f));
    EXPECT_THAT(render(tone->m2, kFrame).at(1, 1), Float4Near({0.2f, -0.05f, 0.15f, 1}, 1e-6f));
    EXPECT_TRUE(tone->gains.empty()) << "the gains of every mask multiplied into one map";
    ASSERT_TRUE(tone->gainMap);
    const float4 gains = render(*tone->gainMap, kFrame).at(1, 1);
    EXPECT_NEAR(gains.r, 1.18345f, 5e-5);
    EXPECT_NEAR(gains.b, 0.75663f, 5e-5);
}

}  // namespace
}  // namespace velmora
