#include "image/ScaledRows.h"

#include "image/TableIndex.h"

#include <algorithm>

namespace velmora {

namespace {

bool within(int v, int first, int count) { return v >= first && v < first + count; }

}  // namespace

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

ScaledRows::ScaledRows(const PixelView& outer, const PixelView& inner, const Affine& inverse, int x0, int width)
    : ScaledRows(outer, inverse, x0, width) {
    m_inner = inner;
    for (Tap& c : m_columns) {
        c.innerLow = within(c.index, inner.x0(), inner.width());
        c.innerHigh = within(c.index + 1, inner.x0(), inner.width());
    }
}

float4 ScaledRows::at(int x, int y) const {
    if (!within(x, m_source.x0(), m_source.width()) || !within(y, m_source.y0(), m_source.height())) return {0, 0, 0, 0};
    if (m_inner && within(x, m_inner->x0(), m_inner->width()) && within(y, m_inner->y0(), m_inner->height())) return m_inner->row(y)[x];
    return m_source.row(y)[x];
}

// As PixelView::sample reads one image: both of its branches blend the same four values the same way.
float4 ScaledRows::sample(float2 p) const {
    if (!m_inner) return m_source.sample(p);
    const float fx = p.x - 0.5f, fy = p.y - 0.5f;
    const int x = pixelFloor(fx), y = pixelFloor(fy);
    const float tx = fx - float(x), ty = fy - float(y);
    return mix(mix(at(x, y), at(x + 1, y), tx), mix(at(x, y + 1), at(x + 1, y + 1), tx), ty);
}

void ScaledRows::row(int y, int x, int count, float4* out) const {
    const Tap r = tap(float(m_inverse.d * (float(y) + 0.5f) + m_inverse.ty), m_source.y0(), m_source.height());
    const Tap* columns = m_columns.data() + (x - m_x0);
    if (!r.inside) {
        for (int i = 0; i < count; ++i) out[i] = sample(float2{columns[i].at, r.at});
        return;
    }
    const float4* r0 = m_source.row(r.index);
    const float4* r1 = r0 + m_source.stride;
    const bool inner0 = m_inner && within(r.index, m_inner->y0(), m_inner->height());
    const bool inner1 = m_inner && within(r.index + 1, m_inner->y0(), m_inner->height());
    if (!inner0 && !inner1) {
        for (int i = 0; i < count; ++i) {
            const Tap& c = columns[i];
            out[i] = c.inside ? mix(mix(r0[c.index], r0[c.index + 1], c.weight), mix(r1[c.index], r1[c.index + 1], c.weight), r.weight)
                              : sample(float2{c.at, r.at});
        }
        return;
    }
    // Rows the inner image crosses: each tap from the image that shows there.
    const float4* i0 = inner0 ? m_inner->row(r.index) : r0;
    const float4* i1 = inner1 ? m_inner->row(r.index + 1) : r1;
    for (int i = 0; i < count; ++i) {
        const Tap& c = columns[i];
        if (!c.inside) {
            out[i] = sample(float2{c.at, r.at});
            continue;
        }
        const float4* low0 = c.innerLow ? i0 : r0;
        const float4* high0 = c.innerHigh ? i0 : r0;
        const float4* low1 = c.innerLow ? i1 : r1;
        const float4* high1 = c.innerHigh ? i1 : r1;
        out[i] = mix(mix(low0[c.index], high0[c.index + 1], c.weight), mix(low1[c.index], high1[c.index + 1], c.weight), r.weight);
    }
}

}  // namespace velmora
