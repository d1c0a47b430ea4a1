/*
 * Checks the grid of offsets that warps a photo, where each node says how far away the content
 * shown there is read from. Strokes are cut into dabs and applied in order, each working on what
 * the earlier ones left, and zoom, slim and stretch areas go into the same grid. Expected values
 * are worked out from the falloff formulas or by applying dabs one at a time. Many tests use
 * aspect 1, where both sides have equally many nodes and a radius measures the same in both
 * directions.
 */
#include "edit/LiquifyField.h"
#include "edit/ManualRetouch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using Mode = LiquifyStroke::Mode;

LiquifyStroke stroke(Mode mode, double radius, std::vector<LiquifyStroke::Point> points, double pressure = 1,
                     double density = 0.5) {
    LiquifyStroke s;
    s.mode = mode;
    s.radius = radius;
    s.pressure = pressure;
    s.density = density;
    s.points = std::move(points);
    return s;
}

// Nodes lie row by row with x and y side by side: on a 320-wide grid, node (160, 160) starts at 2
// · (160 · 320 + 160) = 102,720.
std::pair<float, float> node(const LiquifyField& field, int i, int j) {
    const std::size_t at = 2 * (std::size_t(j) * field.gw() + i);
    return {field.d()[at], field.d()[at + 1]};
}

TEST(LiquifyField, GridSizeFollowsTheAspectAndTheFinestBrush) {
    // The longer side has 320 nodes and the shorter follows the aspect, but with at least 8: 320 /
    // 1.5 gives 213, while 320 / 100 = 3.2 is raised to 8.
    const struct {
        double aspect;
        int gw, gh;
    } sizes[] = {{1.5, 320, 213}, {0.5, 160, 320}, {100, 320, 8}, {0.001, 8, 320}};
    for (const auto& s : sizes) {
        // A layer without strokes, so no fine brush raises the node count.
        const ManualRetouch layer{.zoom = {ZoomArea{.amount = 0.5}}};
        const auto field = LiquifyField::with(layer, s.aspect);
        EXPECT_EQ(field.gw(), s.gw) << s.aspect;
        EXPECT_EQ(field.gh(), s.gh) << s.aspect;
        EXPECT_EQ(field.d().size(), std::size_t(s.gw) * s.gh * 2);
    }
    EXPECT_EQ(LiquifyField::gridSide({}), 320);
    // The counts fit 2.2 / radius for the smallest brush, held between 320 and 2048. Radius 0.005
    // gives 440; 0.01 gives 220, which is lifted to 320 whatever the larger brush beside it.
    EXPECT_EQ(LiquifyField::gridSide({stroke(Mode::Push, 0.001, {})}), 2048) << "2200 is capped";
    EXPECT_EQ(LiquifyField::gridSide({stroke(Mode::Push, 0.01, {}), stroke(Mode::Push, 0.2, {})}), 320);
    EXPECT_NEAR(LiquifyField::gridSide({stroke(Mode::Push, 0.005, {})}), 440, 1);
}

TEST(LiquifyField, APushThatDoesNotMoveChangesNothing) {
    // A push moves content by the step between two points, and a single point has none.
    const LiquifyField field({stroke(Mode::Push, 0.1, {{0.5, 0.5}})}, 1);
    EXPECT_TRUE(field.isIdentity());
    EXPECT_EQ(field.maxDisplacement(), 0);
}

TEST(LiquifyField, ABloatDabPointsTowardTheBrushCentre) {
    const double r = 0.1;
    const LiquifyField field({stroke(Mode::Bloat, r, {{0.5, 0.5}}, 0.8, 0.5)}, 1);
    // The falloff exponent grows with density; the 0.5 used here gives 2.
    const double e = 0.5 + 3 * 0.5;
    for (int j = 0; j < field.gh(); j += 7)
        for (int i = 0; i < field.gw(); i += 7) {
            // Dividing by the node count minus one puts the first and last nodes exactly on the
            // photo's edges.
            const double u = double(i) / (field.gw() - 1), v = double(j) / (field.gh() - 1);
            const double dx = u - 0.5, dy = v - 0.5, rho = std::hypot(dx, dy) / r;
            const auto [ox, oy] = node(field, i, j);
            if (rho >= 1) {
                EXPECT_EQ(ox, 0);
                EXPECT_EQ(oy, 0);
                continue;
            }
            // The weight falls from the pressure at the centre to 0 at the rim. Half a radius out
            // it is (1 − 0.25)² · 0.8 = 0.45.
            const double w = std::pow(1 - std::pow(rho, e), 2) * 0.8;
            // The minus sign makes a node read from nearer the centre, which enlarges the content.
            // With dx = 0.05, dy = 0 and weight 0.45 the offset is −0.00135.
            EXPECT_NEAR(ox, -0.06 * w * dx, 1e-7);
            EXPECT_NEAR(oy, -0.06 * w * dy, 1e-7);
        }
}

