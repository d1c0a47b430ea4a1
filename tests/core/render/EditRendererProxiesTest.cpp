/*
 * Checks the small versions of a photo: the quick 8-bit picture read straight from a file, and the
 * linear proxy made from an image or from such a picture. Both can shrink to a given longer side,
 * keep the proportions and never enlarge, and both give an empty result when there is nothing to
 * work from. RgbImage rows run top-down, unlike rendered pixels.
 */
#include "render/EditRenderer.h"

#include "DngWriter.h"
#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

using test::Float4Near;

TEST(EditRendererQuickPicture, JpegThumbnailIsUprightAndReportsTheUprightFullSize) {
    const auto folder = test::freshDirectory("quick-jpeg");
    test::writeJpeg(test::quadrantPicture(6000, 4000), 6, folder / "big.jpg");
    const auto quick = EditRenderer::quickPicture(folder / "big.jpg", 1024);
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->fullWidth, 4000);
    EXPECT_EQ(quick->fullHeight, 6000);
    EXPECT_EQ(quick->picture.height, 1024);
    // The 6000 upright rows shrink to 1024, so the width is 4000 * 1024 / 6000 = 682.7, rounded to
    // 683.
    EXPECT_EQ(quick->picture.width, 683);
    // Turned a quarter clockwise: the stored top-left (red) is now top right.
    const std::uint8_t* topRight = quick->picture.row(10) + (quick->picture.width - 10) * 3;
    EXPECT_GT(topRight[0], 200);
    EXPECT_LT(topRight[1], 50);
}

TEST(EditRendererQuickPicture, SmallPicturesAreNeverEnlarged) {
    const auto folder = test::freshDirectory("quick-small");
    test::writePng(test::quadrantPicture(300, 200), folder / "small.png");
    test::writeTiff(test::quadrantPicture(300, 200), {.orientation = 8}, folder / "small.tif");
    const auto png = EditRenderer::quickPicture(folder / "small.png", 1024);
    ASSERT_TRUE(png);
    // PNG is lossless and nothing is scaled, so the pictures can be compared exactly.
    EXPECT_EQ(png->picture, test::quadrantPicture(300, 200));
    EXPECT_EQ(std::pair(png->fullWidth, png->fullHeight), std::pair(300, 200));
    // Orientation 8 swaps the sides, giving 200 by 300; the longer one goes to 100 and the other
    // to 66.7, rounded to 67.
    const auto tiff = EditRenderer::quickPicture(folder / "small.tif", 100);
    ASSERT_TRUE(tiff);
    EXPECT_EQ(std::pair(tiff->fullWidth, tiff->fullHeight), std::pair(200, 300));
    EXPECT_EQ(std::pair(tiff->picture.width, tiff->picture.height), std::pair(67, 100));
}

TEST(EditRendererQuickPicture, RawAndUnreadableFilesGiveNothing) {
    const auto folder = test::freshDirectory("quick-none");
    test::DngSpec spec;
    // Asserted because a file that was never written would also give nothing, and the check below
    // would pass for the wrong reason.
    ASSERT_TRUE(test::writeDng(spec, folder / "a.dng"));
    // Readable content under a RAW name is still not opened.
    test::writeJpeg(test::quadrantPicture(60, 40), 0, folder / "b.NEF");
    std::ofstream(folder / "c.jpg") << "no picture";
    for (const char* name : {"a.dng", "b.NEF", "c.jpg", "missing.png"})
        EXPECT_FALSE(EditRenderer::quickPicture(folder / name, 256)) << name;
}

TEST(EditRendererQuickPicture, EmbeddedProfilesComeOutAsSRGB) {
    const auto folder = test::freshDirectory("quick-icc");
    RgbImage blue(40, 40);
    for (std::size_t i = 0; i < blue.pixels.size(); i += 3) blue.pixels[i + 2] = 200;
    test::writeJpeg(blue, 0, folder / "blue.jpg", test::adobeRgbProfile());
    // The 40 pixel square is halved, so row 10, column 10 read below is near the middle of a flat
    // colour.
    const auto quick = EditRenderer::quickPicture(folder / "blue.jpg", 20);
    ASSERT_TRUE(quick);
    const std::uint8_t* p = quick->picture.row(10) + 10 * 3;
    // Adobe RGB (0, 0, 200) in sRGB: the blue primaries share their chromaticity, but Adobe's
    // blue carries more luminance (0.0753 against 0.0722) and its curve differs: 205, not 200.
    EXPECT_NEAR(p[2], 205, 2);
    EXPECT_LT(p[0], 10);
}

TEST(EditRendererProxy, ScalesDownToTheLongerSideAndKeepsExtendedRange) {
    const EditRenderer renderer;
    // 2.0 and -0.25 lie outside 0 to 1, so clamping anywhere on the way would show.
    const float4 bright{2.0f, 0.5f, -0.25f, 1};
    const Image image = Image::constant(bright).cropped({0, 0, 4000, 3000});
    // The factor is 2048 / 4000 = 0.512, and 3000 * 0.512 is exactly 1536.
    const auto small = renderer.proxy(image, 2048);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->extent(), (Rect{0, 0, 2048, 1536}));
    EXPECT_THAT(render(*small, {1000, 700, 1, 1}).at(1000, 700), Float4Near(bright, 1e-3f));
    const auto same = renderer.proxy(Image::constant(bright).cropped({0, 0, 400, 300}), 500);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->extent(), (Rect{0, 0, 400, 300})) << "never enlarged";
    EXPECT_FALSE(renderer.proxy(Image{}, 100));
    EXPECT_FALSE(renderer.proxy(Image::constant(bright), 100)) << "an endless image has no proxy";
}

TEST(EditRendererProxy, PictureBecomesLinearPixels) {
    const EditRenderer renderer;
    RgbImage grey(8, 6);
    std::fill(grey.pixels.begin(), grey.pixels.end(), std::uint8_t(128));
    // This overload takes stored sRGB bytes, so it has to decode the curve: 128 becomes 0.2158,
    // not 0.502.
    const auto proxy = renderer.proxy(grey);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->extent(), (Rect{0, 0, 8, 6}));
    EXPECT_THAT(render(*proxy, proxy->extent()).at(3, 3), Float4Near({0.2158f, 0.2158f, 0.2158f, 1}, 0.001f));
    EXPECT_FALSE(renderer.proxy(RgbImage{}));
}

}  // namespace
}  // namespace velmora
