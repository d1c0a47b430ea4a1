/*
 * Checks the conversion between a white's chromaticity and its temperature and tint in both
 * directions, then the matrices built on it. Known lights pin the scale and sign of the results,
 * since a round trip alone would also pass if both directions shared an error. The adaptation test
 * then takes its whites from whitePoint, so a failure there can start in the conversion.
 */
#include "image/TemperatureTint.h"

#include <gtest/gtest.h>

namespace velmora::whitebalance {
namespace {

TEST(TemperatureTint, KnownLightsHaveTheirPublishedTemperatures) {
    const struct {
        Chromaticity white;
        double temperature, tint;
        // In these cases tint runs at about 3000 times Duv: 0.0033 gives 9.9, within the 1.5
        // allowed around 10.
        const char* why;
    } cases[] = {
        {{0.44757, 0.40745}, 2856, 0, "light A is a Planckian radiator"},
        {{0.34567, 0.35850}, 5003, 10, "D50, Duv +0.0033"},
        {{0.31271, 0.32902}, 6504, 10, "D65, Duv +0.0032"},
        {{0.38, 0.33}, 3590, -70, "a pink light lies below the locus: negative tint"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const TemperatureTint got = temperatureTint(c.white);
        EXPECT_NEAR(got.temperature, c.temperature, 15);
        EXPECT_NEAR(got.tint, c.tint, 1.5);
    }
}

TEST(TemperatureTint, WhitePointAndItsInverseRoundTrip) {
    for (const double temperature : {1500.0, 2000.0, 3200.0, 5000.0, 6500.0, 10000.0, 30000.0})
        for (const double tint : {-100.0, -20.0, 0.0, 35.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << temperature << " K, tint " << tint);
            const TemperatureTint back = temperatureTint(whitePoint({temperature, tint}));
            // The tolerance is relative: 0.00015 K at 1500 K, 0.003 K at 30000 K.
            EXPECT_NEAR(back.temperature, temperature, temperature * 1e-7);
            EXPECT_NEAR(back.tint, tint, 1e-6);
        }
    // Outside the model's range the temperature is held at its ends.
    EXPECT_EQ(whitePoint({500, 0}), whitePoint({kMinTemperature, 0}));
    EXPECT_EQ(whitePoint({90000, 0}), whitePoint({kMaxTemperature, 0}));
}

TEST(TemperatureTint, GreenTintRaisesYAndWarmLightsAreRedder) {
    EXPECT_GT(whitePoint({5000, 30}).y, whitePoint({5000, -30}).y);
    EXPECT_GT(whitePoint({3000, 0}).x, whitePoint({6500, 0}).x);
}

TEST(TemperatureTint, AdaptationCarriesOneWhiteToTheOtherAtTheSameLuminance) {
    // Takes a chromaticity to XYZ with Y fixed at 1, then to linear sRGB; (0.3127, 0.3290) becomes
    // about (0.950, 1, 1.089). As both whites get the same Y, matching all three channels below
    // also proves the luminance is kept.
    const auto linearOf = [](Chromaticity c) {
        return multiply(linearSRGBFromXYZ(), std::array<double, 3>{c.x / c.y, 1.0, (1 - c.x - c.y) / c.y});
    };
    const TemperatureTint tungsten{3000, 0}, shade{7500, 12};
    const auto m = adaptation(tungsten, shade);
    const auto moved = multiply(m, linearOf(whitePoint(tungsten)));
    const auto want = linearOf(whitePoint(shade));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(moved[c], want[c], 1e-9) << c;

    // Same white: identity. D65 in linear sRGB is (1, 1, 1).
    const auto same = adaptation(shade, shade);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(same[i][j], i == j ? 1 : 0, 1e-12);
    const auto d65 = linearOf({0.3127, 0.3290});
    for (double v : d65) EXPECT_NEAR(v, 1, 5e-4);  // the chromaticity is given to four places
}

TEST(TemperatureTint, SingularMatricesHaveNoInverse) {
    EXPECT_FALSE(inverse(Matrix3{}));
    // The determinant is 2 * 1 + 1 * 3 = 5, so an inverse exists and can be dereferenced in the
    // product.
    const Matrix3 m{{{2, 1, 0}, {0, 1, 3}, {1, 0, 1}}};
    const auto product = multiply(m, *inverse(m));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(product[i][j], i == j ? 1 : 0, 1e-12);
}

}  // namespace
}  // namespace velmora::whitebalance