TEST(LiquifyField, ANodeExactlyOneRadiusAwayIsUntouched) {
    LiquifyField field(257, 1);  // nodes 1/256 apart, so distances are exact
    // The radius 0.125 is 32 node steps and the centre falls on node 128, so node 160 lies exactly
    // on the rim and node 159 just inside it.
    field.apply(stroke(Mode::Bloat, 0.125, {{0.5, 0.5}}), 1);
    EXPECT_EQ(node(field, 128 + 32, 128), std::make_pair(0.0f, 0.0f));
    EXPECT_NE(node(field, 128 + 31, 128), std::make_pair(0.0f, 0.0f));
}

// Both grids must have the same size, since b is read with the indices of a.
double largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max(largest, double(std::fabs(a[i] - b[i])));
    return largest;
}

TEST(LiquifyField, AStrokeIsCutIntoQuarterRadiusDabs) {
    // 10/64 long with radius 1/16: ten dabs 1/64 apart, the first at the second sixty-fourth.
    // Each dab samples the grid the earlier ones left.
    const LiquifyField field({stroke(Mode::Push, 0.0625, {{0.25, 0.5}, {0.25 + 10.0 / 64, 0.5}})}, 1);
    // Must have the side the stroke constructor picks: 2.2 / 0.0625 is about 35, so that grid
    // stays at 320 too.
    LiquifyField byHand(320, 1);
    for (int k = 1; k <= 10; ++k)
        byHand.apply(stroke(Mode::Push, 0.0625, {{0.25 + (k - 1) / 64.0, 0.5}, {0.25 + k / 64.0, 0.5}}), 1);
    // Compared with a tolerance because the dab positions are computed in two ways and may differ
    // in the last bits.
    EXPECT_LT(largestDifference(field.d(), byHand.d()), 1e-7);
    // The node lies on the stroke's path. Pushing to the right gives it a negative x offset, so it
    // shows what was to its left.
    EXPECT_LT(node(field, int(std::round(0.4 * 319)), 160).first, 0) << "content is pulled along from behind";
}

TEST(LiquifyField, RestoreTwiceOnANodeLeavesNinePartsInSixteen) {
    LiquifyField field(320, 1);
    std::vector<float> offsets(field.d().size(), 0.0f);
    // Even places are x and odd ones y; different values and signs show that both parts shrink by
    // the same factor.
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] = i % 2 ? -0.02f : 0.04f;
    field.setD(offsets);
    // Lies on node (100, 200), where the brush has its full weight.
    const LiquifyStroke::Point centre{100.0 / 319, 200.0 / 319};
    // Three equal points make two dabs, and each leaves three quarters of the offset: 0.04 becomes
    // 0.03, then 0.0225.
    field.apply(stroke(Mode::Restore, 0.05, {centre, centre, centre}), 1);
    EXPECT_NEAR(node(field, 100, 200).first, 0.04 * 0.5625, 1e-7);
    EXPECT_NEAR(node(field, 100, 200).second, -0.02 * 0.5625, 1e-7);
}

TEST(LiquifyField, SampleReadsBorderNodesOutsideThePhoto) {
    LiquifyField field(320, 1);
    std::vector<float> offsets(field.d().size());
    // Each x offset is column plus row, so a sampled value tells where it was read.
    for (int j = 0; j < field.gh(); ++j)
        for (int i = 0; i < field.gw(); ++i) offsets[2 * (std::size_t(j) * field.gw() + i)] = float(i + j);
    // Left of the photo the column is held at 0, and halfway between rows 10 and 11 the result is
    // 10.5. The last check, in the middle of the first cell, averages 0, 1, 1 and 2 to 1.
    EXPECT_NEAR(field.sample(offsets, -0.5, 10.5 / 319).first, 10.5, 1e-4);
    EXPECT_EQ(field.sample(offsets, 2, 0).first, 319.0f);
    EXPECT_NEAR(field.sample(offsets, 0.5 / 319, 0.5 / 319).first, 1, 1e-4);
}

TEST(LiquifyField, TwirlsTurnTheContentOppositeWays) {
    LiquifyField right(257, 1), left(257, 1);
    right.apply(stroke(Mode::TwirlRight, 0.125, {{0.5, 0.5}}), 1);
    left.apply(stroke(Mode::TwirlLeft, 0.125, {{0.5, 0.5}}), 1);
    const auto [rx, ry] = node(right, 128 + 16, 128);
    const auto [lx, ly] = node(left, 128 + 16, 128);
    EXPECT_LT(ry, 0) << "right of the centre, twirlRight shows what lay above: the content turns clockwise";
    // Turning by the opposite angle flips the part across the radius and keeps the part along it,
    // so y changes sign and x does not.
    EXPECT_FLOAT_EQ(ry, -ly);
    EXPECT_FLOAT_EQ(rx, lx);
}

TEST(LiquifyField, SmoothPullsTowardTheNeighbourhoodMean) {
    LiquifyField field(320, 1);
    std::vector<float> offsets(field.d().size(), 0.0f);
    // The x offset of node (160, 160), a single spike in a grid of zeros. The brush below is
    // centred on it, as 160 / 319 is about 0.5016.
    offsets[2 * (160 * 320 + 160)] = 0.05f;
    field.setD(offsets);
    field.apply(stroke(Mode::Smooth, 0.05, {{0.5016, 0.5016}}), 1);
    const float centre = node(field, 160, 160).first;
    EXPECT_LT(centre, 0.05f);
    EXPECT_GT(node(field, 161, 160).first, 0) << "the spike spreads to its neighbours";
}

