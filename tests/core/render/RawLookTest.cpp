#include "render/kernels/RawLook.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using RawLook::rawCurve;

TEST(RawLook, CurveValues) {
    const struct {
        float v, want;
        const char* why;
    } cases[] = {
        {std::exp2(-5.0f), std::exp2(-5.0f) * std::exp2(0.315f), "on a knot the offset is the table's"},
        {1.0f, 1.5316f, "one stop above mid: 2^0.615"},
        {16.0f, 16 * std::exp2(0.3f), "past the table: flat at +0.3"},
        {8.0f, 8 * std::exp2(0.3f), "the last segment is flat in offset"},
        {1e-9f, 1e-9f * std::exp2(-0.46f), "below the table: flat at −0.46"},
        {0.18f, 0.386f, "mid grey"},
        {4.0f, 4.92f, "the top knot"},
        {0.0f, 0.0f, "zero stays zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(rawCurve(c.v), c.want, std::max(1e-3f * c.want, 1e-15f));
    }
}

TEST(RawLook, RisesMonotonicallyAndGreyStaysGrey) {
    float previous = 0;
    for (float l = -14; l <= 3; l += 0.01f) {
        const float v = rawCurve(std::exp2(l));
        ASSERT_GT(v, previous) << "at log2 " << l;
        previous = v;
    }
    const float3 g = RawLook::rawCurve3({0.3f, 0.3f, 0.3f});
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    const float3 c = RawLook::rawCurve3({0.05f, 0.3f, 2.0f});
    EXPECT_NE(c.r / c.g, 0.05f / 0.3f) << "each channel sits at its own point of the curve";
    EXPECT_EQ(RawLook::rawEV(-3), RawLook::ev.front());
    EXPECT_EQ(RawLook::rawEV(40), RawLook::ev.back());
}

TEST(RawLook, TableFollowsTheSplineFormula) {
    // Dense in value across the tabulated stops and both flat ends, and the awkward inputs.
    float worst = 0;
    for (float v = 1e-6f; v < 16; v *= 1.0001f) {
        const float exact = RawLook::rawCurveExact(v);
        worst = std::max(worst, std::fabs(rawCurve(v) - exact) / exact);
    }
    EXPECT_LT(worst, 5e-7f) << "relative, a few float ulps";
    for (const float v : {0.0f, -0.5f, 1.0f / 4096, 4.0f, 1e30f})
        EXPECT_FLOAT_EQ(rawCurve(v), RawLook::rawCurveExact(v)) << v;
    EXPECT_TRUE(std::isnan(rawCurve(NAN)));
}

}  // namespace
}  // namespace velmora
