#pragma once

#include "image/PixelBuffer.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace velmora {

// Working pixel memory reused within a render: a fresh block per node and tile costs more in page
// faults than the pixels themselves. Not thread-safe; one render (and its tiles) owns a pool.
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
        PixelSpan span() const { return {m_data.get(), m_rect, std::ptrdiff_t(m_rect.width)}; }
        PixelView view() const { return span().view(); }

    private:
        friend class PixelPool;
        void giveBack();

        PixelPool* m_pool = nullptr;
        std::unique_ptr<float4[]> m_data;
        std::size_t m_capacity = 0;
        Rect m_rect;
    };

    PixelPool() = default;
    PixelPool(const PixelPool&) = delete;
    PixelPool& operator=(const PixelPool&) = delete;

    // The pool must outlive every lease it hands out.
    Lease acquire(const Rect& rect);
    std::size_t idleBlocks() const { return m_idle.size(); }

private:
    struct Block {
        std::unique_ptr<float4[]> data;
        std::size_t capacity = 0;  // pixels
    };
    static constexpr std::size_t kMaxIdleBlocks = 24;

    void take(std::unique_ptr<float4[]> data, std::size_t capacity);

    std::vector<Block> m_idle;
};

}  // namespace velmora
