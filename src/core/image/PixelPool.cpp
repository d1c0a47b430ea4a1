/*
 * Lends out pixel blocks as leases and collects them for reuse. acquire looks among the pool's
 * idle blocks first and then turns to the process-wide spares; a dropped or overwritten lease
 * returns its block through take, which passes any surplus on to the spares, as the destructor
 * does with the blocks still idle.
 */
#include "image/PixelPool.h"

#include "util/Error.h"

#include <algorithm>
#include <utility>

namespace velmora {

PixelPool::PixelPool() = default;

PixelPool::~PixelPool() {
    for (spares::Block& block : m_idle) spares::put(std::move(block));
}

std::size_t PixelPool::idleBytes() const {
    std::size_t sum = 0;
    for (const spares::Block& block : m_idle) sum += block.bytes;
    return sum;
}

std::size_t PixelPool::spareBytes() { return spares::bytes(); }

void PixelPool::releaseSpares() { spares::clear(); }

PixelPool::Lease& PixelPool::Lease::operator=(Lease&& other) noexcept {
    if (this == &other) return *this;
    // The block held so far goes back first, or the assignments below would overwrite it and the
    // pool would lose it.
    giveBack();
    m_pool = std::exchange(other.m_pool, nullptr);
    m_block = std::exchange(other.m_block, {});
    m_rect = std::exchange(other.m_rect, Rect{});
    return *this;
}

void PixelPool::Lease::giveBack() {
    if (m_pool && m_block.data) m_pool->take(std::exchange(m_block, {}));
    m_pool = nullptr;
    m_block = {};
    m_rect = {};
}

PixelPool::Lease PixelPool::acquire(const Rect& rect) {
    Lease lease;
    if (rect.isEmpty()) return lease;
    if (rect.isInfinite() || rect != rect.integral()) fatal("PixelPool needs a finite whole-pixel rectangle");
    const std::size_t bytes = std::size_t(rect.pixelCount()) * sizeof(float4);
    // The smallest idle block that fits, so large blocks stay for large requests.
    auto best = m_idle.end();
    for (auto it = m_idle.begin(); it != m_idle.end(); ++it)
        if (it->bytes >= bytes && (best == m_idle.end() || it->bytes < best->bytes)) best = it;
    if (best != m_idle.end()) {
        // With 4 MB and 16 MB idle, a 3 MB request gets the 4 MB block; the lease's rect, not the
        // block's size, bounds its pixels.
        lease.m_block = std::move(*best);
        m_idle.erase(best);
    } else {
        lease.m_block = spares::takeOrAllocate(bytes);
    }
    lease.m_pool = this;
    lease.m_rect = rect;
    return lease;
}

void PixelPool::take(spares::Block block) {
    m_idle.push_back(std::move(block));
    // The 25th idle block gets past this, and the one then evicted may be the block just added.
    if (m_idle.size() <= kMaxIdleBlocks) return;
    // Past the cap the smallest block goes to the spares: it saves the least work when reused here.
    const auto smallest = std::min_element(
        m_idle.begin(), m_idle.end(), [](const spares::Block& a, const spares::Block& b) { return a.bytes < b.bytes; });
    spares::put(std::move(*smallest));
    m_idle.erase(smallest);
}

}  // namespace velmora
