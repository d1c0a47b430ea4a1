// A settings file with hundreds of local adjustments: each mask is made once, the tone stage reads
// its maps as three frames whatever their number, alike masks share their pixels, and a render
// whose masks would pass the budget stops with its reason instead of running out of memory.

#include "render/EditRenderer.h"
#include "render/Exporter.h"
#include "render/LocalMaskPixels.h"

#include "image/Node.h"

#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "RenderTesting.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

const Rect kBudgetFrame{0, 0, 400, 300};

// The distinct nodes of the graph named `name`: the graph of many adjustments shares its nodes,
// so a walk that does not remember where it went would take for ever.
std::size_t countNodesNamed(const Image& image, const std::string& name) {
    std::set<const Node*> seen;
    std::vector<const Node*> pending{image.node()};
    std::size_t count = 0;
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (!node || !seen.insert(node).second) continue;
        if (node->name() == name) ++count;
        for (const Image& input : node->inputs()) pending.push_back(input.node());
    }
    return count;
}

float maxDifference(const PixelBuffer& a, const PixelBuffer& b) {
    float worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const float4 p = a.at(x, y), q = b.at(x, y);
            worst = std::max({worst, std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
        }
    return worst;
}

// A linear gradient across the frame; `shift` moves it, so that each adjustment has a mask of its own.
LocalAdjustment gradient(double shift, double exposure = 0.3) {
    LocalAdjustment a;
    MaskComponent term(MaskComponent::Kind::Linear);
    term.x0 = 0.1 + shift, term.y0 = 0.2, term.x1 = 0.9, term.y1 = 0.8;
    a.components = {term};
    a.exposure = exposure;
    a.contrast = 12;
    a.temperature = 8;
    return a;
}

EditSettings withLocal(int count, bool alike, bool detail) {
    EditSettings settings = EditSettings::neutral();
    for (int i = 0; i < count; ++i) {
        LocalAdjustment a = gradient(alike ? 0 : i * 0.0003);
        a.id = Uuid::random();  // copies of one adjustment differ in their ids only
        if (detail) a.clarity = 20;
        settings.local.push_back(a);
    }
    return settings;
}

TEST(LocalMaskBudget, EachMaskIsMadeOnceAndTheToneStageReadsThreeFrames) {
    const EditRenderer renderer;
    const Image image = test::photo(kBudgetFrame);
    const struct {
        int count;
        bool alike, detail;
        std::size_t masksRead;  // by the detail stage, one node each
    } cases[] = {
        {1, false, false, 0},  {256, true, false, 0}, {256, false, false, 0},
        {64, false, true, 64}, {64, true, true, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.alike ? " alike" : " distinct")
                                        << (c.detail ? " with detail" : ""));
        const Image out = renderer.render(image, PhotoAnalysis{}, withLocal(c.count, c.alike, c.detail));
        // One stage per mask and slider group read every mask as a frame of its own, all at once.
        EXPECT_EQ(countNodesNamed(out, "addMasked"), 0u);
        EXPECT_EQ(countNodesNamed(out, "gainMasked"), 0u);
        EXPECT_EQ(countNodesNamed(out, "gainMap"), 1u);
        EXPECT_EQ(countNodesNamed(out, "localMask"), c.masksRead);
        EXPECT_EQ(countNodesNamed(out, "CIBlendWithMask"), c.masksRead);
        const auto pixels = render(out, kBudgetFrame);
        EXPECT_TRUE(valuesWithin(pixels.view(), 3, 1e6f));
    }
}

