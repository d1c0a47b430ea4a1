// Large blocks are kept for the next picture instead of being faulted in again: a request that no
// kept block fits grows a smaller one, and dropped buffers give their memory back.

#include "image/PixelBuffer.h"
#include "util/SpareMemory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace velmora {
namespace {

constexpr std::size_t kMB = std::size_t(1) << 20;

TEST(SpareMemory, ARequestNoSpareFitsGrowsTheLargestSmallerOneKeepingItsBytes) {
    spares::clear();
    {
        spares::Block block = spares::takeOrAllocate(3 * kMB);
        ASSERT_GE(block.bytes, 3 * kMB);
        std::memset(block.data.get(), 0x5a, block.bytes);
        spares::put(std::move(block));
    }
    ASSERT_GE(spares::bytes(), 3 * kMB);

    // Too large for the kept block by the four-times rule, so it is grown, not passed over.
    const spares::Block grown = spares::takeOrAllocate(20 * kMB);
    ASSERT_GE(grown.bytes, 20 * kMB);
    EXPECT_EQ(spares::bytes(), 0u) << "the smaller block was taken, not left beside fresh memory";
    // It may have moved; its bytes must not have.
    for (std::size_t at : {std::size_t(0), 3 * kMB - 1}) EXPECT_EQ(grown.data.get()[at], std::byte{0x5a}) << at;
}

TEST(SpareMemory, DroppedPixelBuffersAndPictureBytesComeBackForTheNextPicture) {
    spares::clear();
    const float4* pixels = nullptr;
    {
        PixelBuffer buffer(Rect{0, 0, 1000, 700});  // 11 MB
        pixels = buffer.view().data;
    }
    EXPECT_GE(spares::bytes(), std::size_t(1000 * 700) * sizeof(float4));
    {
        const PixelBuffer again(Rect{0, 0, 990, 700});
        EXPECT_EQ(again.view().data, pixels);
    }

    spares::clear();
    const std::uint8_t* bytes = nullptr;
    {
        PictureBytes picture(6 * kMB, 7);
        bytes = picture.data();
        EXPECT_EQ(picture[6 * kMB - 1], 7);
    }
    PictureBytes next(6 * kMB);
    EXPECT_EQ(next.data(), bytes);
    EXPECT_EQ(next[0], 0) << "a vector's new elements are still zero, reused memory or not";
    EXPECT_EQ(next[6 * kMB - 1], 0);

    // Small buffers are the allocator's business and are not kept.
    spares::clear();
    { const PictureBytes small(4096, 1); }
    EXPECT_EQ(spares::bytes(), 0u);
}

}  // namespace
}  // namespace velmora
