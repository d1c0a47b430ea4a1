/*
 * Checks how files become images: which names count as RAW, and what loading does with
 * orientation, bit depth, colour profiles and unreadable input. The load tests write their files
 * into fresh folders, open them through EditRenderer and mostly compare rendered pixels in linear
 * light, with row 0 at the bottom. The last two tests compare different ways of opening one file:
 * the pixels must agree bit for bit, while the node type shows whether the file's bytes were kept.
 */
#include "render/EditRenderer.h"

#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "TestEnvironment.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "image/SourceNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace velmora {
namespace {

using test::Float4Near;

// Channels are only 0 or 1, which the sRGB curve leaves as they are, so these serve as expected
// values in linear light without conversion.
constexpr float4 kRedCorner{1, 0, 0, 1}, kGreenCorner{0, 1, 0, 1}, kBlueCorner{0, 0, 1, 1}, kWhiteCorner{1, 1, 1, 1};

TEST(EditRendererFileTypes, RawIsDecidedByTheLowerCasedExtension) {
    // The negative cases guard the edges: "a.cr" and "a.rw" hold only part of a longer extension,
    // README has none, and in ".dng" the leading dot begins a name, not an extension.
    const std::pair<const char*, bool> cases[] = {
        {"IMG_1.CR3", true}, {"a.Dng", true},   {"/x/y.nef", true}, {"a.raf", true}, {"a.jpg", false},
        {"a.cr", false},     {"README", false}, {"a.rw", false},    {".dng", false},
    };
    for (const auto& [name, raw] : cases) EXPECT_EQ(EditRenderer::isRAW(name), raw) << name;
}

TEST(EditRendererFileTypes, ImageExtensionsAreTheRawOnesAndEightImageFormats) {
    const auto& raw = EditRenderer::rawExtensions();
    const auto& images = EditRenderer::imageExtensions();
    EXPECT_EQ(raw.size(), 12u);
    // The 12 RAW extensions and the eight listed below make up the 20, so a format added to either
    // set needs these counts changed as well.
    EXPECT_EQ(images.size(), 20u);
    for (const auto& extension : raw) EXPECT_TRUE(images.contains(extension)) << extension;
    for (const char* extension : {"hif", "tiff", "tif", "heic", "heif", "jpg", "jpeg", "png"})
        EXPECT_TRUE(images.contains(extension)) << extension;
}

// Upright corner colours of a loaded image, in the order top-left, top-right, bottom-left,
// bottom-right as the photo is seen (the working space runs bottom-up).
std::array<float4, 4> cornerColours(const Image& image) {
    const Rect e = image.extent();
    const PixelBuffer pixels = render(image, e);
    // The samples sit three pixels inside each edge: a width of 600 gives columns 3 and 596. Width
    // and height are used instead of the far edges, so the image must start at the origin.
    const int right = int(e.width) - 4, top = int(e.height) - 4;
    return {pixels.at(3, top), pixels.at(right, top), pixels.at(3, 3), pixels.at(right, 3)};
}

void expectCorners(const Image& image, std::array<float4, 4> want) {
    const auto got = cornerColours(image);
    // The tolerance leaves room for lossy JPEG coding. The four colours differ by 1 in at least
    // one channel, so it can't confuse them.
    for (int i = 0; i < 4; ++i) EXPECT_THAT(got[i], Float4Near(want[i], 0.02f)) << "corner " << i;
}

TEST(EditRendererLoad, JpegIsTurnedUprightByItsOrientation) {
    const auto folder = test::freshDirectory("load-jpeg");
    const auto picture = test::quadrantPicture(600, 400);
    // Orientation 6: the stored picture is shown turned a quarter clockwise, so its top-left
    // quadrant lands at the top right. Orientation 3 is a half turn; 1 leaves it.
    const std::pair<int, std::array<float4, 4>> cases[] = {
        {0, {kRedCorner, kGreenCorner, kBlueCorner, kWhiteCorner}},
        {1, {kRedCorner, kGreenCorner, kBlueCorner, kWhiteCorner}},
        {3, {kWhiteCorner, kBlueCorner, kGreenCorner, kRedCorner}},
        {6, {kBlueCorner, kRedCorner, kWhiteCorner, kGreenCorner}},
        {8, {kGreenCorner, kWhiteCorner, kRedCorner, kBlueCorner}},
    };
    for (const auto& [orientation, want] : cases) {
        SCOPED_TRACE(orientation);
        const auto file = folder / ("o" + std::to_string(orientation) + ".jpg");
        test::writeJpeg(picture, orientation, file);
        const auto image = EditRenderer::load(file);
        ASSERT_TRUE(image);
        const bool turned = orientation == 6 || orientation == 8;
        EXPECT_EQ(image->extent(), (Rect{0, 0, turned ? 400.0 : 600.0, turned ? 600.0 : 400.0}));
        expectCorners(*image, want);
    }
}

TEST(EditRendererLoad, PixelsAreLinearLight) {
    const auto folder = test::freshDirectory("load-linear");
    RgbImage grey(8, 8);
    // 128 of 255 is 0.502 as stored; passed on without decoding the curve, it would miss the
    // expected 0.2158 by far more than the tolerance.
    std::fill(grey.pixels.begin(), grey.pixels.end(), std::uint8_t(128));
    test::writePng(grey, folder / "grey.png");
    const auto image = EditRenderer::load(folder / "grey.png");
    ASSERT_TRUE(image);
    // sRGB 128 is 21.6 % of linear light.
    EXPECT_THAT(render(*image, image->extent()).at(4, 4), Float4Near({0.2158f, 0.2158f, 0.2158f, 1}, 0.001f));
}

TEST(EditRendererLoad, PngAndTiffLoadUpright) {
    const auto folder = test::freshDirectory("load-formats");
    const auto picture = test::quadrantPicture(60, 40);
    test::writePng(picture, folder / "a.png");
    test::writeTiff(picture, {}, folder / "a.tif");
    // The first row of the stored picture is its top one, while the working space runs bottom-up,
    // so a forgotten flip would put blue where red belongs.
    for (const char* name : {"a.png", "a.tif"}) {
        const auto image = EditRenderer::load(folder / name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->extent(), (Rect{0, 0, 60, 40})) << name;
        expectCorners(*image, {kRedCorner, kGreenCorner, kBlueCorner, kWhiteCorner});
    }
}

TEST(EditRendererLoad, TiffIsTurnedUprightByItsOrientationTag) {
    const auto folder = test::freshDirectory("load-tiff-orientation");
    const auto picture = test::quadrantPicture(60, 40);
    // Each orientation names where the stored first row and column belong; the stored picture's
    // cornerColours (red, green, blue, white) must come out as listed.
    const std::pair<int, std::array<float4, 4>> cases[] = {
        {1, {kRedCorner, kGreenCorner, kBlueCorner, kWhiteCorner}},
        {2, {kGreenCorner, kRedCorner, kWhiteCorner, kBlueCorner}},
        {3, {kWhiteCorner, kBlueCorner, kGreenCorner, kRedCorner}},
        {4, {kBlueCorner, kWhiteCorner, kRedCorner, kGreenCorner}},
        {5, {kRedCorner, kBlueCorner, kGreenCorner, kWhiteCorner}},
        {6, {kBlueCorner, kRedCorner, kWhiteCorner, kGreenCorner}},
        {7, {kWhiteCorner, kGreenCorner, kBlueCorner, kRedCorner}},
        {8, {kGreenCorner, kWhiteCorner, kRedCorner, kBlueCorner}},
    };
    // The same table is run over strips and tiles, since the turn must not depend on how the file
    // is laid out.
    for (const bool tiled : {false, true}) {
        for (const auto& [orientation, want] : cases) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientation << (tiled ? ", tiled" : ""));
            const auto file = folder / ("o" + std::to_string(orientation) + (tiled ? "t" : "") + ".tif");
            test::writeTiff(picture, {.orientation = orientation, .tiled = tiled}, file);
            const auto image = EditRenderer::load(file);
            ASSERT_TRUE(image);
            // Orientations 5 to 8 swap rows and columns, so 60 by 40 becomes 40 by 60.
            const bool turned = orientation >= 5;
            EXPECT_EQ(image->extent(), (Rect{0, 0, turned ? 40.0 : 60.0, turned ? 60.0 : 40.0}));
            expectCorners(*image, want);
        }
    }
}

