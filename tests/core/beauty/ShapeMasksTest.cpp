#include "BeautyTesting.h"
#include "beauty/BeautyOperations.h"
#include "beauty/BrowBlushMasks.h"
#include "beauty/EyeMakeup.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

const Rect kExtent{0, 0, 400, 400};

// A face 200 pixels wide with eyes at (150, 200) and (250, 200), eye contours 60 wide and 20
// high, and brows 30 pixels above them. Points are normalised to the 400-pixel extent.
PhotoAnalysis::Face face() {
    PhotoAnalysis::Face f;
    f.bounds = {0.25, 0.25, 0.5, 0.5};
    f.leftEye = PointD{150 / 400.0, 0.5};
    f.rightEye = PointD{250 / 400.0, 0.5};
    f.eyeWidth = 60 / 400.0;
    const auto contour = [](double cx) {
        std::vector<PointD> pts;
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265 / 4;
            pts.push_back({(cx + 30 * std::cos(a)) / 400, (200 + 10 * std::sin(a)) / 400});
        }
        return pts;
    };
    f.leftEyePts = contour(150);
    f.rightEyePts = contour(250);
    const auto brow = [](double cx) {
        return std::vector<PointD>{
            {(cx - 35) / 400, 228 / 400.0}, {cx / 400, 236 / 400.0}, {(cx + 35) / 400, 230 / 400.0}};
    };
    f.leftBrowPts = brow(150);
    f.rightBrowPts = brow(250);
    f.mouth = PointD{0.5, 0.3};
    return f;
}

float at(const Image& m, double x, double y) { return test::pixelAt(m, int(x), int(y)).r; }

// The union of shapes by maximum, every shape over the whole extent, as the unions were made.
Image unionEverywhere(const std::vector<Image>& shapes, const Rect& extent) {
    Image all = shapes.front();
    for (std::size_t i = 1; i < shapes.size(); ++i) all = beauty::maximum(shapes[i], all, extent);
    return all;
}

