#include "image/ScaledRows.h"

#include "image/TableIndex.h"

#include <algorithm>

namespace velmora {

ScaledRows::Tap ScaledRows::tap(float at, int first, int count) {
    const float f = at - 0.5f;
    const int index = pixelFloor(f);
    return Tap{at, index, f - float(index), index >= first && index + 1 < first + count};
}

ScaledRows::ScaledRows(const PixelView& source, const Affine& inverse, int x0, int width)
    : m_source(source), m_inverse(inverse), m_x0(x0), m_columns(static_cast<std::size_t>(std::max(width, 0))) {
    for (int i = 0; i < width; ++i)
        m_columns[std::size_t(i)] = tap(float(inverse.a * (float(x0 + i) + 0.5f) + inverse.tx), source.x0(), source.width());
}

void ScaledRows::row(int y, int x, int count, float4* out) const {
    const Tap r = tap(float(m_inverse.d * (float(y) + 0.5f) + m_inverse.ty), m_source.y0(), m_source.height());
    const Tap* columns = m_columns.data() + (x - m_x0);
    if (!r.inside) {
        for (int i = 0; i < count; ++i) out[i] = m_source.sample(float2{columns[i].at, r.at});
        return;
    }
    const float4* r0 = m_source.row(r.index);
    const float4* r1 = r0 + m_source.stride;
    for (int i = 0; i < count; ++i) {
        const Tap& c = columns[i];
        out[i] = c.inside ? mix(mix(r0[c.index], r0[c.index + 1], c.weight), mix(r1[c.index], r1[c.index + 1], c.weight), r.weight)
                          : m_source.sample(float2{c.at, r.at});
    }
}

}  // namespace velmora
