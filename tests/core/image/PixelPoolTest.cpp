// Working memory outlives the render that used it, within a bound, so the next render reuses it
// instead of faulting fresh pages in.

#include "image/PixelPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

constexpr Rect kLarge{0, 0, 1000, 700};  // 11 MB of working pixels

TEST(PixelPool, AFinishedRendersBlocksGoToTheNextRender) {
    PixelPool::releaseSpares();  // earlier renders in this process may have filled the store to its bound
    const float4* first = nullptr;
    std::size_t sparesBefore = 0;
    {
        PixelPool pool;
        PixelPool::Lease lease = pool.acquire(kLarge);
        first = lease.span().data;
        sparesBefore = PixelPool::spareBytes();
    }
    EXPECT_GE(PixelPool::spareBytes(), sparesBefore + std::size_t(kLarge.pixelCount()) * sizeof(float4));
    PixelPool next;
    // A slightly different rectangle still fits the kept block.
    const PixelPool::Lease lease = next.acquire({5, 7, 1000, 690});
    EXPECT_EQ(lease.span().data, first);
    EXPECT_EQ(PixelPool::spareBytes(), sparesBefore);
}

TEST(PixelPool, SpareMemoryStaysWithinItsBoundAndSmallBlocksAreNotKept) {
    const std::size_t before = PixelPool::spareBytes();
    {
        PixelPool pool;
        (void)pool.acquire({0, 0, 64, 64});  // 64 KB: the allocator's own business
    }
    EXPECT_EQ(PixelPool::spareBytes(), before);

    // Far more than the bound, in blocks that are all alive at once, then all given back.
    const Rect rect{0, 0, 4096, 1024};  // 64 MB
    const int count = int(PixelPool::maxSpareBytes() / (std::size_t(rect.pixelCount()) * sizeof(float4))) + 4;
    {
        PixelPool pool;
        std::vector<PixelPool::Lease> leases;
        for (int i = 0; i < count; ++i) leases.push_back(pool.acquire(rect));
    }
    EXPECT_LE(PixelPool::spareBytes(), PixelPool::maxSpareBytes());
    EXPECT_GT(PixelPool::spareBytes(), PixelPool::maxSpareBytes() / 2);
}

}  // namespace
}  // namespace velmora