TEST(LiquifyField, LayersComposeStrokesAreasAndStretch) {
    // Amounts of 0.005 count as zero in either direction.
    const ManualRetouch skipped{.slim = {SlimArea{.amount = 0.005}}, .zoom = {ZoomArea{.amount = -0.005}}};
    EXPECT_TRUE(LiquifyField::with(skipped, 1).isIdentity());

    const ManualRetouch zoomed{.zoom = {ZoomArea{.x = 0.5, .y = 0.5, .radius = 0.2, .amount = 1}}};
    const auto zoom = LiquifyField::with(zoomed, 1);
    const double u = 176.0 / 319 - 0.5, v = 160.0 / 319 - 0.5;
    // 0.04 is the squared radius. At this node the falloff is about 0.87, which gives an x offset
    // of about −0.018.
    const double fall = std::pow(1 - (u * u + v * v) / 0.04, 2);
    EXPECT_NEAR(node(zoom, 176, 160).first, -0.4 * fall * u, 1e-6) << "the circle is drawn from closer in";
    EXPECT_NEAR(node(zoom, 176, 160).second, -0.4 * fall * v, 1e-6);

    const ManualRetouch slimmed{.slim = {SlimArea{.x = 0.5, .y = 0.5, .angle = 0, .amount = 1}}};
    const auto slim = LiquifyField::with(slimmed, 1);
    // Nodes on both sides read from farther out, so the content between them is drawn narrower.
    EXPECT_GT(node(slim, 160 + 10, 160).first, 0) << "right of the centre reads from farther right";
    EXPECT_LT(node(slim, 160 - 10, 160).first, 0);

    const ManualRetouch neutralStretch{.height = {.top = 0.45, .bottom = 0.85, .amount = 0}};
    EXPECT_TRUE(LiquifyField::with(neutralStretch, 1).isIdentity());
    const ManualRetouch stretched{.height = {.top = 0.45, .bottom = 0.85, .amount = 1, .lockHead = true}};
    const auto stretch = LiquifyField::with(stretched, 1);
    for (int j = 0; j < stretch.gh(); j += 11) {
        const double v = double(j) / (stretch.gh() - 1);
        // source(v) is the height that row v reads from, so the offset is its distance from v. The
        // column does not matter, since a stretch moves nothing sideways.
        EXPECT_NEAR(node(stretch, 40, j).second, stretched.height.source(v) - v, 1e-6) << v;
        EXPECT_EQ(node(stretch, 40, j).first, 0);
    }
}

TEST(LiquifyField, TheCacheGivesTheSameGridAsBuildingIt) {
    const auto first = stroke(Mode::Push, 0.05, {{0.3, 0.3}, {0.4, 0.35}});
    auto second = stroke(Mode::Bloat, 0.08, {{0.6, 0.6}});
    // Compares exactly, without tolerance: reusing cached strokes must give the same bits as a
    // full build. The cache lives on between calls, so what each check below covers depends on the
    // one before it.
    const auto check = [](const std::vector<LiquifyStroke>& strokes, double aspect) {
        EXPECT_EQ(LiquifyField::cached(strokes, aspect).d(), LiquifyField(strokes, aspect).d());
    };
    check({first}, 1.5);
    check({first, second}, 1.5);
    second.points = {{0.62, 0.6}};
    check({first, second}, 1.5);  // the cached first stroke is reused
    auto pressed = first;
    pressed.pressure = 0.2;
    check({pressed, second}, 1.5);                                            // the first stroke changed: rebuilt
    check({first, second}, 0.75);                                             // another aspect: rebuilt
    // Radius 0.004 asks for 2.2 / 0.004 = 550 nodes, so nothing drawn on the 320 grid can be kept.
    check({first, second, stroke(Mode::Pucker, 0.004, {{0.5, 0.5}})}, 0.75);  // a finer grid
    check({}, 1);
}

TEST(LiquifyField, FarOffPointsCostNothingAndChangeNothing) {
    // Dabs lie a quarter radius apart, here 0.0005, so walking the whole sweep would take about
    // 4·10¹⁵ of them. The test can end only if the stretches far from the photo are skipped.
    const LiquifyField field({stroke(Mode::Push, 0.002, {{-1e12, 0.5}, {-1e12 + 1, 0.5}, {1e12, 0.5}})}, 1);
    EXPECT_FALSE(field.isIdentity()) << "the long sweep across the photo still pushes";
    // The same sweep at height 5, well below the photo, so no dab reaches a node.
    const LiquifyField away({stroke(Mode::Push, 0.002, {{-1e12, 5}, {1e12, 5}})}, 1);
    EXPECT_TRUE(away.isIdentity());
}

}  // namespace
}  // namespace velmora