TEST(EditRendererLoad, SixteenBitFilesKeepTheirDepth) {
    const auto folder = test::freshDirectory("load-16");
    // 1000 and 1001 of 65535 both fall on 8-bit level 4; kept at 16 bits they stay apart.
    const std::array<std::uint16_t, 3> colour{1000, 1001, 40000};
    test::writePng16(6, 4, colour, folder / "deep.png");
    test::writeTiff16(6, 4, colour, folder / "deep.tif");
    // TIFF tile sides are multiples of 16, so neither 20 nor 18 can be filled with whole tiles and
    // the last pixel lies in a partial one.
    test::writeTiff16(20, 18, colour, folder / "tiled.tif", {.tiled = true});
    // Planar files hold each channel in a plane of its own; three different channel values expose
    // a plane read into the wrong channel.
    test::writeTiff16(6, 4, colour, folder / "planar.tif", {.planar = true});
    test::writeTiff16(20, 18, colour, folder / "tiled-planar.tif", {.tiled = true, .planar = true});
    // The sRGB curve: 1000 of 65535 is 0.01526, below 0.04045, so it takes the straight part and
    // gives 0.001181. The 8-bit level 4 would give 0.001214, well outside the 1e-6 allowed below.
    const auto decode = [](double v) { return float(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4)); };
    const float4 want{decode(1000 / 65535.0), decode(1001 / 65535.0), decode(40000 / 65535.0), 1};
    for (const char* name : {"deep.png", "deep.tif", "tiled.tif", "planar.tif", "tiled-planar.tif"}) {
        SCOPED_TRACE(name);
        const auto image = EditRenderer::load(folder / name);
        ASSERT_TRUE(image);
        const Rect e = image->extent();
        EXPECT_EQ(e, std::string(name).find("tiled") == 0 ? (Rect{0, 0, 20, 18}) : (Rect{0, 0, 6, 4}));
        const PixelBuffer pixels = render(*image, e);
        EXPECT_THAT(pixels.at(2, 2), Float4Near(want, 1e-6f));
        EXPECT_THAT(pixels.at(int(e.width) - 1, int(e.height) - 1), Float4Near(want, 1e-6f))
            << "the last, partial tile";
    }
}

