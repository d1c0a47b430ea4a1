#include "util/Srgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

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

// The row encoder gives linearToSrgb8's very bytes, and alpha clamped and rounded: over a dense
// sweep past both ends, around the end of the straight toe and at each value where the toe's code
// steps up; each channel of a pixel reads a different value, and the rows end at every pixel of a
// vector's width.
TEST(Srgb, RowsEncodeAsSingleValuesDo) {
    std::vector<float> values{0,
                              -0.0f,
                              -1,
                              1,
                              7,
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::denorm_min()};
    for (int i = -1000; i < 1300000; ++i) values.push_back(float(i) / 1'000'000);
    values.push_back(0.0031308f);
    for (float below = 0.0031308f, above = below, i = 0; i < 64; ++i) {
        values.push_back(below = std::nextafter(below, 0.0f));
        values.push_back(above = std::nextafter(above, 1.0f));
    }
    for (int code = 1; code <= 10; ++code) {
        // The smallest value the formula rounds to `code`, and its neighbours.
        float lo = 0, hi = 0.0031308f;
        for (int i = 0; i < 200; ++i) {
            const float mid = lo + (hi - lo) / 2;
            (std::lround(srgbEncode(mid) * 255) >= code ? hi : lo) = mid;
        }
        for (float x : {std::nextafter(hi, 0.0f), hi, std::nextafter(hi, 1.0f), lo, std::nextafter(lo, 0.0f)})
            values.push_back(x);
    }
    const std::size_t n = values.size();
    const auto alphaCode = [](float a) { return a >= 1 ? 255 : a > 0 ? int(a * 255 + 0.5f) : 0; };
    std::vector<float> rgba;
    for (std::size_t i = 0; i < n; ++i)
        rgba.insert(rgba.end(), {values[i], values[(i + 1) % n], values[(i + 2) % n], values[(i + 3) % n]});
    std::vector<std::uint8_t> encoded(rgba.size());
    linearRGBAToSrgb8(rgba.data(), int(n), encoded.data());
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t c = 0; c < 3; ++c)
            ASSERT_EQ(encoded[4 * i + c], linearToSrgb8(rgba[4 * i + c])) << rgba[4 * i + c];
        ASSERT_EQ(encoded[4 * i + 3], alphaCode(rgba[4 * i + 3])) << rgba[4 * i + 3];
    }
    for (int count = 1; count <= 9; ++count) {
        std::vector<std::uint8_t> shorter(std::size_t(count) * 4 + 4, 0xAB);
        linearRGBAToSrgb8(rgba.data(), count, shorter.data());
        EXPECT_TRUE(std::equal(shorter.begin(), shorter.end() - 4, encoded.begin())) << count << " pixels";
        EXPECT_EQ(shorter.back(), 0xAB) << "nothing written past " << count << " pixels";
    }
}

}  // namespace
}  // namespace velmora
