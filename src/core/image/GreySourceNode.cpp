#include "image/GreySourceNode.h"

#include "image/KernelAdapter.h"
#include "image/Parallel.h"
#include "util/Error.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>

namespace velmora {

GreySourceNode::GreySourceNode(const Rect& rect, float alpha) : m_rect(rect), m_alpha(alpha) {
    if (rect.isEmpty()) {
        m_rect = {};
        return;
    }
    if (rect.isInfinite() || rect != rect.integral()) fatal("GreySourceNode needs a finite whole-pixel rectangle");
    m_values = spares::Lent(spares::takeOrAllocate(std::size_t(rect.pixelCount()) * sizeof(float)));
}

bool GreySourceNode::store(const PixelView& from) {
    const std::uint32_t alpha = std::bit_cast<std::uint32_t>(m_alpha);
    std::atomic<bool> grey{true};
    const int x0 = from.x0(), width = from.width();
    parallelRows(from.y0(), from.y0() + from.height(), width, [&](int y) {
        if (!grey.load(std::memory_order_relaxed)) return;
        const float4* in = from.row(y) + x0;
        float* out = row(y) + (x0 - int(m_rect.x));
        for (int x = 0; x < width; ++x) {
            const auto r = std::bit_cast<std::uint32_t>(in[x].r);
            if (r != std::bit_cast<std::uint32_t>(in[x].g) || r != std::bit_cast<std::uint32_t>(in[x].b) ||
                std::bit_cast<std::uint32_t>(in[x].a) != alpha)
                return grey.store(false, std::memory_order_relaxed);
            out[x] = in[x].r;
        }
    });
    return grey.load();
}

void GreySourceNode::readRow(int x, int y, int count, float4* out) const {
    const float* in = row(y) + (x - int(m_rect.x));
    for (int i = 0; i < count; ++i) out[i] = {in[i], in[i], in[i], m_alpha};
}

void GreySourceNode::readPlanes(int x, int y, int count, float* planes) const {
    requireSpanPixels(count);
    const float* in = row(y) + (x - int(m_rect.x));
    for (int c = 0; c < 3; ++c) std::copy_n(in, count, planes + c * kSpanPixels);
    std::fill_n(planes + 3 * kSpanPixels, count, m_alpha);
}

}  // namespace velmora