TEST(EditRendererLoad, EmbeddedProfilesAreConvertedToLinearSRGB) {
    const auto folder = test::freshDirectory("load-icc");
    const auto adobe = test::adobeRgbProfile();
    // Adobe RGB's green primary lies outside sRGB: in linear sRGB its red and blue go negative
    // (about −0.398 and −0.043), and it must not be read as sRGB's own green.
    const float4 adobeGreen{-0.398f, 1.0f, -0.043f, 1};
    RgbImage green(8, 8);
    // Every third byte from index 1 on is a pixel's green. Red and blue are not set, so the
    // expected colour relies on a new RgbImage being black.
    for (std::size_t i = 0; i < green.pixels.size(); i += 3) green.pixels[i + 1] = 255;
    test::writeTiff(green, {.iccProfile = adobe}, folder / "green.tif");
    test::writeJpeg(green, 0, folder / "green.jpg", adobe);
    test::writePng16(8, 8, {0, 65535, 0}, folder / "green.png", adobe);
    for (const char* name : {"green.tif", "green.jpg", "green.png"}) {
        SCOPED_TRACE(name);
        const auto image = EditRenderer::load(folder / name);
        ASSERT_TRUE(image);
        EXPECT_THAT(render(*image, image->extent()).at(4, 4), Float4Near(adobeGreen, 0.02f));
    }
    // A profile lcms2 cannot read leaves the pixels as sRGB.
    test::writeTiff(green, {.iccProfile = {1, 2, 3, 4}}, folder / "broken.tif");
    // Loading still succeeds: an unreadable profile costs only the conversion, not the picture.
    // The TIFF holds pure green, which the sRGB curve leaves at 1, hence the tight tolerance.
    const auto image = EditRenderer::load(folder / "broken.tif");
    ASSERT_TRUE(image);
    EXPECT_THAT(render(*image, image->extent()).at(4, 4), Float4Near(kGreenCorner, 1e-6f));
}

TEST(EditRendererLoad, HeifLoadsWithItsDepthAndProfile) {
    const auto folder = test::freshDirectory("load-heif");
    test::writeHeif(test::quadrantPicture(64, 48), folder / "a.heic");
    const auto image = EditRenderer::load(folder / "a.heic");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->extent(), (Rect{0, 0, 64, 48}));
    expectCorners(*image, {kRedCorner, kGreenCorner, kBlueCorner, kWhiteCorner});

    // Ten bits: a grey half-way between two 8-bit levels keeps its place.
    RgbImage grey(16, 16);
    std::fill(grey.pixels.begin(), grey.pixels.end(), std::uint8_t(100));
    test::writeHeif(grey, folder / "deep.heic", {}, true);
    const auto deep = EditRenderer::load(folder / "deep.heic");
    ASSERT_TRUE(deep);
    // Four ten-bit steps stand for one 8-bit step, so 402 lies midway between 400 and 404, the
    // places of levels 100 and 101.
    const double stored = (100 * 4 + 2) / 1023.0;  // 402 of 1023
    const float want = float(std::pow((stored + 0.055) / 1.055, 2.4));
    // Cut to 8 bits, the grey would be level 100 and read about 0.1274 instead of 0.1280, which is
    // outside this tolerance.
    EXPECT_NEAR(render(*deep, deep->extent()).at(8, 8).g, want, 2e-4f);

    RgbImage green(16, 16);
    for (std::size_t i = 0; i < green.pixels.size(); i += 3) green.pixels[i + 1] = 255;
    test::writeHeif(green, folder / "green.heic", test::adobeRgbProfile());
    const auto wide = EditRenderer::load(folder / "green.heic");
    ASSERT_TRUE(wide);
    EXPECT_THAT(render(*wide, wide->extent()).at(8, 8), Float4Near({-0.398f, 1.0f, -0.043f, 1}, 0.02f));
}

