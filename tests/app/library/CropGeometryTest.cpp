/*
 * Checks crop geometry against hand-worked numbers: the frame a ratio gives, a new ratio on a crop
 * already drawn, the drag of a corner and the storing of the result. aspectFrame and CropSettings
 * hold fractions of the photo, while resize, clamp and committed take rectangles in the units of
 * their bounds, here 600 by 400. A ratio of -1 asks for the photo's own ratio, and an empty
 * optional for a free frame.
 */
#include "library/CropGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::crop {
namespace {

void expectRect(const RectD& actual, const RectD& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(CropGeometry, AspectChoicesOnASixByFourPhoto) {
    const struct {
        double ratio;
        RectD frame;
    } cases[] = {
        {1.0, {1.0 / 6, 0, 2.0 / 3, 1}},
        {9.0 / 16, {(1 - 0.375) / 2, 0, 0.375, 1}},
        {16.0 / 9, {0, 0.078125, 1, 0.84375}},
        {-1, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        expectRect(aspectFrame(c.ratio, 6000, 4000), c.frame);
    }
    // A photo without a size counts as 3:2.
    expectRect(aspectFrame(-1, 0, 4000), {0, 0, 1, 1});
    expectRect(aspectFrame(1, 0, 0), {1.0 / 6, 0, 2.0 / 3, 1});
}

TEST(CropGeometry, FreeKeepsTheFrameAndARatioReplacesIt) {
    CropSettings drawn;
    drawn.x = 0.1;
    drawn.width = 0.5;
    drawn.angle = 3;
    drawn.quarterTurns = 1;
    drawn.aspect = 1.0;
    const CropSettings free = withAspect(drawn, std::nullopt, 6000, 4000);
    EXPECT_FALSE(free.aspect.has_value());
    EXPECT_DOUBLE_EQ(free.x, 0.1);
    EXPECT_DOUBLE_EQ(free.width, 0.5);

    // The drawn frame gives way to the full photo, but angle and turns stay. The quarter turn does
    // not swap the sides here, or the stored ratio would be 4000 / 6000.
    const CropSettings own = withAspect(drawn, -1.0, 6000, 4000);
    EXPECT_DOUBLE_EQ(*own.aspect, 1.5) << "the photo's own ratio is stored resolved";
    EXPECT_DOUBLE_EQ(own.width, 1);
    EXPECT_DOUBLE_EQ(own.angle, 3);
    EXPECT_EQ(own.quarterTurns, 1);

    // On a 3:2 photo "Gốc" and "3:2" both match a stored 1.5.
    EXPECT_TRUE(aspectSelected(-1.0, own.aspect, 6000, 4000));
    EXPECT_TRUE(aspectSelected(1.5, own.aspect, 6000, 4000));
    EXPECT_FALSE(aspectSelected(std::nullopt, own.aspect, 6000, 4000));
    EXPECT_TRUE(aspectSelected(std::nullopt, std::nullopt, 6000, 4000));
}

TEST(CropGeometry, ResizeAndClampTable) {
    const FrameBounds bounds{600, 400};
    const RectD base{100, 100, 200, 100};
    // Corner 0 is top left, 1 top right, 2 bottom left, 3 bottom right. Corner 1 dragged by -250
    // takes the right edge from 300 to 50, and the minimum width of 20 pushes the left edge to 30.
    // At ratio 1.5 a width of 500 would need a height of 333.3, but 300 remain below y = 100, so
    // the frame ends at 450 by 300.
    const struct {
        const char* name;
        RectD rect;
        int corner;
        PointD by;
        std::optional<double> aspect;
        RectD expected;
    } cases[] = {
        {"free corner 3", base, 3, {50, 20}, std::nullopt, {100, 100, 250, 120}},
        {"aspect 2 corner 3", base, 3, {50, 0}, 2.0, {100, 100, 250, 125}},
        {"aspect 1.5 fits the bottom", {100, 100, 300, 200}, 3, {200, 0}, 1.5, {100, 100, 450, 300}},
        {"corner 1 pushes the left edge", base, 1, {-250, 0}, std::nullopt, {30, 100, 20, 100}},
        {"corner 0 stops before the right edge", base, 0, {250, 0}, std::nullopt, {280, 100, 20, 100}},
        {"corner 2 by -150 pushes the top edge", base, 2, {0, -150}, std::nullopt, {100, 30, 200, 20}},
        {"corner 0 beyond the top", base, 0, {0, -300}, std::nullopt, {100, 0, 200, 200}},
        {"aspect 16:9 at the minimum width", base, 3, {-300, 0}, 16.0 / 9, {0, 100, 20, 11.25}},
        {"zero aspect resizes freely", base, 3, {50, 20}, 0.0, {100, 100, 250, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(resize(c.rect, c.corner, c.by, bounds, c.aspect), c.expected);
    }
    // Position gives way before size: x = -400 moves to 0 and y = 1000 to 400 - 100 = 300. A size
    // beyond the bounds is cut to them.
    expectRect(clamp({100 - 500, 100 + 900, 200, 100}, bounds), {0, 300, 200, 100});
    expectRect(clamp({-10, -10, 900, 900}, bounds), {0, 0, 600, 400});
}

TEST(CropGeometry, CommitStoresFractionsAndRefusesEmptyBounds) {
    CropSettings crop;
    crop.aspect = 2.0;
    crop.angle = 4;
    // Each value is divided by its side of the bounds, as in 150 / 600 = 0.25, so a zero side has
    // no answer.
    const auto stored = committed(crop, {150, 100, 300, 200}, {600, 400});
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->x, 0.25);
    EXPECT_DOUBLE_EQ(stored->y, 0.25);
    EXPECT_DOUBLE_EQ(stored->width, 0.5);
    EXPECT_DOUBLE_EQ(stored->height, 0.5);
    EXPECT_DOUBLE_EQ(*stored->aspect, 2.0);
    EXPECT_DOUBLE_EQ(stored->angle, 4);
    EXPECT_FALSE(committed(crop, {0, 0, 10, 10}, {0, 400}));
    EXPECT_FALSE(committed(crop, {0, 0, NAN, 10}, {600, 400}));
}

}  // namespace
}  // namespace velmora::crop
