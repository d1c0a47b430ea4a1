// A node read by several consumers renders once per tile: heal spots read their predecessor as
// base and as the shifted patch, a local adjustment reads `current` as background and as input.

#include "PixelTesting.h"
#include "RenderTesting.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "image/PixelPool.h"
#include "render/EditRenderer.h"
#include "render/RendererContext.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

using test::RecordingNode;

struct Recorded {
    Image image;
    std::vector<std::shared_ptr<const RecordingNode>> recorders;

    Image record(const Image& input) {
        auto node = std::make_shared<const RecordingNode>(input);
        recorders.push_back(node);
        return Image(node);
    }
    void expectEachRendered(int times) const {
        for (std::size_t i = 0; i < recorders.size(); ++i)
            EXPECT_EQ(recorders[i]->renders(), times) << "recorder " << i;
    }
};

HealSpot spotAt(double x, double y, double sourceX, double sourceY, HealSpot::Mode mode) {
    HealSpot spot;
    spot.x = x, spot.y = y, spot.radius = 0.03;
    spot.sourceX = sourceX, spot.sourceY = sourceY;
    spot.mode = mode;
    return spot;
}

const Rect kSharedRenderFrame{0, 0, 600, 420};

// A chain of heal and clone spots, then two local adjustments, with a recorder after each stage.
Recorded fanOutGraph(const EditRenderer& renderer) {
    Recorded g;
    Image current = g.record(test::photo(kSharedRenderFrame));
    const HealSpot spots[] = {spotAt(0.3, 0.4, 0.5, 0.45, HealSpot::Mode::Heal),
                              spotAt(0.7, 0.6, 0.6, 0.3, HealSpot::Mode::Clone),
                              spotAt(0.45, 0.5, 0.3, 0.7, HealSpot::Mode::Heal)};
    for (const HealSpot& spot : spots) current = g.record(renderer.heal(current, spot));
    const Image mask = Image::constant({1, 1, 1, 1})
                           .cropped({0, 0, 300, 420})
                           .compositedOver(Image::constant({0, 0, 0, 1}))
                           .cropped(kSharedRenderFrame);
    LocalAdjustment detail;
    detail.clarity = 40, detail.saturation = 30;
    LocalAdjustment soft;
    soft.sharpness = -50, soft.vibrance = 20;
    current = renderer.applyLocal(current, {{detail, mask}});
    current = g.record(renderer.applyLocal(current, {{soft, mask}}));
    g.image = current;
    return g;
}

TEST(SharedRender, EveryNodeRendersOncePerTileInAFanOutGraph) {
    const EditRenderer renderer;
    {
        Recorded whole = fanOutGraph(renderer);
        whole.expectEachRendered(0);
        const PixelBuffer out = render(whole.image, kSharedRenderFrame);
        whole.expectEachRendered(1);
    }
    {
        Recorded tiled = fanOutGraph(renderer);
        test::renderTiled(tiled.image, kSharedRenderFrame, 256);  // 3 × 2 tiles
        tiled.expectEachRendered(6);
    }
}

TEST(SharedRender, WholeStripAndTileRendersAreByteIdentical) {
    const EditRenderer renderer;
    const Image image = fanOutGraph(renderer).image;
    const PixelBuffer whole = render(image, kSharedRenderFrame);
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(image, kSharedRenderFrame, 256)), "") << "tiles";
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(image, kSharedRenderFrame, 97)), "") << "odd tiles";
    // Bands of a few rows, as a memory-limited context renders them, all through one set of resources.
    PixelBuffer strips(kSharedRenderFrame);
    std::vector<float4> rows(std::size_t(kSharedRenderFrame.pixelCount()));
    const RenderContext bands({"bands", 1});  // 1 MB: 109-row bands
    ASSERT_TRUE(bands.render(image, kSharedRenderFrame, rows.data(),
                             std::ptrdiff_t(kSharedRenderFrame.width * sizeof(float4)), PixelFormat::RGBAf,
                             std::nullopt));
    for (int y = 0; y < int(kSharedRenderFrame.height); ++y)
        std::memcpy(strips.span().row(int(kSharedRenderFrame.height) - 1 - y),
                    rows.data() + std::size_t(y) * std::size_t(kSharedRenderFrame.width),
                    std::size_t(kSharedRenderFrame.width) * sizeof(float4));
    EXPECT_EQ(test::firstDifference(whole, strips), "") << "strips";
}

TEST(SharedRender, AWholeInputNodeRendersItsInputOncePerOutput) {
    Recorded g;
    const Image guide = g.record(test::photo(kSharedRenderFrame));
    const Image small = test::photo({0, 0, 60, 42});
    const Image mask =
        guide.applyingFilter("CIEdgePreserveUpsampleFilter", {{"inputSmallImage", small}}).cropped(kSharedRenderFrame);
    RenderResources resources;
    PixelBuffer tiled(kSharedRenderFrame);
    for (double y = 0; y < kSharedRenderFrame.height; y += 128)
        for (double x = 0; x < kSharedRenderFrame.width; x += 128)
            renderInto(mask, tiled.span().sub(Rect{x, y, 128, 128}.intersected(kSharedRenderFrame)), resources);
    g.expectEachRendered(1);
    EXPECT_EQ(test::firstDifference(render(mask, kSharedRenderFrame), tiled), "");
}