TEST(EditRendererLoad, JpegWithARawNameFallsBackToThePlainReader) {
    const auto folder = test::freshDirectory("load-renamed");
    test::writeJpeg(test::quadrantPicture(60, 40), 6, folder / "IMG_0001.CR3");
    const auto image = EditRenderer::load(folder / "IMG_0001.CR3");
    ASSERT_TRUE(image);
    // Orientation 6 must be honoured on this path too, so 60 by 40 comes out as 40 by 60.
    EXPECT_EQ(image->extent(), (Rect{0, 0, 40, 60}));
    expectCorners(*image, {kBlueCorner, kRedCorner, kWhiteCorner, kGreenCorner});
}

TEST(EditRendererLoad, UnreadableFilesGiveNothing) {
    const auto folder = test::freshDirectory("load-bad");
    // Each unnamed stream closes at the end of its statement, so the file is complete before it is
    // loaded.
    std::ofstream(folder / "text.jpg") << "not a picture at all";
    std::ofstream(folder / "empty.png");
    std::ofstream(folder / "garbage.nef") << "garbage that no decoder knows";
    test::writeJpeg(test::quadrantPicture(60, 40), 0, folder / "whole.jpg");
    {
        // A JPEG cut off after its header.
        std::ifstream in(folder / "whole.jpg", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(folder / "cut.jpg", std::ios::binary) << bytes.substr(0, 200);
    }
    // missing.tif is never written: an absent file has to give an empty result as well, not an
    // exception.
    for (const char* name : {"text.jpg", "empty.png", "garbage.nef", "cut.jpg", "missing.tif"})
        EXPECT_FALSE(EditRenderer::load(folder / name)) << name;
}

// The same rectangle and the same bits in every pixel.
bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
    // The loop below uses the rectangle of a to index both buffers, so differing rectangles must
    // be ruled out first.
    if (!(a.rect() == b.rect())) return false;
    // Comparing memory is stricter than comparing floats, as 0 and -0 differ. Rows are addressed
    // by absolute x, so a buffer that starts at column 283 is read from row(y) + 283 on.
    for (int y = int(a.rect().y); y < int(a.rect().maxY()); ++y)
        if (std::memcmp(a.view().row(y) + int(a.rect().x), b.view().row(y) + int(a.rect().x),
                        sizeof(float4) * std::size_t(a.width())) != 0)
            return false;
    return true;
}

