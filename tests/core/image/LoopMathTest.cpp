/*
 * Holds loopPow, loopExp and loopExp2 to the standard library's float results. Two tests draw many
 * arguments from fixed seeds and track the worst distance in ulps, which must not exceed 1; the
 * third checks zeros, subnormals, infinities, overflow and NaN one by one.
 */
#include "image/LoopMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace velmora {
namespace {

// How many floats lie between got and want.
double ulpsApart(float got, float want) {
    // Also covers equal infinities, whose difference would be NaN.
    if (got == want) return 0;
    // The unit is the gap from |want| to the next larger float, so a fraction is possible just
    // below a power of two.
    return std::fabs(double(got) - double(want)) / double(std::nextafter(std::fabs(want), INFINITY) - std::fabs(want));
}

TEST(LoopMath, PowStaysWithinAnUlpOfTheLibrary) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> base(0.0f, 3.0f), logBase(-40.0f, 40.0f);
    for (const float y : {0.4545454f, 1.0f, 1.2f, 1.5f, 2.2f, 3.0f, 0.01f}) {
        double worst = 0;
        for (int i = 0; i < 200000; ++i) {
            // Odd turns draw evenly from 0 to 3, even turns spread over magnitudes from 2^-40 to
            // 2^40.
            const float x = i % 2 ? base(random) : std::exp2(logBase(random));
            const float want = std::pow(x, y);
            if (std::isinf(want) || want == 0) continue;
            worst = std::max(worst, ulpsApart(loopPow(x, y), want));
        }
        EXPECT_LE(worst, 1.0) << "exponent " << y;
    }
}

TEST(LoopMath, ExpAndExp2StayWithinAnUlpOfTheLibrary) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> exponent(-140.0f, 127.0f), natural(-100.0f, 88.0f);
    double worst2 = 0, worstE = 0;
    for (int i = 0; i < 400000; ++i) {
        const float x = exponent(random), z = natural(random);
        // Exponents below −126 give subnormal results, so the limit holds there too.
        worst2 = std::max(worst2, ulpsApart(loopExp2(x), std::exp2(x)));
        if (const float want = std::exp(z); want != 0) worstE = std::max(worstE, ulpsApart(loopExp(z), want));
    }
    EXPECT_LE(worst2, 1.0);
    EXPECT_LE(worstE, 1.0);
}

TEST(LoopMath, EdgeValuesFollowTheLibrary) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float subnormal = std::numeric_limits<float>::denorm_min() * 1000;
    const struct {
        float x, y;
    } powCases[] = {{0.0f, 2.0f},
                    {-0.0f, 0.5f},
                    {kInf, 1.5f},
                    {subnormal, 0.4545454f},
                    {subnormal, 2.0f},
                    {1.0f, 7.0f},
                    {std::numeric_limits<float>::max(), 0.5f},
                    {3e38f, 2.0f}};
    // EXPECT_FLOAT_EQ allows 4 ulps and accepts equal infinities, but NaN equals nothing and needs
    // the isnan checks.
    for (const auto& c : powCases) EXPECT_FLOAT_EQ(loopPow(c.x, c.y), std::pow(c.x, c.y)) << c.x << "^" << c.y;
    EXPECT_TRUE(std::isnan(loopPow(NAN, 2.0f)));
    EXPECT_TRUE(std::isnan(loopPow(-1.0f, 1.5f))) << "a negative base has no real power";

    for (const float x : {0.0f, -0.0f, 128.0f, -149.0f, -160.0f, 1000.0f, kInf, -kInf})
        EXPECT_FLOAT_EQ(loopExp2(x), std::exp2(x)) << x;
    EXPECT_TRUE(std::isnan(loopExp2(NAN)));
    for (const float x : {0.0f, -0.0f, 1.0f, 89.0f, -104.0f, -120.0f, kInf, -kInf})
        EXPECT_FLOAT_EQ(loopExp(x), std::exp(x)) << x;
    EXPECT_TRUE(std::isnan(loopExp(NAN)));
}

}  // namespace
}  // namespace velmora
