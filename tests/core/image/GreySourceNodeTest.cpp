/*
 * Checks that a grey source node accepts a buffer only when each pixel is opaque grey, and that
 * rows read back carry the stored bits.
 */
#include "image/GreySourceNode.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace velmora {
namespace {

// Only pixels that are (v, v, v, 1) to the bit are taken; values come back with their bits.
TEST(GreySourceNode, StoresOnlyGreyOpaquePixelsAndReadsTheirBitsBack) {
    // A NaN equals nothing, itself included, and carries payload bits, so only a comparison of
    // bits can accept it and show it unchanged.
    const float nan = std::bit_cast<float>(std::uint32_t(0x7fc01234));
    const float denormal = std::numeric_limits<float>::denorm_min();
    for (const float v : {0.25f, -0.0f, nan, denormal, 3.5f}) {
        PixelBuffer pixels(Rect{2, 3, 4, 2});
        pixels.span().fill({v, v, v, 1});
        GreySourceNode node(pixels.rect());
        ASSERT_TRUE(node.store(pixels.view())) << v;
        float4 row[4];
        // Coordinates are the image's, not offsets into the buffer: this reads x 3 to 5 of the
        // rectangle's last row.
        node.readRow(3, 4, 3, row);
        for (const float4& p : {row[0], row[2]})
            for (const float c : {p.r, p.g, p.b})
                EXPECT_EQ(std::bit_cast<std::uint32_t>(c), std::bit_cast<std::uint32_t>(v));
        EXPECT_EQ(row[1].a, 1.0f);
    }
    const struct {
        float4 pixel;
        const char* what;
    } refused[] = {
        {{0.5f, 0.4f, 0.5f, 1}, "green differs"},
        {{0.5f, 0.5f, 0.6f, 1}, "blue differs"},
        {{0.5f, 0.5f, 0.5f, 0.5f}, "not opaque"},
        {{0.0f, -0.0f, 0.0f, 1}, "a negative zero beside zeros"},
    };
    for (const auto& c : refused) {
        PixelBuffer pixels(Rect{0, 0, 8, 8});
        pixels.span().fill({0.2f, 0.2f, 0.2f, 1});
        // One bad pixel among 64 must refuse the whole buffer.
        pixels(5, 6) = c.pixel;
        GreySourceNode node(pixels.rect());
        EXPECT_FALSE(node.store(pixels.view())) << c.what;
    }
}

}  // namespace
}  // namespace velmora