// The first pixel whose colour (not its alpha: the masks are read by their red) differs in a bit.
std::string firstColourDifference(const PixelBuffer& a, const PixelBuffer& b) {
    for (int y = int(a.rect().y); y < int(a.rect().maxY()); ++y)
        for (int x = int(a.rect().x); x < int(a.rect().maxX()); ++x)
            if (std::memcmp(&a.view().row(y)[x], &b.view().row(y)[x], 3 * sizeof(float)) != 0)
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

TEST(ShapeUnions, ShapesUnitedRoundEachGiveTheUnionEverywhereAndAFarTileRendersNoneOfThem) {
    const Rect extent{0, 0, 640, 480};
    // A row of small discs, as a group's irises are, one across the frame's edge; and ellipses
    // wider than high and higher than wide, as the face and lens ellipses are.
    std::vector<beauty::Disc> points;
    for (int i = 0; i < 12; ++i) points.push_back({{20.3 + 37.7 * i, 60.6 + 3.1 * i}, 4.2 + i % 3});
    points.push_back({{-2.5, 300.25}, 9});
    for (const double aspect : {1.0, 2.0}) {
        SCOPED_TRACE(aspect);
        std::vector<Image> each;
        for (const beauty::Disc& d : points) each.push_back(*beauty::discs({d}, extent, 0.35, aspect));
        const Image united = *beauty::discs(points, extent, 0.35, aspect);
        EXPECT_EQ(firstColourDifference(render(united, extent), render(unionEverywhere(each, extent), extent)), "");
        // Far from every disc: the union everywhere renders each disc's gradient there.
        const Rect far{300, 380, 64, 64};
        const auto renders = [&](const Image& image) {
            const std::uint64_t before = renderedNodeCount();
            (void)render(image, far);
            return renderedNodeCount() - before;
        };
        EXPECT_LT(renders(united), renders(unionEverywhere(each, extent)) / 4);
    }
    const struct {
        PointD centre;
        double rx, ry;
    } ellipses[] = {{{100.5, 100.25}, 40, 18}, {{300.75, 220.5}, 15, 45}, {{630, 470}, 30, 30}};
    std::vector<Image> each;
    Image united = beauty::black(extent);
    each.push_back(united);
    for (const auto& e : ellipses) {
        const Image one = beauty::ellipse(e.centre, e.rx, e.ry, 0.6, extent).compositedOver(beauty::black(extent));
        each.push_back(one);
        united = beauty::maximumWithin(one, united, beauty::ellipseReach(e.centre, e.rx, e.ry, extent), extent);
    }
    EXPECT_EQ(firstColourDifference(render(united, extent), render(unionEverywhere(each, extent), extent)), "");
}

TEST(BrowShapeMask, DrawsAPlacedBrowAndSkipsMisplacedOnes) {
    PhotoAnalysis a;
    a.faces.push_back(face());
    const auto brows = beauty::browShapeMask(a, kExtent, 2);
    ASSERT_TRUE(brows);
    EXPECT_GT(at(*brows, 150, 235), 0.5f);
    EXPECT_EQ(at(*brows, 150, 300), 0);
    EXPECT_EQ(at(*brows, 200, 100), 0);

    PhotoAnalysis close;
    PhotoAnalysis::Face f = face();
    for (auto* brow : {&f.leftBrowPts, &f.rightBrowPts})
        for (PointD& p : *brow) p.y = 205 / 400.0;  // 5 pixels above the eye: too close
    close.faces.push_back(f);
    EXPECT_FALSE(beauty::browShapeMask(close, kExtent, 1));

    PhotoAnalysis twoPoints;
    f = face();
    f.leftBrowPts.resize(2);
    f.rightBrowPts.resize(2);
    twoPoints.faces.push_back(f);
    EXPECT_FALSE(beauty::browShapeMask(twoPoints, kExtent, 1));
}

TEST(BlushStyleMask, StylesPlaceTheirShapesAndOneEyedFacesAddNothing) {
    PhotoAnalysis a;
    a.faces.push_back(face());
    const double ew = 60;
    const auto one = beauty::blushStyleMask(a, kExtent, 1);
    ASSERT_TRUE(one);
    EXPECT_FLOAT_EQ(at(*one, 150 - 0.15 * ew, 200 - 0.95 * ew), 1);  // the left eye's shape, away from the nose
    EXPECT_FLOAT_EQ(at(*one, 250 + 0.15 * ew, 200 - 0.95 * ew), 1);
    const auto three = beauty::blushStyleMask(a, kExtent, 3);
    EXPECT_FLOAT_EQ(at(*three, 200, 200 - 0.65 * ew), 1);  // across the nose
    EXPECT_EQ(at(*one, 200, 200 - 0.65 * ew), 0);
    // Style 0 and 4 share the last row.
    EXPECT_EQ(test::firstDifference(render(*beauty::blushStyleMask(a, kExtent, 0), kExtent),
                                    render(*beauty::blushStyleMask(a, kExtent, 4), kExtent)),
              "");

    PhotoAnalysis oneEye;
    PhotoAnalysis::Face f = face();
    f.rightEye.reset();
    oneEye.faces.push_back(f);
    EXPECT_FALSE(beauty::blushStyleMask(oneEye, kExtent, 1));
}

TEST(EyeMakeupMask, LinersAreMirrorImagesAndShortContoursDrawNothing) {
    const std::vector<PhotoAnalysis::Face> faces{face()};
    const auto liner = beauty::eyeMakeupMask(faces, kExtent, false, 2);
    ASSERT_TRUE(liner);
    const PixelBuffer px = render(*liner, kExtent);
    // The eyes are mirror images about x = 200, so their liners are too.
    double left = 0, right = 0, difference = 0;
    for (int y = 180; y < 240; ++y)
        for (int x = 100; x < 200; ++x) {
            const float a = px.view().row(y)[x].r, b = px.view().row(y)[399 - x].r;
            left += a, right += b, difference += std::abs(a - b);
        }
    EXPECT_GT(left, 20);
    EXPECT_LT(difference, 0.1 * left);
    // The wing runs outwards beyond the outer corner (x 120) and ends a little above the corner.
    float wing = 0;
    for (int y = 198; y <= 204; ++y)
        for (int x = 100; x < 116; ++x) wing += px.view().row(y)[x].r;
    EXPECT_GT(wing, 5);
    EXPECT_EQ(px.view().row(190)[105].r, 0);

    const auto lashes = beauty::eyeMakeupMask(faces, kExtent, true, 0);
    ASSERT_TRUE(lashes);
    EXPECT_NE(test::firstDifference(render(*lashes, kExtent), px), "");
    // Liner styles beyond the table draw its ends.
    EXPECT_EQ(test::firstDifference(render(*beauty::eyeMakeupMask(faces, kExtent, false, 7), kExtent), px), "");

    PhotoAnalysis::Face f = face();
    f.leftEyePts.resize(3);
    f.rightEyePts.resize(3);
    EXPECT_FALSE(beauty::eyeMakeupMask({f}, kExtent, false, 0));
}

TEST(StrokeMask, OnePointIsNothingTwoAreACapsule) {
    EXPECT_FALSE(beauty::strokeMask({{10, 10}}, 4, kExtent));
    const auto m = beauty::strokeMask({{100, 100}, {140, 100}}, 10, kExtent);
    ASSERT_TRUE(m);
    EXPECT_EQ(at(*m, 120, 100), 1);
    EXPECT_EQ(at(*m, 120, 110), 0);
    EXPECT_EQ(at(*m, 97, 100), 1);  // the round cap reaches beyond the end point
    EXPECT_EQ(at(*m, 300, 300), 0);
}

}  // namespace
}  // namespace velmora