// A colour kernel whose first input is also blurred reads that input's one rendering in place.
TEST(SharedRender, AColourChainReadsASharedFirstInputOnceAndInPlace) {
    const auto graph = [](Recorded& g, bool share) {
        const Image photo = test::photo(kSharedRenderFrame);
        const Image s = g.record(photo);
        const Image blurred = (share ? s : g.record(photo))
                                  .applyingFilter("CIGaussianBlur", {{"inputRadius", 3}})
                                  .cropped(kSharedRenderFrame);
        return s.applyColor("localContrast", {blurred, 0.6f, 1.0f}).applyColor("minChannel");
    };
    Recorded shared, apart;
    const Image image = graph(shared, true);
    const PixelBuffer whole = render(image, kSharedRenderFrame);
    shared.expectEachRendered(1);
    EXPECT_EQ(test::firstDifference(whole, render(graph(apart, false), kSharedRenderFrame)), "")
        << "as if each reader had its own copy";
    EXPECT_EQ(test::firstDifference(whole, test::renderTiled(image, kSharedRenderFrame, 256)), "") << "tiles";
    shared.expectEachRendered(7);
}

// Images rendered together share what they have in common: each over its own rectangle, with the
// pixels it has alone, and a node both read (a blur of one and a colour step of the other, here)
// renders once; rendered apart it renders once for each.
TEST(SharedRender, ImagesRenderedTogetherShareTheirCommonNodes) {
    Recorded g;
    const Image s = g.record(test::photo(kSharedRenderFrame));
    const Image blurred = s.applyingFilter("CIGaussianBlur", {{"inputRadius", 4}}).cropped(kSharedRenderFrame);
    const Image toned = s.applyColor("minChannel");
    const Rect left{0, 0, 250, 420}, right{200, 40, 400, 300};
    const std::vector<PixelBuffer> together = renderTogether({{blurred, left}, {toned, right}, {s, Rect{}}});
    g.expectEachRendered(1);
    ASSERT_EQ(together.size(), 3u);
    EXPECT_EQ(test::firstDifference(together[0], render(blurred, left)), "");
    EXPECT_EQ(test::firstDifference(together[1], render(toned, right)), "");
    EXPECT_TRUE(together[2].rect().isEmpty());
    g.expectEachRendered(3);
}

// A kernel reads a shared node directly and, through another input, lets a deeper reader be its
// last: the pixels it holds must not go back to the pool (and be handed to the next input) before
// it has used them.
TEST(SharedRender, AReaderKeepsASharedNodesPixelsWhileADeeperReaderFinishesThem) {
    const auto graph = [](bool share) {
        Recorded g;
        const Image photo = test::photo(kSharedRenderFrame);
        const Image s = g.record(photo);
        const Image blurred = (share ? s : g.record(photo))
                                  .applyingFilter("CIGaussianBlur", {{"inputRadius", 2}})
                                  .cropped(kSharedRenderFrame);
        const Image white = g.record(Image::constant({1, 1, 1, 1}).cropped(kSharedRenderFrame));
        return Kernels::shared()
            .color("blendWithMasks")
            .apply(kSharedRenderFrame, {test::flat(kSharedRenderFrame), s, blurred, white, 1.0f});
    };
    EXPECT_EQ(test::firstDifference(render(graph(true), kSharedRenderFrame), render(graph(false), kSharedRenderFrame)),
              "");
}

// Down a chain of shared nodes (heal spots, each reading the one before twice) the render holds a
// few frames at a time, not one per spot: the blocks it leaves to the next render show how many
// it took.
TEST(SharedRender, AChainOfSharedNodesHoldsAFewFramesNotOnePerNode) {
    const EditRenderer renderer;
    Image current = test::photo(kSharedRenderFrame);
    constexpr int kSpots = 20;
    for (int i = 0; i < kSpots; ++i) {
        const double x = 0.1 + 0.04 * i;
        current = renderer.heal(current, spotAt(x, 0.3 + 0.02 * (i % 5), x, 0.75, HealSpot::Mode::Heal));
    }
    PixelPool::releaseSpares();
    const PixelBuffer out = render(current, kSharedRenderFrame);
    const std::size_t frame = std::size_t(kSharedRenderFrame.pixelCount()) * sizeof(float4);
    EXPECT_LT(PixelPool::spareBytes(), 6 * frame) << "frames: " << double(PixelPool::spareBytes()) / double(frame);
    PixelPool::releaseSpares();
}

}  // namespace
}  // namespace velmora
