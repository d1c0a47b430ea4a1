/*
 * Checks the colour picker and the clipping overlay of EditOperations on a real render, plus the
 * RGB to HSV conversion on its own. The fixture opens a JPEG of four flat patches and waits for
 * its preview, since picks and samples read the shown picture at positions given as fractions of
 * its size. A pick acts according to the armed mode and disarms it on success; a refused pick
 * leaves it armed, which lets a test try again at another place. The overlay is made in the
 * background after refreshClipping() and is read once it arrives.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"

#include "WaitFor.h"
#include "library/EditOperations.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora::test {
namespace {

TEST(ColorPickHsv, FollowsTheHexcone) {
    // Hue is a fraction of a full turn, so 60 degrees is 1/6. Magenta gives (0 - 1) / 1 = -1
    // sixths, which must become 5/6 and not stay negative.
    const struct {
        EditOperations::Rgb in;
        EditOperations::Hsv want;
        const char* why;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 1}, "red"},
        {{0, 1, 0}, {1.0 / 3, 1, 1}, "green"},
        {{0, 0, 1}, {2.0 / 3, 1, 1}, "blue"},
        {{1, 0, 1}, {5.0 / 6, 1, 1}, "magenta: a negative remainder wraps round"},
        {{1, 1, 0}, {1.0 / 6, 1, 1}, "yellow"},
        {{0.5, 0.5, 0.5}, {0, 0, 0.5}, "grey has no hue"},
        {{0, 0, 0}, {0, 0, 0}, "black has no saturation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto got = EditOperations::hsv(c.in);
        EXPECT_NEAR(got.h, c.want.h, 1e-12);
        EXPECT_NEAR(got.s, c.want.s, 1e-12);
        EXPECT_NEAR(got.v, c.want.v, 1e-12);
    }
}

// Hue is a turn: 0.998 and 0 are both red.
double hueDistance(double a, double b) {
    // Both hues must lie within 0 to 1. For 0.998 and 0 the direct gap is 0.998 and the way round
    // is 1 - 0.998 = 0.002, so the smaller one counts.
    const double apart = std::abs(a - b);
    return std::min(apart, 1 - apart);
}

// Blocks of colour: red, a white patch, black, mid grey; the preview of it.
class ColorPickTest : public EditingFixture {
protected:
    EditOperations& ops() { return *library->editOperations(); }
    static constexpr int kWidth = 320, kHeight = 200;
    static RgbImage blocks() {
        RgbImage picture(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
                // Each patch is 160 × 100 pixels, so fractions of 0.25 and 0.75 land on patch
                // centres, well away from the edges that JPEG blurs.
                const bool left = x < kWidth / 2, top = y < kHeight / 2;
                const std::array<std::uint8_t, 3> colour = left && top    ? std::array<std::uint8_t, 3>{230, 20, 20}
                                                           : !left && top ? std::array<std::uint8_t, 3>{255, 255, 255}
                                                           : left         ? std::array<std::uint8_t, 3>{0, 0, 0}
                                                                          : std::array<std::uint8_t, 3>{128, 128, 128};
                std::copy(colour.begin(), colour.end(), p);
            }
        return picture;
    }
    void SetUp() override {
        EditingFixture::SetUp();
        writeJpegWithExif(folder / "blocks.jpg", blocks(), {});
        photo = addPhoto("blocks.jpg");
        open(photo);
        library->navigation()->enterEdit();
        // A preview alone is not enough: while a render is still running, the picture could be
        // replaced between two samples.
        ASSERT_TRUE(test::waitFor(
            [&] { return bool(library->rendering()->preview()) && !library->rendering()->rendering(); }, 20000));
    }
    PhotoRef photo;
};

TEST_F(ColorPickTest, SamplesTheShownColourInSRGB) {
    const auto red = ops().sampleShown(0.25, 0.25);
    ASSERT_TRUE(red);
    // The tolerance of 0.03 is just under 8 of 255 levels and leaves room for JPEG and rendering
    // losses.
    EXPECT_NEAR(red->r, 230 / 255.0, 0.03);
    EXPECT_NEAR(red->g, 20 / 255.0, 0.03);
    const auto corner = ops().sampleShown(0, 0);
    ASSERT_TRUE(corner) << "the square is cut to the 4 × 4 pixels inside the picture";
    EXPECT_NEAR(corner->r, red->r, 0.03);
    EXPECT_EQ(ops().sampleShown(1.5, 0.5), std::nullopt) << "outside the picture";
}

TEST_F(ColorPickTest, APointPickAddsOrReplacesTheSelectedColour) {
    ops().setColorPick(EditOperations::ColorPick::Point);
    ops().pickColor(0.75, 0.75);
    EXPECT_TRUE(photo->settings().basic.extra.points.empty()) << "grey has no colour to pick";
    EXPECT_EQ(ops().colorPick(), EditOperations::ColorPick::Point) << "the picker stays armed";

    ops().pickColor(0.25, 0.25);
    ASSERT_EQ(photo->settings().basic.extra.points.size(), 1u);
    const PointColor picked = photo->settings().basic.extra.points[0];
    EXPECT_LT(hueDistance(picked.hue, 0), 0.01);
    // The patch has a saturation of (230 - 20) / 230 = 0.91, so 0.8 leaves a margin.
    EXPECT_GT(picked.sat, 0.8);
    EXPECT_EQ(picked.range, 50);
    EXPECT_EQ(ops().selectedPointID(), picked.id);
    EXPECT_EQ(ops().colorPick(), std::nullopt);
    library->editing()->undo();
    EXPECT_TRUE(photo->settings().basic.extra.points.empty());

    EditSettings full = photo->settings();
    full.basic.extra.points = {PointColor(0.5, 0.5, 0.5), PointColor(0.6, 0.5, 0.5), PointColor(0.7, 0.5, 0.5),
                               PointColor(0.8, 0.5, 0.5)};
    // This shift marks the second colour, so that the later check for 0 shows a replacement starts
    // afresh instead of keeping old adjustments.
    full.basic.extra.points[1].hueShift = 20;
    library->setSettings(full, photo);
    ops().setSelectedPointID(std::nullopt);
    ops().setColorPick(EditOperations::ColorPick::Point);
    ops().pickColor(0.25, 0.25);
    EXPECT_EQ(photo->settings(), full) << "four colours and none selected";

    const Uuid second = full.basic.extra.points[1].id;
    ops().setSelectedPointID(second);
    // The picker is not armed again here: it is still on from the refused pick above.
    ops().pickColor(0.25, 0.25);
    const auto& points = photo->settings().basic.extra.points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1].id, second) << "the replacement keeps the id";
    EXPECT_LT(hueDistance(points[1].hue, 0), 0.01);
    EXPECT_EQ(points[1].hueShift, 0);
    EXPECT_EQ(ops().selectedPointID(), second);
}

TEST_F(ColorPickTest, AWhiteBalancePickNeutralisesThePoint) {
    ops().setColorPick(EditOperations::ColorPick::WhiteBalance);
    ops().pickColor(0.25, 0.25);
    EXPECT_EQ(ops().colorPick(), std::nullopt);
    EXPECT_LT(photo->settings().basic.temperature, 0) << "a red point is cooled";
    library->editing()->undo();
    // One undo returns to neutral, so the pick is a single step whatever it changed in the white
    // balance.
    EXPECT_EQ(photo->settings(), EditSettings::neutral());
}

TEST_F(ColorPickTest, TheClippingOverlayMarksClippedPatches) {
    ops().setShowClipping(true);
    ops().refreshClipping();
    ASSERT_TRUE(test::waitFor([&] { return bool(ops().clippingImage()); }, 20000));
    // The checks read the overlay through this reference, so they come before the refresh further
    // down that clears it.
    const Bitmap& overlay = *ops().clippingImage();
    ASSERT_EQ(overlay.width, kWidth);
    ASSERT_EQ(overlay.height, kHeight);
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = overlay.row(y) + std::size_t(x) * 4;
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const auto white = pixel(3 * kWidth / 4, kHeight / 4);
    EXPECT_EQ(white[3], 255) << "the white patch is marked";
    EXPECT_GT(white[0], 200);
    EXPECT_LT(white[2], 120) << "in red";
    const auto black = pixel(kWidth / 4, 3 * kHeight / 4);
    EXPECT_EQ(black[3], 255);
    EXPECT_GT(black[2], 200) << "the black patch in blue";
    EXPECT_EQ(pixel(3 * kWidth / 4, 3 * kHeight / 4)[3], 0) << "mid grey is not clipped";

    ops().setShowClipping(false);
    ops().refreshClipping();
    EXPECT_FALSE(ops().clippingImage()) << "switched off, the overlay clears at once";
}

}  // namespace
}  // namespace velmora::test