// An export reads its photo once: an ordinary 8-bit picture keeps its bytes and converts them as
// they are read, to the very values the ordinary decode holds, read whole, as a tile off its
// corner or through a colour chain. A turned picture, or one with a profile or 16-bit samples,
// is decoded as ever.
TEST(EditRendererLoad, ADecodeForOneRenderGivesTheOrdinaryDecodesPixels) {
    const auto folder = test::freshDirectory("load-one-render");
    RgbImage ramp(300, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            std::uint8_t* p = ramp.row(y) + 3 * x;
            // Red climbs through every byte value from 0 to 255, since 300 columns are more than
            // 256 levels; x = 150 gives 127. Green climbs by row and skips some levels, and blue
            // wraps along the diagonals.
            p[0] = std::uint8_t(x * 255 / 299), p[1] = std::uint8_t(y * 255 / 199), p[2] = std::uint8_t((x + y) % 256);
        }
    test::writePng(ramp, folder / "plain.png");
    test::writeJpeg(ramp, 0, folder / "plain.jpg");
    test::writeJpeg(ramp, 6, folder / "turned.jpg");
    test::writeJpeg(ramp, 0, folder / "adobe.jpg", test::adobeRgbProfile());
    test::writePng16(30, 20, {1000, 40000, 65535}, folder / "deep.png");
    const struct {
        const char* name;
        bool keptAsBytes;
    } cases[] = {
        {"plain.png", true}, {"plain.jpg", true}, {"turned.jpg", false}, {"adobe.jpg", false}, {"deep.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ordinary = EditRenderer::open(folder / c.name);
        const auto once = EditRenderer::openForOneRender(folder / c.name);
        ASSERT_TRUE(ordinary && once);
        // A null cast means the source is not a decoded pixel buffer, which is how kept bytes show
        // here.
        EXPECT_EQ(dynamic_cast<const PixelSourceNode*>(once->node()) == nullptr, c.keptAsBytes);
        // In the 300 wide picture the corner covers columns 283 to 299 and rows 3 to 13, so the
        // read starts off the origin in both directions. It also fits the smallest file, 30 by 20.
        const Rect e = ordinary->extent(), corner{e.maxX() - 17, 3, 17, 11};
        ASSERT_EQ(once->extent(), e);
        EXPECT_TRUE(samePixels(render(*once, e), render(*ordinary, e)));
        EXPECT_TRUE(samePixels(render(*once, corner), render(*ordinary, corner)));
        // The kernel reads the decode through two inputs at once, so the conversion is also tried
        // inside a colour chain. Only the agreement of the two results matters, not their values.
        const Kernel& times = Kernels::shared().color("multiplyMasks");
        const Image white = Image::constant({1, 1, 1, 1}).cropped(e);
        EXPECT_TRUE(samePixels(render(times.apply(e, {*once, *once, white}), e),
                               render(times.apply(e, {*ordinary, *ordinary, white}), e)));
    }
}

// The editor keeps a photo's full-size decode for many renders, as the half floats materialize
// makes of it: an ordinary 8-bit picture keeps its bytes and reads them as those very half floats,
// in one piece and over the size that materialize renders in strips; any other is materialized.
TEST(EditRendererLoad, ADecodeToKeepGivesTheMaterializedDecodesPixels) {
    const auto folder = test::freshDirectory("load-to-keep");
    const auto rampOf = [](int width, int height) {
        RgbImage ramp(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = ramp.row(y) + 3 * x;
                // Green reaches 255 in the last row, as 199 * 255 / 199 for a height of 200; a
                // height of 1 would divide by zero.
                p[0] = std::uint8_t(x % 256), p[1] = std::uint8_t(y * 255 / (height - 1)),
                p[2] = std::uint8_t((x + y) % 256);
            }
        return ramp;
    };
    const RgbImage ramp = rampOf(300, 200);
    test::writePng(ramp, folder / "plain.png");
    test::writeJpeg(ramp, 0, folder / "plain.jpg");
    test::writeJpeg(ramp, 6, folder / "turned.jpg");
    test::writeJpeg(ramp, 0, folder / "adobe.jpg", test::adobeRgbProfile());
    test::writePng16(30, 20, {1000, 40000, 65535}, folder / "deep.png");
    const EditRenderer renderer;
    // The square must hold more pixels than one strip, which rounding the root up and adding 1
    // ensures. With 1,000,000 strip pixels the side would be 1001, or 1,002,001 pixels.
    const int side = int(std::ceil(std::sqrt(renderer.stripPixels()))) + 1;
    test::writePng(rampOf(side, side), folder / "strips.png");
    const struct {
        const char* name;
        bool keptAsBytes;
    } cases[] = {{"plain.png", true},   {"plain.jpg", true},  {"strips.png", true},
                 {"turned.jpg", false}, {"adobe.jpg", false}, {"deep.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = EditRenderer::load(folder / c.name);
        const auto kept = renderer.loadToKeep(folder / c.name);
        ASSERT_TRUE(loaded && kept);
        // The materialized load is the reference; a comparison with the plain load would fail
        // wherever half floats round its values.
        const Image materialized = renderer.materialize(*loaded);
        EXPECT_EQ(dynamic_cast<const RowSourceNode*>(kept->node()) != nullptr, c.keptAsBytes);
        const Rect e = materialized.extent(), corner{e.maxX() - 17, 3, 17, 11};
        ASSERT_EQ(kept->extent(), e);
        EXPECT_TRUE(samePixels(render(*kept, e), render(materialized, e)));
        EXPECT_TRUE(samePixels(render(*kept, corner), render(materialized, corner)));
    }
    EXPECT_FALSE(renderer.loadToKeep(folder / "missing.jpg"));
}

}  // namespace
}  // namespace velmora
