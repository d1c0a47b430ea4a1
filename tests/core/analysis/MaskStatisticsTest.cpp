#include "analysis/MaskStatistics.h"

#include <gtest/gtest.h>

namespace velmora::PhotoAnalyzer {
namespace {

Bitmap8 blank(std::uint8_t value = 0) {
    Bitmap8 m(128, 128, 1);
    std::fill(m.data.begin(), m.data.end(), value);
    return m;
}

TEST(MaskStatistics, AWhiteMaskCoversEverything) {
    for (const auto& [w, h] : {std::pair{128, 128}, {300, 90}, {40, 200}}) {
        Bitmap8 white(w, h, 1);
        std::fill(white.data.begin(), white.data.end(), 255);
        EXPECT_DOUBLE_EQ(coverage(white), 1);
        EXPECT_EQ(topRow(white), 1.0);
        EXPECT_EQ(bottomRow(white), 0.0);
        EXPECT_EQ(bbox(white, 254), (RectD{0, 0, 1, 1}));
        EXPECT_FALSE(bbox(white, 255));
    }
}

TEST(MaskStatistics, RowsNeedTwoValuesAbove128) {
    Bitmap8 m = blank();
    m.data[10 * 128 + 5] = 255;  // one bright pixel in row 10: not enough
    m.data[20 * 128 + 5] = m.data[20 * 128 + 6] = 129;
    m.data[30 * 128 + 5] = m.data[30 * 128 + 6] = 128;  // exactly 128 does not count
    m.data[40 * 128 + 5] = m.data[40 * 128 + 90] = 200;
    EXPECT_DOUBLE_EQ(*topRow(m), 1 - 20 / 128.0);
    EXPECT_DOUBLE_EQ(*bottomRow(m), 1 - 41 / 128.0);
    EXPECT_FALSE(topRow(blank(128)));
    EXPECT_FALSE(bottomRow(blank(128)));
}

TEST(MaskStatistics, BoxesTheValuesAboveTheThreshold) {
    Bitmap8 m = blank();
    m.data[10 * 128 + 30] = 200;
    m.data[50 * 128 + 70] = 128;
    EXPECT_EQ(bbox(m, 128), (RectD{30 / 128.0, 1 - 11 / 128.0, 1 / 128.0, 1 / 128.0}));
    EXPECT_EQ(bbox(m, 8), (RectD{30 / 128.0, 1 - 51 / 128.0, 41 / 128.0, 41 / 128.0}));
    EXPECT_FALSE(bbox(blank(), 0));
    EXPECT_DOUBLE_EQ(coverage(blank(51)), 0.2);
}

TEST(MaskStatistics, AveragesARegion) {
    PixelBuffer pixels(Rect{0, 0, 4, 2});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) pixels(x, y) = {x < 2 ? 1.0f : 0.0f, 0.5f, 2.0f, 1};
    const Image image = Image::fromPixels(std::move(pixels));
    EXPECT_EQ(averageColor(image, {0, 0, 4, 2}), (RGBA{0.5, 0.5, 2, 1}));
    EXPECT_EQ(averageColor(image, {0, 0, 2, 2}), (RGBA{1, 0.5, 2, 1}));
}

// An area taller than the bands it is rendered in, off the origin, the last band short: every row
// counted once, in order, to the same bits as summing the whole frame row by row.
TEST(MaskStatistics, AverageColorOfATallAreaCountsEveryRowOnce) {
    const Rect area{3, -5, 7, 150};
    PixelBuffer pixels(area.outset(2));
    for (int y = -7; y < 147; ++y)
        for (int x = 1; x < 12; ++x) pixels(x, y) = {0.01f * float(y), 0.003f * float(x * y), 1.0f / float(x), 1};
    double r = 0, g = 0, b = 0;
    for (int y = -5; y < 145; ++y) {
        double rr = 0, rg = 0, rb = 0;
        for (int x = 3; x < 10; ++x) rr += pixels.at(x, y).r, rg += pixels.at(x, y).g, rb += pixels.at(x, y).b;
        r += rr, g += rg, b += rb;
    }
    const double n = 7 * 150;
    EXPECT_EQ(averageColor(Image::fromPixels(std::move(pixels)), area), (RGBA{r / n, g / n, b / n, 1}));
}

TEST(MaskStatistics, YCbCrOfGammaValues) {
    const struct {
        RGBA in;
        double y, cb, cr;
    } cases[] = {
        {{0, 0, 0, 1}, 0, 0.5, 0.5},
        {{1, 1, 1, 1}, 1, 0.5, 0.5},
        {{-1, 0, 0, 1}, 0, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        const YCbCr v = ycbcr(c.in);
        EXPECT_NEAR(v.y, c.y, 1e-9);
        EXPECT_NEAR(v.cb, c.cb, 1e-9);
        EXPECT_NEAR(v.cr, c.cr, 1e-9);
    }
    EXPECT_NEAR(ycbcr({0.5, 0, 0, 1}).y, 0.299 * std::pow(0.5, 1 / 2.2), 1e-12);
}

}  // namespace
}  // namespace velmora::PhotoAnalyzer
