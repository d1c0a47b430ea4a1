#include "image/FixedPower.h"
#include "image/GammaRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Every kind of float the conversions meet, then a sweep over all binary exponents with mantissas
// that land on, beside and between the tables' steps.
std::vector<float> edgeValues() {
    using L = std::numeric_limits<float>;
    std::vector<float> v = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            0.5f,
                            2.0f,
                            1.5f,
                            0.18f,
                            L::denorm_min(),
                            -L::denorm_min(),
                            L::min(),
                            -L::min(),
                            L::min() / 3,
                            L::max(),
                            -L::max(),
                            L::infinity(),
                            -L::infinity(),
                            L::quiet_NaN(),
                            -L::quiet_NaN(),
                            std::nextafter(1.0f, 2.0f),
                            std::nextafter(1.0f, 0.0f),
                            1e-30f,
                            1e30f};
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent)
        for (const std::uint32_t mantissa : {0u, 1u, 0x7FFu, 0x800u, 0x801u, 0x400000u, 0x7FF7FFu, 0x7FFFFFu})
            v.push_back(std::bit_cast<float>(exponent << 23 | mantissa));
    return v;
}

// A float's bits, with every NaN as one: which NaN an operation on two gives depends on the order
// of its operands, which the compiler is free to swap.
std::uint32_t bitsOf(float v) { return std::isnan(v) ? 0x7FC00000u : std::bit_cast<std::uint32_t>(v); }

// The runs are a faster form of the kernels' per-value conversion: the same bits for every value,
// at every run length (the vector forms take eight at a time and finish the rest one by one), and
// in place.
TEST(GammaRuns, GiveTheBitsOfThePerValueConversionAtEveryLengthAndInPlace) {
    const std::vector<float> values = edgeValues();
    struct Case {
        const char* name;
        void (*run)(const float*, float*, int);
        const FixedPower& power;
    };
    for (const Case& c :
         {Case{"encode", encodeGammaRun, gammaEncodingPower}, Case{"decode", decodeGammaRun, gammaDecodingPower}}) {
        SCOPED_TRACE(c.name);
        std::vector<float> out(values.size());
        c.run(values.data(), out.data(), int(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(bitsOf(out[i]), bitsOf(c.power(std::max(values[i], 0.0f)))) << "value " << values[i];
        for (const int count : {0, 1, 7, 8, 9, 17, 256}) {
            std::vector<float> inPlace(values.begin(), values.begin() + count + 1);
            const float beyond = inPlace[std::size_t(count)];
            c.run(inPlace.data(), inPlace.data(), count);
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(bitsOf(inPlace[std::size_t(i)]), bitsOf(out[std::size_t(i)])) << count << " at " << i;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(inPlace[std::size_t(count)]), std::bit_cast<std::uint32_t>(beyond))
                << "nothing past the run is written";
        }
    }
}

// Where nearly every value of a photo lies, [2^-16, 8), densely: every 61st mantissa of each
// binary exponent, so that runs of eight hold values of one exponent, of two, and of the range's
// ends together with values beyond them.
TEST(GammaRuns, GiveTheBitsOfThePerValueConversionAcrossTheCommonRange) {
    std::vector<float> values;
    for (std::uint32_t exponent = 127 - 16; exponent <= 127 + 3; ++exponent)
        for (std::uint32_t mantissa = 0; mantissa < (1u << 23); mantissa += 61)
            values.push_back(std::bit_cast<float>(exponent << 23 | mantissa));
    std::vector<float> out(values.size());
    using Run = void (*)(const float*, float*, int);
    for (const auto& [run, power] : {std::pair<Run, const FixedPower*>{encodeGammaRun, &gammaEncodingPower},
                                     std::pair<Run, const FixedPower*>{decodeGammaRun, &gammaDecodingPower}}) {
        run(values.data(), out.data(), int(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(bitsOf(out[i]), bitsOf((*power)(values[i]))) << "value " << values[i];
    }
}

// The floor stands for a decode and an encode between two stages: the same value but for their
// rounding wherever the decoded value is a normal float, +0 for negatives and −0, NaN and +∞ kept.
// Where the decode would underflow the floor keeps the tiny value, where it would overflow the
// finite one.
TEST(GammaRuns, TheFloorIsADecodeAndEncodeButForTheirRounding) {
    const std::vector<float> values = edgeValues();
    std::vector<float> floored(values.size()), roundTrip(values.size());
    floorGammaRun(values.data(), floored.data(), int(values.size()));
    decodeGammaRun(values.data(), roundTrip.data(), int(values.size()));
    encodeGammaRun(roundTrip.data(), roundTrip.data(), int(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float v = values[i], f = floored[i], r = roundTrip[i];
        SCOPED_TRACE(testing::Message() << "value " << v << ": " << f << " for " << r);
        const float decoded = gammaDecodingPower(std::max(v, 0.0f));
        if (std::isnan(v) || !(v > 0) || std::isinf(v)) {
            ASSERT_EQ(bitsOf(f), bitsOf(r));
        } else if (std::isinf(decoded)) {
            ASSERT_EQ(f, v);
        } else if (decoded < std::numeric_limits<float>::min()) {
            ASSERT_TRUE(f == v && r < 2e-17f);
        } else {
            ASSERT_NEAR(f, r, 1e-6 * r);
        }
    }
    std::vector<float> inPlace = values;
    floorGammaRun(inPlace.data(), inPlace.data(), int(inPlace.size()));
    for (std::size_t i = 0; i < values.size(); ++i) ASSERT_EQ(bitsOf(inPlace[i]), bitsOf(floored[i]));
}

}  // namespace
}  // namespace velmora
