/*
 * Holds the two Bayer row converters to plain scalar formulas, over each listed colour pair and
 * width. Reading takes a photosite's own channel out of four-channel 16-bit pixels as a float;
 * writing puts the two interpolated colours back and leaves the own channel and the fourth alone.
 * Both tests give the buffer one element more than the row, to catch a write past its end.
 */
#include "render/MosaicRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace velmora {
namespace {

using Pixel = std::array<std::uint16_t, 4>;

// Rows of every colour pair a Bayer row has, of lengths about the eight pixels the vector loops
// take at a time (their remainders included): each value must be the formula's, bit for bit.
constexpr std::array<int, 2> kColourPairs[] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
// 1 and 7 are all remainder, 8 and 16 have none, 9 and 17 leave one pixel, and 1001 is 125 blocks
// of eight and one more.
constexpr int kWidths[] = {1, 7, 8, 9, 16, 17, 1001};

std::vector<Pixel> pixelsOf(int width) {
    // Values at the edges of a byte and of a signed 16-bit number: 32768 would turn negative if
    // widened as signed.
    const std::uint16_t samples[] = {0, 1, 255, 256, 4095, 32767, 32768, 65534, 65535};
    std::vector<Pixel> pixels(static_cast<std::size_t>(width));
    // The channels step through the samples at different rates. Pixel 1 holds 255, 4095, 32768 and
    // 65535, so a wrong channel shows there.
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 4; ++c) pixels[std::size_t(x)][std::size_t(c)] = samples[std::size_t(x * (c + 2) + c) % 9];
    return pixels;
}

TEST(MosaicRows, AReadRowHoldsEachPhotositesOwnValueOnZeroToOne) {
    for (const auto colours : kColourPairs)
        for (const int width : kWidths) {
            SCOPED_TRACE(testing::Message() << "colours " << colours[0] << colours[1] << ", " << width << " pixels");
            const std::vector<Pixel> pixels = pixelsOf(width);
            // Samples can't give a negative value, so the -1 behind the row survives only if
            // nobody writes there.
            std::vector<float> out(std::size_t(width) + 1, -1.0f);
            readMosaicRow(reinterpret_cast<const std::uint16_t(*)[4]>(pixels.data()), width, colours, out.data());
            for (int x = 0; x < width; ++x) {
                // Even columns take colours[0] and odd ones colours[1]. The product with the
                // reciprocal is part of the formula: a division by 65535 may round to other bits.
                const float want =
                    float(pixels[std::size_t(x)][std::size_t(colours[std::size_t(x & 1)])]) * (1.0f / 65535.0f);
                // Compares the bits; == would let -0.0 pass for 0.
                ASSERT_EQ(std::memcmp(&out[std::size_t(x)], &want, sizeof want), 0) << "pixel " << x;
            }
            EXPECT_EQ(out.back(), -1.0f) << "nothing written past the row";
        }
}

TEST(MosaicRows, AWrittenRowTakesTheMissingChannelsAndKeepsTheOwnOneAndTheFourth) {
    const float inf = std::numeric_limits<float>::infinity();
    // Negatives, a negative zero, values at the rounding steps, and values past 1 up to infinity,
    // which the clamp must bring into range.
    const float values[] = {0, -0.0f, -0.2f, 1e-9f, 0.5f / 65535, 1.5f / 65535, 0.25f, 0.99999f, 1, 1.3f, inf, -inf};
    constexpr int kValues = int(std::size(values));
    for (const auto colours : kColourPairs)
        for (const int width : kWidths) {
            SCOPED_TRACE(testing::Message() << "colours " << colours[0] << colours[1] << ", " << width << " pixels");
            std::vector<float> planes[3];
            for (int c = 0; c < 3; ++c)
                for (int x = 0; x < width; ++x) planes[c].push_back(values[(x * (2 * c + 1) + c) % kValues]);
            // Keeps the row as it was, with one guard pixel behind it, to check what must not
            // change.
            const std::vector<Pixel> before = pixelsOf(width + 1);
            std::vector<Pixel> pixels = before;
            writeDemosaicedRow(reinterpret_cast<std::uint16_t(*)[4]>(pixels.data()), width, colours, planes[0].data(),
                               planes[1].data(), planes[2].data());
            for (int x = 0; x < width; ++x) {
                const auto at = std::size_t(x);
                Pixel want = before[at];
                // Adding a half before the cast rounds to nearest: 0.25 gives 16384.25, stored as
                // 16384. The clamp comes before the cast, since converting an out-of-range float
                // to an integer is undefined.
                for (int c = 0; c < 3; ++c)
                    if (c != colours[at & 1])
                        want[std::size_t(c)] =
                            std::uint16_t(std::clamp(planes[c][at] * 65535.0f + 0.5f, 0.0f, 65535.0f));
                ASSERT_EQ(pixels[at], want) << "pixel " << x;
            }
            EXPECT_EQ(pixels.back(), before.back()) << "nothing written past the row";
        }
}

}  // namespace
}  // namespace velmora
