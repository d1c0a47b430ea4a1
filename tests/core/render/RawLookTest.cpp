/*
 * Checks a brightness curve in several forms that must agree: a table lookup for one value, an
 * exact formula, a three-channel version and a run over an array. Known values and monotonic
 * growth pin down the lookup itself. The lookup then serves as the reference for the run, while
 * the formula serves as the reference for the lookup, so an error in the lookup shows up in more
 * than one test.
 */
#include "render/kernels/RawLook.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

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
        // The tolerance is relative because the inputs span ten decades: for 1e-9 it is about
        // 7e-13, where a fixed 1e-3 would accept any small result. The 1e-15 floor serves the zero
        // case.
        EXPECT_NEAR(rawCurve(c.v), c.want, std::max(1e-3f * c.want, 1e-15f));
    }
}

TEST(RawLook, RisesMonotonicallyAndGreyStaysGrey) {
    float previous = 0;
    // The steps run past the top knot at log2 2, so the join to the flat end is covered too.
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
    // Positions outside the table are held to its first and last entries.
    EXPECT_EQ(RawLook::rawEV(-3), RawLook::ev.front());
    EXPECT_EQ(RawLook::rawEV(40), RawLook::ev.back());
}

TEST(RawLook, TableFollowsTheSplineFormula) {
    // Dense in value across the tabulated stops and both flat ends, and the awkward inputs.
    float worst = 0;
    // Multiplying keeps the relative spacing even, about 166,000 values in all.
    for (float v = 1e-6f; v < 16; v *= 1.0001f) {
        const float exact = RawLook::rawCurveExact(v);
        worst = std::max(worst, std::fabs(rawCurve(v) - exact) / exact);
    }
    EXPECT_LT(worst, 5e-7f) << "relative, a few float ulps";
    // Zero and the negative value stay out of the sweep, which divides by the exact result.
    for (const float v : {0.0f, -0.5f, 1.0f / 4096, 4.0f, 1e30f})
        EXPECT_FLOAT_EQ(rawCurve(v), RawLook::rawCurveExact(v)) << v;
    EXPECT_TRUE(std::isnan(rawCurve(NAN)));
}

// The run is a faster form of the curve: every value's bits, at the table's ends and edges, for
// every run length (its vector form takes eight at a time) and in place. Any NaN counts as one:
// which NaN a product of two gives depends on its operands' order.
TEST(RawLook, TheRunGivesTheCurvesBitsForEveryValue) {
    using L = std::numeric_limits<float>;
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 -1.0f,
                                 L::quiet_NaN(),
                                 L::infinity(),
                                 -L::infinity(),
                                 L::denorm_min(),
                                 L::max(),
                                 RawLook::kLowest,
                                 std::nextafter(RawLook::kLowest, 1.0f),
                                 std::nextafter(RawLook::kLowest, 0.0f),
                                 RawLook::kHighest,
                                 std::nextafter(RawLook::kHighest, 0.0f),
                                 std::nextafter(RawLook::kHighest, 8.0f),
                                 1.0f};
    for (float v = 1e-5f; v < 8; v *= 1.0037f) values.push_back(v);
    // Comparing bits tells -0 from 0, which == would treat as equal.
    const auto bits = [](float v) { return std::isnan(v) ? 0x7FC00000u : std::bit_cast<std::uint32_t>(v); };
    std::vector<float> out(values.size());
    RawLook::rawCurveRun(values.data(), out.data(), int(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(bits(out[i]), bits(rawCurve(values[i]))) << "value " << values[i];
    // These counts give a tail alone, exactly one group of eight, and a group followed by one or
    // seven values.
    for (const int count : {1, 7, 8, 9, 15}) {
        std::vector<float> inPlace(values.begin(), values.begin() + count + 1);
        // One extra value sits behind the run and must survive it, which shows that the vector
        // form writes nothing past count.
        const float beyond = inPlace[std::size_t(count)];
        RawLook::rawCurveRun(inPlace.data(), inPlace.data(), count);
        for (int i = 0; i < count; ++i) ASSERT_EQ(bits(inPlace[std::size_t(i)]), bits(out[std::size_t(i)])) << count;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(inPlace[std::size_t(count)]), std::bit_cast<std::uint32_t>(beyond));
    }
}

}  // namespace
}  // namespace velmora
