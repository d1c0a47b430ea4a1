// A graph rendered in 256-pixel tiles must give exactly the pixels of one whole render: a margin
// too short, or arithmetic that depends on where a tile starts, shows here as a seam.

#include "PixelTesting.h"
#include "image/Kernels.h"
#include "image/Node.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::photo;

// Reads its input at four points `reach` pixels away (bilinear, between pixel centres).
float4 crossMean(sampler s, float reach, destination d) {
    const float2 p = d.coord();
    return (s.sample({p.x - reach, p.y}) + s.sample({p.x + reach, p.y}) + s.sample({p.x, p.y - reach}) +
            s.sample({p.x, p.y + reach})) *
           0.25f;
}

const Kernels& testKernels() {
    static const Kernels k = [] {
        Kernels t;
        t.addGeneral<crossMean>("crossMean");
        return t;
    }();
    return k;
}

// Off the origin and not a multiple of the tile side, so tiles start at odd coordinates.
const Rect kTiledFrame{-37, 13, 700, 530};

struct Graph {
    const char* what;
    Image image;
};

std::vector<Graph> graphs() {
    const Image src = photo(kTiledFrame);
    const float2 centre{float(kTiledFrame.x + kTiledFrame.width / 2), float(kTiledFrame.y + kTiledFrame.height / 2)};
    const float radius = float(std::hypot(kTiledFrame.width, kTiledFrame.height) / 2);
    const Image blurred =
        src.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 7.5}}).cropped(kTiledFrame);
    return {
        {"Gaussian blur of the clamped photo", blurred},
        {"Gaussian blur fading out past the extent", src.applyingFilter("CIGaussianBlur", {{"inputRadius", 4}})},
        {"general kernel with a margin",
         testKernels().sampled("crossMean", kTiledFrame, 12.5, {src.clampedToExtent(), 11.5f}).cropped(kTiledFrame)},
        {"lens distortion warp", Kernels::shared().warp("lensDistort", src, {centre, radius, 0.1f})},
        {"pincushion warp", Kernels::shared().warp("lensDistort", src, {centre, radius, -0.2f})},
        {"fused colour chain with second inputs and positions",
         src.applyColor("brightPass", {0.05f})
             .applyColor("lensVignette", {centre, radius, 0.4f, 0.5f})
             .applyColor("chromaDenoise", {blurred, 0.6f})
             .applyColor("filmGrain", {float4{0.2f, 2.5f, 0.5f, 0}})
             .applyColor("vignetteShaped", {centre, float2{350, 265}, -0.5f, float4{0.5f, 0.3f, 0.4f, 0.2f}})},
        {"rotation of the clamped photo",
         src.clampedToExtent().transformed(Affine::rotation(0.3)).cropped(kTiledFrame)},
        {"perspective", src.applyingFilter("CIPerspectiveTransform", {{"inputTopLeft", float2{-20, 560}},
                                                                      {"inputTopRight", float2{640, 520}},
                                                                      {"inputBottomRight", float2{660, 0}},
                                                                      {"inputBottomLeft", float2{-40, 30}}})},
        {"morphology maximum", src.applyingFilter("CIMorphologyMaximum", {{"inputRadius", 5}})},
        {"morphology minimum", src.applyingFilter("CIMorphologyMinimum", {{"inputRadius", 5}})},
    };
}

TEST(TiledRender, TilesMatchTheWholeRenderExactly) {
    for (const Graph& g : graphs()) {
        SCOPED_TRACE(g.what);
        const Rect area = g.image.extent().integral();
        ASSERT_FALSE(area.isInfinite());
        const PixelBuffer whole = render(g.image, area);
        const PixelBuffer tiled = test::renderTiled(g.image, area, 256);
        EXPECT_EQ(test::firstDifference(whole, tiled), "") << "first differing pixel";
    }
}

TEST(TiledRender, ATooShortMarginShowsAsASeam) {
    // The check above must be able to fail: with a margin shorter than the reach, tiles differ.
    const Image src = photo(kTiledFrame);
    const Image img =
        testKernels().sampled("crossMean", kTiledFrame, 2, {src.clampedToExtent(), 11.5f}).cropped(kTiledFrame);
    const Rect area = img.extent().integral();
    EXPECT_NE(test::firstDifference(render(img, area), test::renderTiled(img, area, 256)), "");
}

}  // namespace
}  // namespace velmora
