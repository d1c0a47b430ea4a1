/*
 * Checks cropping, turning, flipping, straightening and perspective by running small synthetic
 * pictures through EditRenderer. Several tests render a four-colour picture after applying
 * CropSettings and compare its corners, so a wrong turn, flip or offset shows as a swapped colour.
 * Where pixels can't tell how a result came about, the node graph is searched by name for a step
 * that should or should not be there. The working space is y-up, so row 0 is the bottom of the
 * picture.
 */
#include "render/EditRenderer.h"

#include "LoadingFixtures.h"
#include "PixelTesting.h"
#include "image/Node.h"
#include "image/Render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

using test::Float4Near;

constexpr float4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Flat quadrants (top-left red, top-right green, bottom-left blue, bottom-right white) in the
// y-up working space.
Image quadrants(int width, int height) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer halves: a 40 by 30 picture changes colour at x = 20 and y = 15, and an odd
            // size gives the spare column or row to the right or top.
            const bool right = x >= width / 2, top = y >= height / 2;
            pixels(x, y) = top ? (right ? kGreen : kRed) : (right ? kWhite : kBlue);
        }
    return Image::fromPixels(std::move(pixels));
}

// Corner colours as seen: top-left, top-right, bottom-left, bottom-right.
std::array<float4, 4> corners(const Image& image) {
    const Rect e = image.extent();
    const PixelBuffer p = render(image, e);
    // The last pixel lies one inside the far edge: an extent from 0 to 40 has columns 0 to 39.
    // Starting from the extent's own origin makes this work on translated images too. y1 is the
    // top row, so it is read first.
    const int x0 = int(e.x), y0 = int(e.y), x1 = int(e.maxX()) - 1, y1 = int(e.maxY()) - 1;
    return {p.at(x0, y1), p.at(x1, y1), p.at(x0, y0), p.at(x1, y0)};
}

// The first node of the graph with this name, searching inputs depth first.
const Node* findNode(const Image& image, const std::string& name) {
    if (!image.node()) return nullptr;
    if (image.node()->name() == name) return image.node();
    for (const Image& input : image.node()->inputs())
        if (const Node* found = findNode(input, name)) return found;
    return nullptr;
}

