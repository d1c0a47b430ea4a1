/*
 * Checks area-averaged downscaling against results that can be worked out by hand. The ramp turns
 * position into colour, so the red and green of a reduced pixel tell which source area was
 * averaged. A fine checkerboard then shows whether the general scaling call picks the area path
 * for strong reductions and holds the mean, and a last test compares a tiled render with a whole
 * one.
 */
#include "image/AreaReduce.h"

#include "PixelTesting.h"
#include "image/Node.h"
#include "image/Render.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Float4Near;

// Red = the column's index, green = the row's: the average of an area is its centre.
Image ramp(const Rect& rect) {
    PixelBuffer pixels(rect);
    for (int y = int(rect.minY()); y < int(rect.maxY()); ++y)
        for (int x = int(rect.minX()); x < int(rect.maxX()); ++x) pixels(x, y) = {float(x), float(y), 1, 1};
    return Image::fromPixels(std::move(pixels));
}

TEST(AreaReduce, AveragesTheAreaEachPixelCovers) {
    const Image in = ramp({0, 0, 100, 60});
    const struct {
        double sx, sy;
        int x, y;
        float4 want;
        const char* why;
    } cases[] = {
        {0.25, 0.25, 3, 2, {13.5f, 9.5f, 1, 1}, "whole pixels: columns 12…15, rows 8…11"},
        {0.4, 0.1, 2, 1, {5.8f, 14.5f, 1, 1}, "fractional footprint: columns 5, 6 and half of 7; rows 10…19"},
        {1.0 / 3, 0.2, 0, 0, {1, 2, 1, 1}, "a third: columns 0…2"},
        {0.25, 0.25, 24, 14, {97.5f, 57.5f, 1, 1}, "the last whole pixel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // At 0.4 the pixel in column 2 covers source columns 5 to 7.5, so its red is (5 + 6 + 0.5
        // × 7) / 2.5 = 5.8.
        const Image out = areaReduced(in, c.sx, c.sy);
        EXPECT_EQ(out.extent(), (Rect{0, 0, 100 * c.sx, 60 * c.sy}));
        EXPECT_THAT(render(out, out.extent()).at(c.x, c.y), Float4Near(c.want, 1e-4f));
    }
    // 100 × 0.3 = 30, 60 × 0.3 = 18: the last pixel's area reaches past the input and averages what is inside.
    const Image partial = areaReduced(ramp({0, 0, 101, 61}), 0.3, 0.3);
    // Pixel 30 begins at source column 100, the last of 101, and pixel 18 at row 60. Counting the
    // absent pixels as zeros would also pull alpha below 1.
    EXPECT_THAT(render(partial, partial.extent()).at(30, 18), Float4Near({100, 60, 1, 1}, 1e-4f));
}

TEST(AreaReduce, KeepsACheckerboardGreyWhereSamplingAliases) {
    const Rect frame{0, 0, 300, 200};
    PixelBuffer pixels(frame);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) pixels(x, y) = float4{1, 1, 1, 1} * float((x + y) % 2);
    const Image board = Image::fromPixels(std::move(pixels));
    for (const double s : {0.3, 0.125, 0.45}) {
        SCOPED_TRACE(s);
        const Image out = scaledDown(board, s, s);
        EXPECT_EQ(out.node()->name(), "areaReduce");
        // The outermost pixels are left out because their areas may be cut by the input's edge.
        const Rect inner = Rect{0, 0, 300 * s, 200 * s}.integral().outset(-1);
        const PixelBuffer reduced = render(out, inner);
        // At 0.3 an area holds about 11.1 source pixels, so the tolerance is about 0.045.
        for (int y = int(inner.minY()); y < int(inner.maxY()); ++y)
            for (int x = int(inner.minX()); x < int(inner.maxX()); ++x)
                ASSERT_NEAR(reduced.at(x, y).r, 0.5f, 0.5 * s * s + 1e-4)
                    << x << ", " << y;  // half a pixel over the area
    }
    EXPECT_EQ(scaledDown(board, 0.5, 0.6).node()->name(), "affineTransform") << "2× or less stays bilinear";
}

TEST(AreaReduce, TilesMatchTheWholeImage) {
    const Rect frame{-7, 5, 900, 700};
    const Image out = areaReduced(test::photo(frame), 0.3, 0.35);
    const Rect e = out.extent().integral();
    EXPECT_EQ(test::firstDifference(render(out, e), test::renderTiled(out, e, 64)), "");
}

}  // namespace
}  // namespace velmora
