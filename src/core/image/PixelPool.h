#pragma once

#include "image/PixelBuffer.h"
#include "util/SpareMemory.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace velmora {

// Working pixel memory reused within a render: a fresh block per node and tile costs more in page
// faults than the pixels themselves. Not thread-safe; one render (and its tiles) owns a pool.
// A pool's idle blocks outlive it as the process's spare blocks (thread-safe, a bounded number of
// bytes), which the next render's pool takes before asking the system for fresh memory: a stage
// that renders many times (a beauty checkpoint, a materialised mask) would otherwise fault its
// frame-sized blocks in again each time.
class PixelPool {
public:
    // Uninitialised pixels over a whole-pixel rectangle, handed back to the pool when dropped.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept { *this = std::move(other); }
        Lease& operator=(Lease&& other) noexcept;
        ~Lease() { giveBack(); }

        const Rect& rect() const { return m_rect; }
        PixelSpan span() const { return {m_block.as<float4>(), m_rect, std::ptrdiff_t(m_rect.width)}; }
        PixelView view() const { return span().view(); }

    private:
        friend class PixelPool;
        void giveBack();

        PixelPool* m_pool = nullptr;
        spares::Block m_block;
        Rect m_rect;
    };

    PixelPool();
    ~PixelPool();
    PixelPool(const PixelPool&) = delete;
    PixelPool& operator=(const PixelPool&) = delete;

    // The pool must outlive every lease it hands out.
    Lease acquire(const Rect& rect);
    std::size_t idleBlocks() const { return m_idle.size(); }
    std::size_t idleBytes() const;
    // Bytes the process keeps in spare blocks between renders, and their bound.
    static std::size_t spareBytes();
    // Frees every spare block now, for a known start in tests and benchmarks.
    static void releaseSpares();
    static std::size_t maxSpareBytes() { return spares::maxBytes(); }
    static constexpr std::size_t kMinSpareBytes = spares::kMinBytes;  // smaller blocks are not kept

private:
    static constexpr std::size_t kMaxIdleBlocks = 24;

    void take(spares::Block block);

    std::vector<spares::Block> m_idle;
};

}  // namespace velmora
