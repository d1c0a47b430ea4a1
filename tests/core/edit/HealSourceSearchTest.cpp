#include "edit/HealSourceSearch.h"
#include "edit/HealSpot.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace velmora {
namespace {

using Point = LiquifyStroke::Point;

RgbImage picture(int width, int height, const std::function<std::uint8_t(int x, int y)>& value) {
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.row(y) + 3 * x;
            p[0] = p[1] = p[2] = value(x, y);
        }
    return image;
}

RgbImage uniform(int width, int height) {
    return picture(width, height, [](int, int) { return std::uint8_t(128); });
}

void expectPoint(const Point& got, double x, double y) {
    EXPECT_NEAR(got.x, x, 1e-12);
    EXPECT_NEAR(got.y, y, 1e-12);
}

TEST(HealSourceSearch, SampledPathIndices) {
    const struct {
        std::size_t count;
        std::vector<std::size_t> want;
        const char* why;
    } cases[] = {
        {1, {0}, "a single point"},
        {23,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
         "short paths keep every point"},
        {24, {0, 4, 8, 12, 16, 20}, "from 24 points the stride is count / 6"},
        {30, {0, 5, 10, 15, 20, 25}, "30 points: every fifth"},
        {29, {0, 4, 8, 12, 16, 20, 24, 28}, "the stride rounds down, so up to 8 points"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(healsource::sampledPathIndices(c.count), c.want);
    }
}

TEST(HealSourceSearch, UniformPhotoTakesTheFirstCandidate) {
    const RgbImage grey = uniform(400, 300);
    // Every candidate costs 0.004 f: the nearest ring's first direction (straight right) wins.
    expectPoint(HealSpot::autoSource(grey, 0.5, 0.5, 0.02), 0.5 + 1.8 * 0.02, 0.5);

    // 0.01 from the right edge: everything to the right is skipped, and the first candidate left
    // in the order is straight down (θ = π/2), offset by the same pixels vertically.
    const Point edge = HealSpot::autoSource(grey, 0.99, 0.5, 0.02);
    expectPoint(edge, 0.99 + std::cos(std::numbers::pi / 2) * 1.8 * 0.02, 0.5 + 1.8 * 0.02 * 400 / 300);
    EXPECT_LT(edge.x, 1);
}

TEST(HealSourceSearch, CircularSpotMatchesSurroundingsAndAvoidsTexture) {
    // Dark on the left, bright on the right: a spot in the dark half near the edge must not
    // copy from the bright half, although the first candidate lies there.
    const RgbImage halves = picture(400, 300, [](int x, int) { return std::uint8_t(x < 200 ? 30 : 220); });
    const Point nearEdge = HealSpot::autoSource(halves, 0.47, 0.5, 0.02);
    EXPECT_LT(nearEdge.x * 400 + 1.4 * 0.02 * 400, 200) << "the candidate's ring stays in the dark half";

    // Grey everywhere but a checkerboard from x = 220 on: the first candidates, to the right,
    // reach into the texture and lose to the first one whose ring and patch stay quiet.
    const RgbImage textured = picture(400, 300, [](int x, int y) {
        if (x < 220) return std::uint8_t(128);
        return std::uint8_t(((x / 2 + y / 2) % 2) ? 28 : 228);
    });
    const Point quiet = HealSpot::autoSource(textured, 0.5, 0.42, 0.02);
    EXPECT_GT(quiet.x, 0.5) << "still the nearest quiet direction";
    EXPECT_LT(quiet.x * 400 + 1.4 * 0.02 * 400, 220) << "its ring and patch stay off the texture";
}

TEST(HealSourceSearch, Fallbacks) {
    const RgbImage grey = uniform(200, 100);
    const struct {
        Point got;
        Point want;
        const char* why;
    } cases[] = {
        {HealSpot::autoSource(grey, 3, 0.5, 0.02), {1, 0.5}, "a spot far outside the photo: no crop; x capped at 1"},
        {HealSpot::autoSource(uniform(4, 4), 0.5, 0.5, 0.1), {0.72, 0.5}, "a photo a few pixels in size"},
        {HealSpot::autoSource(RgbImage(), 0.2, 0.3, 0.05), {0.31, 0.3}, "no picture"},
        {HealSpot::autoSource(grey, -0.06, 0.5, 0.05),
         {0.05, 0.5},
         "only 3 samples of the target ring lie in the photo"},
        {HealSpot::autoSource(grey, {{-0.05, 0.5}, {-0.06, 0.5}}, 0.01, -0.055, 0.5),
         {-0.025, 0.5},
         "no sampled point of the path has a readable ring"},
        {HealSpot::autoSource(grey, {{5, 5}, {5.1, 5}}, 0.01, 5.05, 5), {1, 5}, "a path far outside the photo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        expectPoint(c.got, c.want.x, c.want.y);
    }
}

TEST(HealSourceSearch, BrushedPathLooksAcrossTheStroke) {
    const RgbImage grey = uniform(400, 300);
    const double radius = 0.01, rpx = radius * 400;
    // A single point accepts every direction: the first candidate, straight right.
    expectPoint(HealSpot::autoSource(grey, {{0.5, 0.5}}, radius, 0.5, 0.5), 0.5 + 2.6 * rpx / 400, 0.5);

    // A horizontal stroke longer than 2 rpx: along-stroke directions are never considered, so the
    // first candidate is straight down at the nearest distance.
    std::vector<Point> stroke;
    for (int i = 0; i <= 10; ++i) stroke.push_back({0.4 + 0.02 * i, 0.5});
    expectPoint(HealSpot::autoSource(grey, stroke, radius, 0.5, 0.5),
                0.5 + std::cos(std::numbers::pi / 2) * 2.6 * rpx / 400, 0.5 + 2.6 * rpx / 300);
}

TEST(HealSourceSearch, BrushedPathMatchesSurroundings) {
    // A dark band across a bright photo; the stroke runs 5 pixels above the band's lower edge.
    // Below it the surroundings turn bright; above, the band goes on: the source is above.
    const RgbImage band = picture(400, 300, [](int, int y) { return std::uint8_t(y >= 120 && y < 160 ? 40 : 220); });
    const double y = 155.0 / 300;
    std::vector<Point> stroke;
    for (int i = 0; i <= 10; ++i) stroke.push_back({0.4 + 0.02 * i, y});
    const Point source = HealSpot::autoSource(band, stroke, 0.005, 0.5, y);
    EXPECT_LT(source.y, y);
    EXPECT_GT(source.y * 300, 120) << "still inside the band";
}

}  // namespace
}  // namespace velmora
