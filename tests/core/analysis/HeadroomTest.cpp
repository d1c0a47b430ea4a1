#include "analysis/Headroom.h"

#include <gtest/gtest.h>

namespace velmora::PhotoAnalyzer {
namespace {

// A w × h photo of value `base` whose first `bright` pixels hold `value` in one channel.
Image proxy(int w, int h, float base, int bright, float value) {
    PixelBuffer pixels(Rect{0, 0, double(w), double(h)});
    for (int i = 0; i < w * h; ++i) pixels(i % w, i / w) = {base, base * 0.5f, base, 1};
    for (int i = 0; i < bright; ++i) pixels(i % w, i / w).g = value;
    return Image::fromPixels(std::move(pixels));
}

TEST(Headroom, IsThe999thPercentileOfTheBrightestChannel) {
    const struct {
        Image photo;
        double want;
        const char* why;
    } cases[] = {
        {proxy(200, 100, 0.8f, 0, 0), 1, "values never above 1: at least 1"},
        {proxy(200, 100, 0.5f, 20, 4), 4, "20 of 20,000 pixels at 4 reach index 19,980"},
        {proxy(200, 100, 0.5f, 19, 4), 1, "19 bright pixels are beyond the percentile"},
        {proxy(200, 100, 2.5f, 0, 0), 2.5, "a whole photo above white"},
        {proxy(100, 100, 0, 1, 3), 1, "a single bright pixel is ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(measureHeadroom(c.photo), c.want);
    }
}

TEST(Headroom, MeasuresAReducedCopyOfLargePhotos) {
    // A 1920 × 1280 photo at 4 whose left 1 % of columns are brighter: the 384 × 256 copy keeps
    // about 4 bright columns of 384, far more than 0.1 % of its pixels.
    PixelBuffer pixels(Rect{0, 0, 1920, 1280});
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 1920; ++x) pixels(x, y) = {x < 19 ? 6.0f : 4.0f, 0, 0, 1};
    EXPECT_FLOAT_EQ(measureHeadroom(Image::fromPixels(std::move(pixels))), 6);
    EXPECT_EQ(measureHeadroom(Image()), 1);
}

}  // namespace
}  // namespace velmora::PhotoAnalyzer