TEST(EditRendererCrop, IdentitySettingsReturnTheVerySameImage) {
    const EditRenderer renderer;
    const Image image = quadrants(40, 30);
    // Each value is just off its default, by too little to count as an edit. Comparing node
    // pointers instead of pixels shows that no step was added to the graph.
    CropSettings nearlyNothing;
    nearlyNothing.angle = 0.005;
    nearlyNothing.x = 0.0004;
    nearlyNothing.scale = 100.04;
    for (const CropSettings& s : {CropSettings{}, nearlyNothing})
        EXPECT_EQ(renderer.crop(image, s).node(), image.node());

    // Four quarter turns are not the identity, yet turn nothing and still start at the origin.
    const Image moved = image.translated(5, 7);
    CropSettings fourTurns;
    fourTurns.quarterTurns = 4;
    const Image result = renderer.crop(moved, fourTurns);
    EXPECT_EQ(result.extent(), (Rect{0, 0, 40, 30}));
    const auto got = corners(result);
    const std::array<float4, 4> want{kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << i;
}

TEST(EditRendererCrop, TurnedMovesEveryCornerAndStartsAtTheOrigin) {
    const Image image = quadrants(40, 30).translated(3, 4);
    // One turn is a quarter clockwise, which takes red from the top left to the top right. The
    // count wraps, so -1 matches 3 and 5 matches 1.
    const std::pair<std::int64_t, std::array<float4, 4>> cases[] = {
        {1, {kBlue, kRed, kWhite, kGreen}},  {2, {kWhite, kBlue, kGreen, kRed}}, {3, {kGreen, kWhite, kRed, kBlue}},
        {-1, {kGreen, kWhite, kRed, kBlue}}, {5, {kBlue, kRed, kWhite, kGreen}},
    };
    for (const auto& [turns, want] : cases) {
        SCOPED_TRACE(turns);
        const Image turned = EditRenderer::turned(image, turns);
        // In C++ -1 % 2 is -1, so a test for == 1 would miss negative odd turns.
        const bool sideways = (turns % 2) != 0;
        EXPECT_EQ(turned.extent(), (Rect{0, 0, sideways ? 30.0 : 40.0, sideways ? 40.0 : 30.0}));
        const auto got = corners(turned);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << i;  // whole-pixel turns copy exactly
    }
    // Zero turns hand back the input node itself, so the origin stays at 3, 4 instead of moving to
    // zero.
    EXPECT_EQ(EditRenderer::turned(image, 0).node(), image.node());
}

TEST(EditRendererCrop, RectangleIsMeasuredFromTheTopAndMadeWhole) {
    const EditRenderer renderer;
    const Image image = quadrants(1000, 600);
    CropSettings topLeft;
    topLeft.width = 0.5;
    topLeft.height = 0.5;
    // The kept part is rows 300 to 599 in y-up coordinates, all of it red. Measured from the
    // bottom, the same settings would give blue.
    Image cropped = renderer.crop(image, topLeft);
    EXPECT_EQ(cropped.extent(), (Rect{0, 0, 500, 300}));
    for (const float4& c : corners(cropped)) EXPECT_EQ(c, kRed);

    CropSettings sliver;
    sliver.x = 0.3;
    sliver.width = 0.0001;  // 0.1 pixel, made whole before the size test
    EXPECT_EQ(renderer.crop(image, sliver).extent(), (Rect{0, 0, 1, 600}));

    CropSettings outside;
    // An x of 2 puts the left edge at 2000 of 1000 pixels, so the rectangle misses the picture and
    // the whole frame comes back.
    outside.x = 2;
    outside.width = 0.5;
    EXPECT_EQ(renderer.crop(image, outside).extent(), (Rect{0, 0, 1000, 600})) << "skipped, nothing lost";
}

TEST(EditRendererCrop, FlipsMirrorExactly) {
    const EditRenderer renderer;
    CropSettings s;
    s.flipH = true;
    const auto got = corners(renderer.crop(quadrants(40, 30), s));
    const std::array<float4, 4> want{kGreen, kRed, kWhite, kBlue};
    for (int i = 0; i < 4; ++i) EXPECT_THAT(got[i], Float4Near(want[i], 1e-6f)) << i;
}

TEST(EditRendererCrop, StraighteningWithConstrainZoomsToFill) {
    const EditRenderer renderer;
    CropSettings s;
    s.angle = 10;
    const Image image = Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped({0, 0, 4000, 3000});
    const Image result = renderer.crop(image, s);
    EXPECT_EQ(result.extent(), (Rect{0, 0, 4000, 3000}));
    EXPECT_FALSE(findNode(result, "CIPerspectiveTransform"));
    const Node* affine = findNode(result, "affineTransform");
    ASSERT_TRUE(affine);
    // m[0] and m[1] say where the x axis goes: their length is the zoom and their direction the
    // rotation. In y-up space a clockwise turn has a negative angle.
    const auto m = std::get<std::vector<double>>(*affine->param("transform"));
    const double t = 10 * std::numbers::pi / 180;
    // The turned frame's bounding box must fit the picture along both sides, so the larger ratio
    // wins: 4460 / 4000 is 1.115 and 3649 / 3000 is 1.2163.
    const double fill =
        std::max((4000 * std::cos(t) + 3000 * std::sin(t)) / 4000, (4000 * std::sin(t) + 3000 * std::cos(t)) / 3000);
    EXPECT_NEAR(fill, 1.2163, 1e-4);
    EXPECT_NEAR(std::hypot(m[0], m[1]), fill, 1e-9);
    EXPECT_NEAR(std::atan2(m[1], m[0]), -t, 1e-9) << "positive angles turn the picture clockwise";
    // The frame stays filled: no clear corner.
    EXPECT_EQ(render(result, {0, 0, 1, 1}).at(0, 0).a, 1.0f);
}

TEST(EditRendererCrop, StraighteningWithoutConstrainLeavesWhiteCorners) {
    const EditRenderer renderer;
    CropSettings s;
    s.angle = 10;
    s.constrain = false;
    const Image result = renderer.crop(quadrants(400, 300), s);
    EXPECT_TRUE(findNode(result, "CIPerspectiveTransform"));
    EXPECT_EQ(result.extent(), (Rect{0, 0, 400, 300}));
    const PixelBuffer pixels = render(result, result.extent());
    // In the picture these two corners are blue and green, so white here can only be the fill. The
    // bottom right would prove nothing, since its quadrant is white anyway.
    EXPECT_THAT(pixels.at(0, 0), Float4Near(kWhite, 1e-6f));
    EXPECT_THAT(pixels.at(399, 299), Float4Near(kWhite, 1e-6f));
    EXPECT_THAT(pixels.at(100, 225), Float4Near(kRed, 1e-6f)) << "the picture itself is still there";
}

TEST(EditRendererCrop, TransformCornersFollowTheGeometry) {
    // Nothing set: the centred frame itself, bottom-left first, anticlockwise.
    const auto plain = EditRenderer::transformCorners(CropSettings{}, 40, 30);
    const std::array<PointD, 4> frame{PointD{-20, -15}, {20, -15}, {20, 15}, {-20, 15}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(plain[i].x, frame[i].x, 1e-12);
        EXPECT_NEAR(plain[i].y, frame[i].y, 1e-12);
    }

    // Scale 0 counts as 10 %.
    CropSettings zero, ten;
    zero.constrain = ten.constrain = false;
    zero.scale = 0;
    ten.scale = 10;
    const auto a = EditRenderer::transformCorners(zero, 40, 30), b = EditRenderer::transformCorners(ten, 40, 30);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], b[i]);
    EXPECT_NEAR(a[2].x, 2, 1e-12);

    // Full vertical tilt with constrain: enlarged until the frame is covered, then 0.2 % more.
    CropSettings tilt;
    tilt.vertical = 100;
    const auto tilted = EditRenderer::transformCorners(tilt, 500, 500);
    const std::vector<PointD> quad(tilted.begin(), tilted.end());
    const std::vector<PointD> square{PointD{-250, -250}, {250, -250}, {250, 250}, {-250, 250}};
    // The factor scales the quadrilateral before the test. Undoing the extra 0.2 % still covers
    // the square, but shrinking by another 0.1 % does not, which pins the enlargement between two
    // close bounds.
    EXPECT_TRUE(quadrilateralCovers(quad, square, 1 / 1.002, 500, 500));
    EXPECT_FALSE(quadrilateralCovers(quad, square, 0.999 / 1.002, 500, 500));
    tilt.constrain = false;
    const auto loose = EditRenderer::transformCorners(tilt, 500, 500);
    EXPECT_FALSE(quadrilateralCovers({loose.begin(), loose.end()}, square, 1, 500, 500));
}

TEST(EditRendererCrop, PerspectiveWithConstrainLeavesNoWhite) {
    const EditRenderer renderer;
    CropSettings s;
    s.vertical = 60;
    s.horizontal = -30;
    const float4 grey{0.5f, 0.5f, 0.5f, 1};
    const Image result = renderer.crop(Image::constant(grey).cropped({0, 0, 300, 200}), s);
    // Without a perspective step the grey corners below would pass without testing anything.
    ASSERT_TRUE(findNode(result, "CIPerspectiveTransform"));
    const PixelBuffer pixels = render(result, result.extent());
    for (const auto& [x, y] : {std::pair{0, 0}, {299, 0}, {0, 199}, {299, 199}})
        EXPECT_THAT(pixels.at(x, y), Float4Near(grey, 1e-6f)) << x << "," << y;
}

}  // namespace
}  // namespace velmora
