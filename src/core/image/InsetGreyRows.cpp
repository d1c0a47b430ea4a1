#include "image/InsetGreyRows.h"

#include "image/KernelAdapter.h"

#include <algorithm>

namespace velmora {

std::pair<int, int> InsetGreyRows::inside(int x, int y, int count) const {
    if (y < int(m_rect.minY()) || y >= int(m_rect.maxY())) return {x, x};
    const int begin = std::clamp(int(m_rect.minX()), x, x + count);
    const int end = std::clamp(int(m_rect.maxX()), begin, x + count);
    return {begin, end};
}

void InsetGreyRows::readRow(int x, int y, int count, float4* out) const {
    const auto [begin, end] = inside(x, y, count);
    std::fill(out, out + (begin - x), m_outside);
    if (end > begin) m_grey.readRow(begin, y, end - begin, out + (begin - x));
    std::fill(out + (end - x), out + count, m_outside);
}

void InsetGreyRows::readPlanes(int x, int y, int count, float* planes) const {
    requireSpanPixels(count);
    const auto [begin, end] = inside(x, y, count);
    // The grey values land at their columns of each plane; the colour fills the columns either side.
    if (end > begin) m_grey.readPlanes(begin, y, end - begin, planes + (begin - x));
    for (int c = 0; c < 4; ++c) {
        float* plane = planes + c * kSpanPixels;
        const float value = (&m_outside.r)[c];
        std::fill(plane, plane + (begin - x), value);
        std::fill(plane + (end - x), plane + count, value);
    }
}

}  // namespace velmora