TEST(LocalMaskBudget, SummedMapsToneAsEachMaskReadAlone) {
    const EditRenderer renderer;
    const Image image = test::photo(kBudgetFrame);
    std::vector<LocalAdjustment> adjustments = {gradient(0), gradient(0.2, -0.4), gradient(0)};
    MaskComponent round(MaskComponent::Kind::Radial);
    round.centerX = 0.3, round.centerY = 0.6, round.radiusX = 0.2, round.radiusY = 0.25, round.feather = 0.6;
    adjustments[1].components = {round};
    adjustments[1].highlights = -30;
    adjustments[2].tint = -15;
    // Each mask read by a stage of its own, as the tone stage once read them.
    const Image black = Image::constant({0, 0, 0, 1}).cropped(kBudgetFrame);
    EditRenderer::MaskTone each{black, black, {}, true, 0.3};
    for (const LocalAdjustment& a : adjustments) {
        const auto mask = renderer.localMask(a, PhotoAnalysis{}, image);
        ASSERT_TRUE(mask);
        each.m1 = each.m1.applyColor("addMasked", {*mask, float3{float(a.exposure), float(a.highlights / 100), 0}});
        each.m2 = each.m2.applyColor("addMasked", {*mask, float3{float(a.contrast / 100), 0, 0}});
        const auto gains = EditRenderer::whiteBalanceGains(a.temperature, a.tint);
        ASSERT_TRUE(gains);
        each.gains.emplace_back(*mask, float3{float(gains->r), float(gains->g), float(gains->b)});
    }
    const auto summed = renderer.localMasks(adjustments, PhotoAnalysis{}, image).tone;
    ASSERT_TRUE(summed);
    EXPECT_TRUE(summed->hasHighlightsShadows);
    EXPECT_DOUBLE_EQ(summed->lift, 0.3);
    const BasicAdjustments basic = EditSettings::neutral().basic;
    const auto toned = [&](const EditRenderer::MaskTone& tone) {
        return render(renderer.applyBasic(image, basic, std::nullopt, 1, false, tone, {}), kBudgetFrame);
    };
    const float worst = maxDifference(toned(each), toned(*summed));
    EXPECT_LT(worst, 2e-3f) << "masks kept as half floats";
    EXPECT_GT(maxDifference(toned(*summed), render(image, kBudgetFrame)), 0.05f) << "the masks do tone the photo";
}

TEST(LocalMaskBudget, ARenderPastTheBudgetStopsWithItsReason) {
    // The tone maps take 16 bytes a pixel each (three here: 5.8 MB), a mask two (0.24 MB).
    RendererEnvironment environment;
    environment.localMaskBudget = std::size_t(12) << 20;
    const EditRenderer renderer(environment);
    const Image image = test::photo(kBudgetFrame);
    const struct {
        int count;
        bool alike;
        bool refused;
    } cases[] = {{256, true, false}, {8, false, false}, {24, false, false}, {40, false, true}, {256, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.alike ? " alike" : " distinct"));
        const EditSettings settings = withLocal(c.count, c.alike, true);
        if (!c.refused) {
            EXPECT_NO_THROW(renderer.render(image, PhotoAnalysis{}, settings));
            continue;
        }
        try {
            renderer.render(image, PhotoAnalysis{}, settings);
            ADD_FAILURE() << "rendered past the budget";
        } catch (const LocalMaskBudgetError& e) {
            EXPECT_GT(e.needed(), e.budget());
            EXPECT_EQ(e.budget(), std::size_t(12) << 20);
            EXPECT_NE(std::string(e.what()).find("12 MB"), std::string::npos) << e.what();
        }
    }
}

TEST(LocalMaskBudget, AnExportPastTheBudgetIsRefusedWithTheReason) {
    const auto folder = test::freshDirectory("local-budget");
    const auto source = folder / "photo.jpg";
    test::writeJpeg(test::quadrantPicture(16, 16), 0, source);
    Exporter::Request request;
    request.source = source;
    request.destination = folder / "out.jpg";
    const auto refused = Exporter::exportPhoto(request, [](const Image&, const Exporter::RenderInputs&) -> Image {
        throw LocalMaskBudgetError(std::size_t(900) << 20, std::size_t(512) << 20);
    });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, Exporter::ExportError::Kind::Refused);
    const std::string said = refused.error().localizedDescription();
    EXPECT_NE(said.find("out.jpg"), std::string::npos) << said;
    EXPECT_NE(said.find("900 MB"), std::string::npos) << said;
    EXPECT_NE(said.find("512 MB"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(request.destination));
}

}  // namespace
}  // namespace velmora
