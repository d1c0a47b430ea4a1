// Large blocks are kept for the next picture instead of being faulted in again: a request that no
// kept block fits grows a smaller one, and dropped buffers give their memory back.

#include "image/PixelBuffer.h"
#include "util/SpareMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace velmora {
namespace {

constexpr std::size_t kMB = std::size_t(1) << 20;

TEST(SpareMemory, TheBoundFollowsTheMachineWithinItsLimits) {
    constexpr std::size_t kGB = std::size_t(1) << 30;
    const struct {
        std::size_t machine, bound;
    } cases[] = {{0, 256 * kMB},        {4 * kGB, 256 * kMB},   {8 * kGB, 256 * kMB},   {16 * kGB, 512 * kMB},
                 {24 * kGB, 768 * kMB}, {32 * kGB, 1024 * kMB}, {256 * kGB, 1024 * kMB}};
    for (const auto& c : cases) EXPECT_EQ(spares::maxBytesFor(c.machine), c.bound) << c.machine / kGB << " GB";
}

TEST(SpareMemory, TrimmingFreesTheOldestBlocksFirst) {
    spares::clear();
    // Taken all at once: a block taken after another was put back would take in its pages.
    std::vector<spares::Block> blocks;
    for (const std::size_t megabytes : {2, 3, 4}) blocks.push_back(spares::takeOrAllocate(megabytes * kMB));
    for (spares::Block& block : blocks) spares::put(std::move(block));
    ASSERT_EQ(spares::bytes(), 9 * kMB);
    spares::trimTo(9 * kMB);
    EXPECT_EQ(spares::bytes(), 9 * kMB) << "within the bound nothing goes";
    spares::trimTo(9 * kMB - 1);
    EXPECT_EQ(spares::bytes(), 7 * kMB) << "only the oldest, of 2 MB, went";
    EXPECT_EQ(spares::take(2 * kMB).bytes, 3 * kMB) << "the smallest left fits a 2 MB request";
    spares::trimTo(0);
    EXPECT_EQ(spares::bytes(), 0u);
}

TEST(SpareMemory, ALimitTrimsTheSparesAndBoundsWhatIsKeptWhileItLives) {
    spares::clear();
    std::vector<spares::Block> blocks;
    // Taken all at once: a block taken after another was put back would take that one instead.
    for (const std::size_t megabytes : {2, 3, 4, 5, 2, 3}) blocks.push_back(spares::takeOrAllocate(megabytes * kMB));
    spares::put(std::move(blocks[0]));
    spares::put(std::move(blocks[1]));
    ASSERT_EQ(spares::bytes(), 5 * kMB);
    {
        const spares::Limit outer(4 * kMB);
        EXPECT_EQ(spares::bytes(), 3 * kMB) << "the oldest went at once";
        {
            const spares::Limit inner(2 * kMB);
            EXPECT_EQ(spares::bytes(), 0u) << "the lower limit holds";
            spares::put(std::move(blocks[3]));
            EXPECT_EQ(spares::bytes(), 0u) << "a block larger than the limit is freed, not kept";
        }
        spares::put(std::move(blocks[2]));
        EXPECT_EQ(spares::bytes(), 4 * kMB) << "the outer limit holds again once the inner one is gone";
        spares::put(std::move(blocks[4]));
        EXPECT_EQ(spares::bytes(), 2 * kMB) << "past the limit the oldest go";
    }
    spares::put(std::move(blocks[5]));
    EXPECT_EQ(spares::bytes(), 5 * kMB) << "without a limit the machine's bound holds";
    spares::clear();
}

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

TEST(SpareMemory, ARequestNoSpareFitsTakesThePagesOfSeveralSmallerOnes) {
    spares::clear();
    spares::Block first = spares::takeOrAllocate(8 * kMB), second = spares::takeOrAllocate(6 * kMB);
    std::memset(first.data.get(), 0x11, first.bytes);
    std::memset(second.data.get(), 0x22, second.bytes);
    spares::put(std::move(first));
    spares::put(std::move(second));
    spares::Block whole = spares::takeOrAllocate(16 * kMB);
    ASSERT_GE(whole.bytes, 16 * kMB);
    EXPECT_FALSE(whole.zeroed);
    EXPECT_EQ(spares::bytes(), 0u) << "both smaller blocks went into the larger one";
    // The larger piece first, the other right behind it, the rest fresh.
    const std::byte* data = whole.data.get();
    EXPECT_EQ(data[0], std::byte{0x11});
    EXPECT_EQ(data[8 * kMB - 1], std::byte{0x11});
    EXPECT_EQ(data[8 * kMB], std::byte{0x22});
    EXPECT_EQ(data[14 * kMB - 1], std::byte{0x22});
    EXPECT_EQ(data[whole.bytes - 1], std::byte{0});

    // A block made of pieces is kept and taken whole again, and its pages move on into a larger
    // block as one piece.
    const std::byte* start = data;
    spares::put(std::move(whole));
    spares::Block again = spares::takeOrAllocate(16 * kMB);
    EXPECT_EQ(again.data.get(), start);
    spares::put(std::move(again));
    spares::Block larger = spares::takeOrAllocate(80 * kMB);
    ASSERT_GE(larger.bytes, 80 * kMB);
    EXPECT_EQ(spares::bytes(), 0u);
    EXPECT_EQ(larger.data.get()[0], std::byte{0x11});
    EXPECT_EQ(larger.data.get()[8 * kMB], std::byte{0x22});
    EXPECT_EQ(larger.data.get()[14 * kMB], std::byte{0});
    std::memset(larger.data.get(), 0x33, larger.bytes);  // every page is mapped
    spares::clear();
}

TEST(SpareMemory, ARequestFarSmallerThanASpareIsCutOffItsEnd) {
    spares::clear();
    {
        spares::Block frame = spares::takeOrAllocate(64 * kMB);
        ASSERT_EQ(frame.bytes, 64 * kMB);
        std::memset(frame.data.get(), 0x5a, frame.bytes);
        spares::put(std::move(frame));
    }
    spares::Block tile = spares::takeOrAllocate(4 * kMB);
    ASSERT_EQ(tile.bytes, 4 * kMB);
    EXPECT_FALSE(tile.zeroed);
    EXPECT_EQ(tile.data.get()[0], std::byte{0x5a}) << "the frame's pages, not fresh ones";
    EXPECT_EQ(tile.data.get()[tile.bytes - 1], std::byte{0x5a});
    EXPECT_EQ(spares::bytes(), 60 * kMB) << "the rest stays spare";
    EXPECT_EQ(spares::take(60 * kMB).bytes, 60 * kMB) << "and is taken whole by a request of its size";

    // Not for a request the four-times rule lets a spare serve whole.
    spares::clear();
    spares::put(spares::takeOrAllocate(16 * kMB));
    EXPECT_EQ(spares::takeOrAllocate(4 * kMB).bytes, 16 * kMB);

    // The piece and the rest are mappings of their own: each is freed alone, and a frame asked for
    // again is made of both.
    spares::clear();
    spares::put(spares::takeOrAllocate(64 * kMB));
    spares::Block piece = spares::takeOrAllocate(4 * kMB);
    std::memset(piece.data.get(), 0x11, piece.bytes);
    spares::put(std::move(piece));
    spares::Block whole = spares::takeOrAllocate(64 * kMB);
    ASSERT_EQ(whole.bytes, 64 * kMB);
    EXPECT_EQ(spares::bytes(), 0u);
    EXPECT_FALSE(whole.zeroed);
    std::memset(whole.data.get(), 0x33, whole.bytes);  // every page is mapped
    spares::clear();
}

TEST(SpareMemory, PiecesCutOffOneSpareServeARequestOfItsSizeJoinedInPlace) {
    // Cut off the end for a tile, and off the start for a request that would leave a frame unused.
    for (const std::size_t request : {4 * kMB, 30 * kMB}) {
        SCOPED_TRACE(request);
        spares::clear();
        std::byte* frameStart = nullptr;
        {
            spares::Block frame = spares::takeOrAllocate(96 * kMB);
            ASSERT_EQ(frame.bytes, 96 * kMB);
            frameStart = frame.data.get();
            std::memset(frame.data.get(), 0x5a, frame.bytes);
            spares::put(std::move(frame));
        }
        spares::Block piece = spares::takeOrAllocate(request);
        ASSERT_EQ(piece.bytes, request);
        std::memset(piece.data.get(), 0x11, piece.bytes);
        spares::put(std::move(piece));
        ASSERT_EQ(spares::bytes(), 96 * kMB) << "the piece and the rest, spare apart";
        spares::Block whole = spares::takeOrAllocate(96 * kMB);
        ASSERT_EQ(whole.bytes, 96 * kMB);
        EXPECT_EQ(whole.data.get(), frameStart) << "in its own place: no page moved, none fresh";
        EXPECT_FALSE(whole.zeroed);
        EXPECT_EQ(spares::bytes(), 0u);
        const std::size_t pieceAt = request == 4 * kMB ? 92 * kMB : 0;
        EXPECT_EQ(whole.data.get()[pieceAt], std::byte{0x11});
        EXPECT_EQ(whole.data.get()[request == 4 * kMB ? 0 : 95 * kMB], std::byte{0x5a});
        std::memset(whole.data.get(), 0x33, whole.bytes);  // every page is mapped
        spares::put(std::move(whole));
    }
    spares::clear();
}

TEST(SpareMemory, ASpareThatAFrameOrMoreOfWouldGoUnusedKeepsThatRestSpare) {
    spares::clear();
    {
        spares::Block frame = spares::takeOrAllocate(96 * kMB);
        ASSERT_EQ(frame.bytes, 96 * kMB);
        std::memset(frame.data.get(), 0x5a, frame.bytes);
        spares::put(std::move(frame));
    }
    // Within the four-times rule, so the spare serves it: only its first pages.
    spares::Block picture = spares::takeOrAllocate(30 * kMB);
    ASSERT_EQ(picture.bytes, 30 * kMB);
    EXPECT_FALSE(picture.zeroed);
    EXPECT_EQ(picture.data.get()[0], std::byte{0x5a}) << "the spare's pages, not fresh ones";
    EXPECT_EQ(picture.data.get()[picture.bytes - 1], std::byte{0x5a});
    EXPECT_EQ(spares::bytes(), 66 * kMB) << "the rest stays spare";
    spares::Block rest = spares::take(66 * kMB);
    ASSERT_EQ(rest.bytes, 66 * kMB);
    EXPECT_EQ(rest.data.get(), picture.data.get() + picture.bytes) << "right behind the piece";
    // Each is a mapping of its own, freed alone.
    std::memset(rest.data.get(), 0x33, rest.bytes);
    spares::put(std::move(rest));
    spares::put(std::move(picture));
    // What would go unused short of a frame is served whole, as before.
    spares::clear();
    spares::put(spares::takeOrAllocate(48 * kMB));
    EXPECT_EQ(spares::takeOrAllocate(24 * kMB).bytes, 48 * kMB);
    spares::clear();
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
