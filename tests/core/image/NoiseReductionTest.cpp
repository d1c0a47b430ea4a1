/*
 * Runs CINoiseReduction on a synthetic step to check that faint noise flattens while the edge
 * overshoots on both sides, then on a photo to check that tiled and whole renders agree.
 */
#include "PixelTesting.h"
#include "image/Filters.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A grey field with faint noise on its left half and a strong step to white on its right.
Image noisyStep(const Rect& rect) {
    PixelBuffer b(rect);
    for (int y = int(rect.y); y < int(rect.maxY()); ++y)
        for (int x = int(rect.x); x < int(rect.maxX()); ++x) {
            // Pixel parity alternates 0.302 and 0.298, mean 0.3: a swing of 0.004, below the 0.01
            // noise level, while the 0.6 step at column 20 is far above it.
            const float v = x < 20 ? 0.3f + ((x + y) % 2 ? 0.002f : -0.002f) : 0.9f;
            b(x, y) = {v, v, v, 1};
        }
    return Image::fromPixels(std::move(b));
}

TEST(NoiseReduction, SmoothsStepsBelowTheLevelAndSharpensEdges) {
    const Rect rect{0, 0, 40, 20};
    const Image out =
        noisyStep(rect).applyingFilter("CINoiseReduction", {{"inputNoiseLevel", 0.01}, {"inputSharpness", 1.0}});
    ASSERT_TRUE(out.node());
    EXPECT_EQ(out.extent(), rect);
    const PixelBuffer pixels = render(out, rect);
    // Unsmoothed noise would be 0.002 off, four times this tolerance.
    EXPECT_NEAR(pixels.at(10, 10).r, 0.3f, 0.0005f) << "noise averaged away";
    EXPECT_LT(pixels.at(19, 10).r, 0.3f - 0.05f) << "the dark side of the edge darkened";
    EXPECT_GT(pixels.at(20, 10).r, 0.9f + 0.05f) << "the bright side brightened";
    EXPECT_EQ(pixels.at(10, 10).a, 1.0f);
}

TEST(NoiseReduction, TilesMatchAWholeRender) {
    const Rect rect{-7, 3, 300, 200};
    const Image out = test::photo(rect).applyingFilter("CINoiseReduction", {{"inputNoiseLevel", 0.05}});
    EXPECT_EQ(test::firstDifference(render(out, rect), test::renderTiled(out, rect, 64)), "");
}

}  // namespace
}  // namespace velmora
