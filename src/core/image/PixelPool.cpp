#include "image/PixelPool.h"

#include "util/Error.h"

#include <algorithm>
#include <utility>

namespace velmora {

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
    } else {
        lease.m_data.reset(new float4[count]);
        lease.m_capacity = count;
    }
    lease.m_pool = this;
    lease.m_rect = rect;
    return lease;
}

void PixelPool::take(std::unique_ptr<float4[]> data, std::size_t capacity) {
    m_idle.push_back({std::move(data), capacity});
    if (m_idle.size() <= kMaxIdleBlocks) return;
    // Past the cap the smallest block goes: it saves the least work when reused.
    m_idle.erase(std::min_element(m_idle.begin(), m_idle.end(),
                                  [](const Block& a, const Block& b) { return a.capacity < b.capacity; }));
}

}  // namespace velmora
