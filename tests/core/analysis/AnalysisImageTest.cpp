#include "analysis/AnalysisImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora::PhotoAnalyzer {
namespace {

// A picture whose every pixel differs from its neighbours, so a row out of place shows.
Image ramp(int width, int height) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels(x, y) = {float(x) / float(width), float(y) / float(height), float((x * 7 + y * 13) % 31) / 31.0f, 1};
    return Image::fromPixels(std::move(pixels));
}

// The rows of a picture rendered a band at a time, gathered into one.
Bitmap8 gathered(const Image& image, const Rect& rect) {
    const Rect r = rect.integral();
    Bitmap8 picture(int(r.width), int(r.height), 4);
    int next = 0;
    forEachRGBA8Row(image, rect, [&](int row, const std::uint8_t* rgba) {
        EXPECT_EQ(row, next++);  // top first, each once
        std::copy_n(rgba, std::size_t(picture.width) * 4, picture.row(row));
    });
    EXPECT_EQ(next, picture.height);
    return picture;
}

TEST(AnalysisImage, BandedPictureEqualsTheWholeRender) {
    const Image source = ramp(90, 70);
    // An upscaled crop, as the face search renders its tiles, taller than several bands and not a
    // whole number of them, at an offset; and the plain picture, shorter than one band.
    const Image tile =
        source.cropped({10, 5, 60, 50}).transformed(Affine::translation(-10, -5).then(Affine::scale(3.3, 3.3)));
    for (const auto& [image, rect] : {std::pair{tile, tile.extent()}, std::pair{source, Rect{3, 4, 50, 40}}}) {
        const Bitmap8 whole = renderRGBA8(image, rect);
        const Bitmap8 banded = gathered(image, rect);
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(banded.width, whole.width);
        EXPECT_EQ(banded.height, whole.height);
        EXPECT_TRUE(banded.data == whole.data);
    }
    int rows = 0;
    forEachRGBA8Row(source, Rect{0, 0, 0, 10}, [&](int, const std::uint8_t*) { ++rows; });
    EXPECT_EQ(rows, 0);
}

// The scaled picture made a band at a time is the render's, byte for byte: shrinks by area over
// many bands (one not a whole number of them, one with highlights, negatives and NaN), and the
// cases it leaves to the render: whole ratios, a picture not at the origin, one not in memory.
TEST(AnalysisImage, ScaledPictureEqualsTheRenderOfTheScale) {
    PixelBuffer wild(Rect{0, 0, 213, 157});
    for (int y = 0; y < 157; ++y)
        for (int x = 0; x < 213; ++x)
            wild(x, y) = {float((x * 37 + y * 11) % 97) / 40.0f - 0.3f, (x + y) % 23 == 0 ? NAN : float(y) / 157,
                          float((x * y) % 13) / 1300.0f, 1};
    const Image highlights = Image::fromPixels(std::move(wild));
    const struct {
        Image image;
        float scale;
    } cases[] = {
        {ramp(300, 200), 0.7f},
        {ramp(301, 203), 0.37f},
        {highlights, 0.61f},
        {ramp(200, 100), 0.5f},
        {ramp(120, 90).translated(4, 7), 0.6f},
        {ramp(120, 90).applyingFilter("CIExposureAdjust", {{"inputEV", 0.5f}}), 0.6f},
    };
    for (const auto& c : cases) {
        const Image scaled = c.image.applyingFilter("CILanczosScaleTransform", {{"inputScale", c.scale}});
        const Bitmap8 rendered = renderRGBA8(scaled, scaled.extent());
        const Bitmap8 banded = scaledRGBA8(c.image, c.scale);
        ASSERT_FALSE(rendered.empty());
        EXPECT_EQ(banded.width, rendered.width);
        EXPECT_EQ(banded.height, rendered.height);
        EXPECT_TRUE(banded.data == rendered.data) << c.image.extent().width << " at " << c.scale;
    }
}

}  // namespace
}  // namespace velmora::PhotoAnalyzer
