#include "PixelTesting.h"
#include "image/GreySourceNode.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

const Rect kFrame{-5, 3, 700, 150};

// Red = green = blue varying across the frame, with one alpha; `colourAt` (when inside) breaks the
// grey at one pixel.
Image maskPixels(float alpha, bool colourAt) {
    PixelBuffer pixels(kFrame);
    for (int y = int(kFrame.minY()); y < int(kFrame.maxY()); ++y)
        for (int x = int(kFrame.minX()); x < int(kFrame.maxX()); ++x) {
            const float v = float((x * 13 + y * 7) % 97) / 96;
            pixels(x, y) = {v, v, v, alpha};
        }
    if (colourAt) pixels(400, 120) = {0.3f, 0.6f, 0.3f, alpha};
    return Image::fromPixels(std::move(pixels));
}

Image blurred(const Image& image, double sigma) {
    return image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(kFrame);
}

// A colour chain that reads a blur of a mask, as a later input or through a stage of its own (one
// that shows the blur's alpha too), gives the bits it gives reading the blur's rendered pixels,
// whole and in tiles: for grey masks (read as grey values) and for ones that are not.
TEST(GreyBlurReads, AChainReadsABlurOfAMaskAsItsRenderedPixels) {
    const Image photo = test::photo(kFrame);
    const Kernel& premultiply = Kernels::shared().color("premultiplyByMask");
    const struct {
        const char* what;
        Image mask;
        bool grey;
    } masks[] = {
        {"an opaque grey mask", maskPixels(1, false), true},
        {"a half-transparent grey mask", maskPixels(0.5f, false), true},
        {"a mask with one coloured pixel", maskPixels(1, true), false},
        {"a photo", photo, false},
    };
    const auto alphaAsRed = [](const Image& image) {
        return image.applyingFilter("CIColorMatrix", {{"inputRVector", float4{0.5f, 0, 0, 0.5f}}});
    };
    for (const auto& m : masks)
        for (const double sigma : {1.3, 4.0}) {
            SCOPED_TRACE(std::string(m.what) + ", sigma " + std::to_string(sigma));
            const Image blur = blurred(m.mask, sigma);
            const Image rendered = Image::fromPixels(render(blur, kFrame));
            for (const bool throughStage : {false, true}) {
                const auto read = [&](const Image& b) {
                    return premultiply.apply(kFrame, {photo, throughStage ? alphaAsRed(b) : b});
                };
                const PixelBuffer want = render(read(rendered), kFrame);
                EXPECT_EQ(test::firstDifference(render(read(blur), kFrame), want), "") << throughStage;
                EXPECT_EQ(test::firstDifference(test::renderTiled(read(blur), kFrame, 64), want), "") << throughStage;
            }
            // The grey values themselves: made exactly where the mask is grey.
            const Node& node = *blur.node()->inputs()[0].node();
            const Rect inner{300, 60, 300, 80};  // round the coloured pixel
            const PixelBuffer input = render(node.inputs()[0], node.regionOfInterest(0, inner).integral());
            const auto grey = node.renderGrey(inner, {input.view()});
            ASSERT_EQ(bool(grey), m.grey);
            if (!grey) continue;
            PixelBuffer read(inner);
            for (int y = int(inner.minY()); y < int(inner.maxY()); ++y)
                grey->readRow(int(inner.x), y, int(inner.width), read.span().row(y) + int(inner.x));
            EXPECT_EQ(test::firstDifference(read, render(blur, inner)), "");
        }
}

}  // namespace
}  // namespace velmora
