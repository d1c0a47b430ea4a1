#include "image/PixelPool.h"

#include "image/HugePages.h"

#include "util/Error.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <utility>

namespace velmora {

namespace {

struct SpareBlock {
    std::unique_ptr<float4[]> data;
    std::size_t capacity = 0;  // pixels
};

// Blocks of finished renders, oldest first; the oldest go when the bound is passed.
class SpareBlocks {
public:
    static SpareBlocks& shared() {
        static SpareBlocks spares;
        return spares;
    }

    void put(std::unique_ptr<float4[]> data, std::size_t capacity) {
        const std::size_t bytes = capacity * sizeof(float4);
        // The allocator reuses small blocks well by itself; those are freed with `data`.
        if (bytes < PixelPool::kMinSpareBytes || bytes > PixelPool::kMaxSpareBytes) return;
        std::vector<SpareBlock> freed;  // released outside the lock
        std::lock_guard lock(m_lock);
        m_blocks.push_back({std::move(data), capacity});
        m_bytes += bytes;
        while (m_bytes > PixelPool::kMaxSpareBytes) {
            m_bytes -= m_blocks.front().capacity * sizeof(float4);
            freed.push_back(std::move(m_blocks.front()));
            m_blocks.erase(m_blocks.begin());
        }
    }

    // The smallest spare block holding `count` pixels, if it is at most four times as large: a
    // much larger one stays for a request of its size.
    SpareBlock take(std::size_t count) {
        std::lock_guard lock(m_lock);
        auto best = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (it->capacity >= count && it->capacity / 4 <= count && (best == m_blocks.end() || it->capacity < best->capacity))
                best = it;
        if (best == m_blocks.end()) return {};
        SpareBlock block = std::move(*best);
        m_blocks.erase(best);
        m_bytes -= block.capacity * sizeof(float4);
        return block;
    }

    std::size_t bytes() {
        std::lock_guard lock(m_lock);
        return m_bytes;
    }

    void clear() {
        std::vector<SpareBlock> freed;  // released outside the lock
        std::lock_guard lock(m_lock);
        freed.swap(m_blocks);
        m_bytes = 0;
    }

private:
    std::mutex m_lock;
    std::vector<SpareBlock> m_blocks;
    std::size_t m_bytes = 0;
};

}  // namespace

// Made before any pool, so the spares outlive pools owned by objects with static lifetime.
PixelPool::PixelPool() { (void)SpareBlocks::shared(); }

PixelPool::~PixelPool() {
    for (Block& block : m_idle) SpareBlocks::shared().put(std::move(block.data), block.capacity);
}

std::size_t PixelPool::spareBytes() { return SpareBlocks::shared().bytes(); }

void PixelPool::releaseSpares() { SpareBlocks::shared().clear(); }

PixelPool::Lease& PixelPool::Lease::operator=(Lease&& other) noexcept {
    if (this == &other) return *this;
    giveBack();
    m_pool = std::exchange(other.m_pool, nullptr);
    m_data = std::move(other.m_data);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_rect = std::exchange(other.m_rect, Rect{});
    return *this;
}

void PixelPool::Lease::giveBack() {
    if (m_pool && m_data) m_pool->take(std::move(m_data), m_capacity);
    m_pool = nullptr;
    m_data.reset();
    m_capacity = 0;
    m_rect = {};
}

PixelPool::Lease PixelPool::acquire(const Rect& rect) {
    Lease lease;
    if (rect.isEmpty()) return lease;
    if (rect.isInfinite() || rect != rect.integral()) fatal("PixelPool needs a finite whole-pixel rectangle");
    const std::size_t count = std::size_t(rect.pixelCount());
    // The smallest idle block that fits, so large blocks stay for large requests.
    auto best = m_idle.end();
    for (auto it = m_idle.begin(); it != m_idle.end(); ++it)
        if (it->capacity >= count && (best == m_idle.end() || it->capacity < best->capacity)) best = it;
    if (best != m_idle.end()) {
        lease.m_data = std::move(best->data);
        lease.m_capacity = best->capacity;
        m_idle.erase(best);
    } else if (SpareBlock spare = SpareBlocks::shared().take(count); spare.data) {
        lease.m_data = std::move(spare.data);
        lease.m_capacity = spare.capacity;
    } else {
        // Sizes rounded up to one of eight steps per doubling, so a later render's slightly
        // different rectangle fits the block (at most an eighth more memory).
        const std::size_t step = std::max<std::size_t>(std::bit_floor(count) / 8, 1);
        const std::size_t capacity = (count + step - 1) / step * step;
        lease.m_data.reset(new float4[capacity]);
        preferHugePages(lease.m_data.get(), capacity * sizeof(float4));
        lease.m_capacity = capacity;
    }
    lease.m_pool = this;
    lease.m_rect = rect;
    return lease;
}

void PixelPool::take(std::unique_ptr<float4[]> data, std::size_t capacity) {
    m_idle.push_back({std::move(data), capacity});
    if (m_idle.size() <= kMaxIdleBlocks) return;
    // Past the cap the smallest block goes to the spares: it saves the least work when reused here.
    const auto smallest = std::min_element(m_idle.begin(), m_idle.end(),
                                           [](const Block& a, const Block& b) { return a.capacity < b.capacity; });
    SpareBlocks::shared().put(std::move(smallest->data), smallest->capacity);
    m_idle.erase(smallest);
}

}  // namespace velmora
