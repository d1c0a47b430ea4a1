#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {
namespace {

// A dense sweep from 0 to 1, the toe included: the code never falls as the light rises, and stays
// within one code of the exact curve, rounded.
TEST(Srgb, EightBitEncodingRisesWithTheLightAndStaysWithinACodeOfTheCurve) {
    int previous = 0;
    constexpr int kSteps = 1 << 22;
    for (int i = 1; i < kSteps; ++i) {
        const float linear = float(i) / kSteps;
        const int code = linearToSrgb8(linear);
        ASSERT_GE(code, previous) << linear;
        ASSERT_LE(std::abs(code - int(std::lround(srgbEncode(linear) * 255))), 1) << linear;
        previous = code;
    }
    EXPECT_EQ(linearToSrgb8(0), 0);
    EXPECT_EQ(linearToSrgb8(-0.5f), 0);
    EXPECT_EQ(linearToSrgb8(1), 255);
    EXPECT_EQ(linearToSrgb8(7), 255);
    EXPECT_EQ(linearToSrgb8(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace velmora
