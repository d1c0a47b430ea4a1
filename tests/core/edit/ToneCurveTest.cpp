/*
 * Checks how a tone curve is evaluated, when it counts as the identity, and that the preset table
 * and point hashing hold. Curves are plain lists of points that may be unsorted, empty or hold a
 * repeated x. The settings' own test for curves relies on the same idea of identity.
 */
#include "edit/BasicAdjustments.h"
#include "edit/ToneCurve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(ToneCurve, EvaluatesTheEdgeCases) {
    // The line from (0, -0.5) to (1, 1.5) shows both rules: at 0.9 it would reach -0.5 + 0.9 * 2 =
    // 1.3 and is clamped to 1, while at -1 the end value -0.5 comes back as it is.
    const struct {
        Curve curve;
        double x;
        double want;
        const char* why;
    } cases[] = {
        {ToneCurve::identity(), 0.3, 0.3, "linear data keep tangent 1"},
        {{}, 1.7, 1.7, "an empty curve is the identity, unclamped"},
        {{{0.5, 0.8}}, 0.2, 0.2, "a one-point curve is the identity"},
        {{{0, -0.5}, {1, 1.5}}, -1, -0.5, "end values are returned unclamped"},
        {{{0, -0.5}, {1, 1.5}}, 0.9, 1, "inner values are clamped"},
        {{{0, 0}, {0.5, 0.2}, {0.5, 0.8}, {1, 1}}, 0.5, 0.2, "equal x: the first interval is chosen"},
        {{{0, 0}, {0.5, 0.5}, {1, 0}}, 0.5, 0.5, "a peak gets tangent zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(ToneCurve::evaluate(c.curve, c.x), c.want, 1e-12);
    }
}

TEST(ToneCurve, SortsItsPointsAndNeverOvershoots) {
    const Curve unsorted{{1, 1}, {0, 0}, {0.5, 0.6}};
    const Curve sorted{{0, 0}, {0.5, 0.6}, {1, 1}};
    // The range runs past both ends, so the order must not matter for the end values either.
    for (double x = -0.1; x <= 1.1; x += 0.05)
        EXPECT_EQ(ToneCurve::evaluate(unsorted, x), ToneCurve::evaluate(sorted, x));

    const Curve peak{{0, 0}, {0.5, 0.5}, {1, 0}};
    for (double x = 0; x <= 1; x += 0.01) EXPECT_LE(ToneCurve::evaluate(peak, x), 0.5 + 1e-12);

    // Just past a repeated x the curve lies on the segment that starts at (0.5, 0.8).
    const Curve step{{0, 0}, {0.5, 0.2}, {0.5, 0.8}, {1, 1}};
    EXPECT_NEAR(ToneCurve::evaluate(step, 0.50001), 0.8, 1e-3);
}

TEST(ToneCurve, IdentityTestAndHasCurves) {
    EXPECT_TRUE(ToneCurve::isIdentity({}));
    EXPECT_TRUE(ToneCurve::isIdentity({{0, 0}, {0.5, 0.5}, {1, 1}}));
    // Comparisons with NaN are false, so the identity has to be proven by a small difference;
    // testing for a large one would let this curve pass.
    EXPECT_FALSE(ToneCurve::isIdentity({{NAN, NAN}}));

    BasicAdjustments basic;
    EXPECT_FALSE(basic.hasCurves());
    // Points 0.0005 off the diagonal are within tolerance, whereas the 0.501 at x = 0.5 below is
    // 0.001 off and counts as a curve.
    basic.curveMaster = {{0, 0.0005}, {1, 0.9995}};
    EXPECT_FALSE(basic.hasCurves());
    basic.curveMaster = ToneCurve::identity();
    basic.curveBlue = {{0, 0}, {0.5, 0.501}, {1, 1}};
    EXPECT_TRUE(basic.hasCurves());
}

TEST(ToneCurve, PresetsKeepTheirTable) {
    const auto& presets = ToneCurve::presets();
    ASSERT_EQ(presets.size(), 5u);
    EXPECT_EQ(presets[0].name, "Tuyến tính");
    EXPECT_EQ(presets[3].points, (Curve{{0, 0.08}, {0.3, 0.3}, {0.75, 0.78}, {1, 0.95}}));
    EXPECT_EQ(presets[4].points.size(), 3u);
}

TEST(CurvePoint, EqualPointsHashAlike) {
    // 0.0 and -0.0 compare equal but differ in their bits, so a hash of the raw bits would break
    // unordered containers.
    EXPECT_EQ(std::hash<CurvePoint>{}({0.0, 1}), std::hash<CurvePoint>{}({-0.0, 1}));
}

}  // namespace
}  // namespace velmora
