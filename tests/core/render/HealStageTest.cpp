/*
 * Runs heal spots through the whole renderer and compares the rendered pixels with the input, with
 * hand-worked colours or with a second render. Spot positions are fractions of the photo, with y
 * counted from the top, while pixel rows count from the bottom; the radius is a fraction of the
 * width in these photos. The tests share one const renderer, and a spot that changes nothing is
 * recognised by the returned image keeping the same node. The last test leaves healing for the
 * spot visualisation, which works on 8-bit bitmaps.
 */
#include "PixelTesting.h"
#include "analysis/LaMa.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace velmora {
namespace {

using test::firstDifference;

const EditRenderer& renderer() {
    static const EditRenderer instance;
    return instance;
}

HealSpot spotAt(double x, double y, double radius, double sourceX, double sourceY, HealSpot::Mode mode) {
    HealSpot spot;
    spot.x = x, spot.y = y, spot.radius = radius;
    spot.sourceX = sourceX, spot.sourceY = sourceY;
    spot.mode = mode;
    return spot;
}

// A brushed spot along a line from (x0, y0) to (x1, y1), its path relative to the middle.
HealSpot brushed(double x0, double y0, double x1, double y1, double radius, double sourceDy, HealSpot::Mode mode) {
    // The spot sits at the middle of the line and its source lies sourceDy away in y. The path
    // gets 11 points: for x from 0.3 to 0.5 the middle is 0.4 and the offsets run from -0.1 to 0.1
    // in steps of 0.02.
    HealSpot spot = spotAt((x0 + x1) / 2, (y0 + y1) / 2, radius, (x0 + x1) / 2, (y0 + y1) / 2 + sourceDy, mode);
    for (int i = 0; i <= 10; ++i)
        spot.path.push_back({x0 + (x1 - x0) * i / 10 - spot.x, y0 + (y1 - y0) * i / 10 - spot.y});
    return spot;
}

// Left half one grey, right half another.
Image halves(float left, float right) {
    PixelBuffer b(Rect{0, 0, 200, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) b(x, y) = x < 100 ? float4{left, left, left, 1} : float4{right, right, right, 1};
    return Image::fromPixels(std::move(b));
}

TEST(HealStage, CloneCopiesTheSourceExactlyUnderAFullMask) {
    const Rect rect{0, 0, 200, 150};
    const PixelBuffer in = render(test::photo(rect), rect);
    // The source lies (0.7 - 0.3) × 200 = 80 whole pixels to the right, so no interpolation takes
    // place and the copy can be compared exactly.
    HealSpot spot = spotAt(0.3, 0.5, 0.05, 0.7, 0.5, HealSpot::Mode::Clone);
    spot.feather = 0;  // full strength out to 0.95 r = 9.5 pixels
    const PixelBuffer out = render(renderer().heal(Image::fromPixels(render(test::photo(rect), rect)), spot), rect);
    ASSERT_EQ(out.rect(), rect);
    int checked = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 45; x < 75; ++x) {
            // Distance from the pixel's centre to the spot's centre at (0.3 × 200, 0.5 × 150) =
            // (60, 75). The limit of 9.4 below keeps a little inside the 9.5 pixels of full
            // strength, where the mask begins to fall.
            const double d = std::hypot(x + 0.5 - 60, y + 0.5 - 75);
            if (d < 9.4) {
                ++checked;
                ASSERT_EQ(out.at(x, y), in.at(x + 80, y)) << x << ", " << y;
            }
        }
    // Guards against a loop that compares nothing; a disc of radius 9.4 covers about 277 pixels.
    EXPECT_GT(checked, 250);
    EXPECT_EQ(out.at(10, 10), in.at(10, 10)) << "outside the spot's area";
    EXPECT_EQ(out.at(140, 75), in.at(140, 75)) << "the source itself stays";
}

TEST(HealStage, HealMatchesTheColourOfTheSurroundings) {
    // Source surroundings twice as bright as the spot's: the patch comes over at about half.
    const Image image = halves(0.2f, 0.4f);
    const PixelBuffer out =
        render(renderer().heal(image, spotAt(0.25, 0.5, 0.05, 0.75, 0.5, HealSpot::Mode::Heal)), image.extent());
    // The spot at x = 50 sees surroundings of 0.2 and its source at x = 150 sees 0.4. With 0.004
    // added to both, the patch becomes 0.4 × 0.204 / 0.404, about 0.202, and not exactly 0.2.
    EXPECT_NEAR(out.at(50, 50).r, 0.4f * 0.204f / 0.404f, 2e-4f);
    EXPECT_EQ(out.at(50, 50).a, 1);
    EXPECT_EQ(out.at(150, 50), (float4{0.4f, 0.4f, 0.4f, 1})) << "the source is untouched";
}

TEST(HealStage, OpacityAndSpotsOutsideThePhoto) {
    const Image image = halves(0.2f, 0.6f);
    const Rect rect = image.extent();
    // Renders the clone at one opacity and reads the spot's centre, where the photo has 0.2 and
    // the source 0.6. Opacity 0.5 therefore gives 0.4, and values outside 0 to 1 must land exactly
    // on one of the two ends.
    const auto centre = [&](double opacity) {
        HealSpot spot = spotAt(0.25, 0.5, 0.05, 0.75, 0.5, HealSpot::Mode::Clone);
        spot.opacity = opacity;
        return render(renderer().heal(image, spot), rect).at(50, 50).r;
    };
    EXPECT_NEAR(centre(0.5), 0.4f, 1e-6f) << "half the change";
    EXPECT_EQ(centre(1.2), 0.6f) << "above 1: the full change";
    EXPECT_EQ(centre(-1), 0.2f) << "below 0: no change";

    // x = 3 is 600 pixels into a photo 200 wide. Node identity is stricter than equal pixels: the
    // stage must add nothing to the graph.
    const HealSpot outside = spotAt(3, 0.5, 0.05, 0.25, 0.5, HealSpot::Mode::Heal);
    EXPECT_EQ(renderer().heal(image, outside).node(), image.node()) << "a spot whose area misses the photo";
}

TEST(HealStage, AIWithoutTheModelHealsInstead) {
    // With a model present the AI mode would have its own result, and comparing it with a plain
    // heal would prove nothing, so the test stops here.
    ASSERT_FALSE(LaMa::shared().hasModel()) << "the test sandbox has no inpainting model";
    const Rect rect{0, 0, 300, 200};
    const Image image = Image::fromPixels(render(test::photo(rect), rect));
    const struct {
        HealSpot ai, heal;
        const char* why;
    } cases[] = {
        {spotAt(0.4, 0.5, 0.04, 0.6, 0.4, HealSpot::Mode::AI), spotAt(0.4, 0.5, 0.04, 0.6, 0.4, HealSpot::Mode::Heal),
         "a spot"},
        {brushed(0.3, 0.5, 0.5, 0.55, 0.02, 0.1, HealSpot::Mode::AI),
         brushed(0.3, 0.5, 0.5, 0.55, 0.02, 0.1, HealSpot::Mode::Heal), "a brushed area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The two spots differ in mode alone, and an empty text means that no pixel differs.
        EXPECT_EQ(
            firstDifference(render(renderer().heal(image, c.ai), rect), render(renderer().heal(image, c.heal), rect)),
            "");
    }
}

TEST(HealStage, WholeAndTiledRendersAgree) {
    const Rect rect{0, 0, 700, 520};
    const Image image = Image::fromPixels(render(test::photo(rect), rect));
    // Spots straddle the 256-pixel tile edges, with fractional shifts to their sources.
    HealSpot soft = brushed(0.2, 0.45, 0.55, 0.52, 0.02, -0.13, HealSpot::Mode::Heal);
    soft.feather = 0.8;
    // The first spot is centred where four tiles meet, at pixel (256, 256); the 1 - turns the row
    // counted from the bottom into a fraction from the top. The second has its centre at (511,
    // 260), next to the edges at 512 and 256. The last clones from its own place, a shift of zero.
    const HealSpot spots[] = {
        spotAt(256.0 / 700, 1 - 256.0 / 520, 0.04, 0.52, 0.31, HealSpot::Mode::Heal),
        spotAt(0.73, 0.5, 0.03, 0.61, 0.77, HealSpot::Mode::Clone),
        soft,
        brushed(0.6, 0.2, 0.62, 0.6, 0.015, 0.0, HealSpot::Mode::Clone),
    };
    Image healed = image;
    for (const HealSpot& spot : spots) {
        SCOPED_TRACE(testing::Message() << "spot at " << spot.x << ", " << spot.y);
        const Image one = renderer().heal(image, spot);
        EXPECT_EQ(firstDifference(render(one, rect), test::renderTiled(one, rect, 256)), "");
        // Each spot works on the result of those before it, so a source may read pixels already
        // healed. The crop makes each pass start from the photo's own rectangle.
        healed = renderer().heal(healed.cropped(rect), spot);
    }
    EXPECT_EQ(firstDifference(render(healed, rect), test::renderTiled(healed, rect, 256)), "") << "all spots in a row";
}

// A dim dot on a dark field: its difference to the blur is small, so the gain decides how bright
// it shows, while flat surroundings stay black.
TEST(SpotVisualisation, TheLevelRaisesTheGainOfFineDetail) {
    const EditRenderer renderer;
    // An odd side gives the dot a true middle pixel, (20, 20).
    constexpr int side = 41;
    auto picture = Bitmap::allocate(side, side, PixelFormat::RGBA8, ColorSpace::sRGB);
    ASSERT_TRUE(picture);
    for (int y = 0; y < side; ++y) {
        // Rows are reached through rowBytes, which need not equal 4 × side.
        std::uint8_t* row = picture->bytes.get() + std::size_t(y) * picture->rowBytes;
        for (int x = 0; x < side; ++x) {
            const std::uint8_t v = x == side / 2 && y == side / 2 ? 80 : 64;
            row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
            row[4 * x + 3] = 255;
        }
    }
    const auto centre = [&](double level) {
        const auto spots = renderer.visualizeSpots(*picture, level);
        EXPECT_TRUE(spots && spots->width == side && spots->height == side && spots->format == PixelFormat::RGBA8);
        // A lambda that returns a value cannot use ASSERT, so a missing picture is reported above
        // and yields -1, which no byte can match.
        if (!spots) return std::array<int, 3>{-1, -1, -1};
        EXPECT_EQ(spots->row(0)[0], 0) << "flat corner";
        EXPECT_EQ(spots->row(0)[3], 255) << "opaque";
        const std::uint8_t* dot = spots->row(side / 2) + 4 * (side / 2);
        return std::array<int, 3>{dot[0], dot[1], dot[3]};
    };
    const auto low = centre(0), middle = centre(0.5), high = centre(1);
    EXPECT_GT(low[0], 0);
    EXPECT_LT(low[0], middle[0]);
    EXPECT_LT(middle[0], high[0]);
    // At full level the gain lifts a dot only 16 codes above its field all the way to white.
    EXPECT_EQ(high[0], 255);
    EXPECT_EQ(high[1], high[0]) << "grey";
    EXPECT_EQ(high[2], 255);
    // Levels are clamped to 0…1, and NaN must be caught apart from that, since it compares false
    // with both ends.
    EXPECT_EQ(centre(std::nan("")), low) << "a level that is no number counts as 0";
    EXPECT_EQ(centre(-3), low);
    EXPECT_EQ(centre(7), high);
    EXPECT_FALSE(renderer.visualizeSpots(Bitmap{}, 1));
}

}  // namespace
}  // namespace velmora
