/*
 * Resamples an image bilinearly under a scale and a shift. Construction turns each output column
 * into a tap: a source index, a weight and whether both neighbours lie inside. A row then needs
 * one more tap, for its height, and the two are combined, along the source rows first and across
 * them second. Taps inside go to vector kernels chosen at run time, with mix finishing the columns
 * those leave, and border taps fall back to sample. For stacked layers, bit masks kept per column
 * and worked out per row tell which layer gives each pixel. When scaling up, rows and PlaneReader
 * also keep the last two source rows already blended along the columns.
 */
#include "image/ScaledRows.h"

#include "image/KernelAdapter.h"
#include "image/TableIndex.h"
#include "util/Error.h"

#include <immintrin.h>
#include <algorithm>
#include <bit>
#include <cmath>

namespace velmora {

namespace {

// Values between two rows' blends along them, at weight wy: mix's arithmetic, value by value.
[[VELMORA_SPAN_CLONES]] void blendAcross(const float* __restrict top, const float* __restrict bottom, float wy,
                                         int count, float* __restrict out) {
    for (int i = 0; i < count; ++i) out[i] = top[i] + (bottom[i] - top[i]) * wy;
}

// The same for planes of a span of `count` pixels.
void blendPlanesAcross(const float* top, const float* bottom, float wy, int count, float* out) {
    for (int c = 0; c < 4; ++c)
        blendAcross(top + c * kSpanPixels, bottom + c * kSpanPixels, wy, count, out + c * kSpanPixels);
}

// Half-open range: with first 2 and count 3 it holds 2, 3 and 4. A count of zero holds nothing.
bool within(int v, int first, int count) { return v >= first && v < first + count; }

// Four pixels in the four 128-bit lanes of one register, and one weight per lane.
[[gnu::target("avx512f")]] inline __m512 fourPixels(const float4* p0, const float4* p1, const float4* p2,
                                                    const float4* p3) {
    // The cast leaves the upper three lanes undefined, so all three inserts are needed.
    // _mm_load_ps requires each pixel to be 16-byte aligned.
    const __m512 v = _mm512_castps128_ps512(_mm_load_ps(&p0->r));
    return _mm512_insertf32x4(_mm512_insertf32x4(_mm512_insertf32x4(v, _mm_load_ps(&p1->r), 1), _mm_load_ps(&p2->r), 2),
                              _mm_load_ps(&p3->r), 3);
}
[[gnu::target("avx512f")]] inline __m512 fourWeights(float w0, float w1, float w2, float w3) {
    const __m512 v = _mm512_castps128_ps512(_mm_set1_ps(w0));
    return _mm512_insertf32x4(_mm512_insertf32x4(_mm512_insertf32x4(v, _mm_set1_ps(w1), 1), _mm_set1_ps(w2), 2),
                              _mm_set1_ps(w3), 3);
}

// Two pixels in the two 128-bit lanes of one register, and one weight per lane.
[[gnu::target("avx2")]] inline __m256 twoPixels(const float4* p0, const float4* p1) {
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_load_ps(&p0->r)), _mm_load_ps(&p1->r), 1);
}
[[gnu::target("avx2")]] inline __m256 twoWeights(float w0, float w1) {
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_set1_ps(w0)), _mm_set1_ps(w1), 1);
}

// One row's pixels at four (two) columns blended with the pixel after each: mix's arithmetic.
[[gnu::target("avx512f")]] inline __m512 fourAlong(const float4* row, int i0, int i1, int i2, int i3, __m512 wx) {
    // Reads one pixel past each index, so callers pass only taps marked inside.
    const __m512 a = fourPixels(row + i0, row + i1, row + i2, row + i3),
                 b = fourPixels(row + i0 + 1, row + i1 + 1, row + i2 + 1, row + i3 + 1);
    // Keep the form a + (b - a) * w: a * (1 - w) + b * w can round differently, and the vector and
    // one-by-one columns of a row would no longer agree.
    return _mm512_add_ps(a, _mm512_mul_ps(_mm512_sub_ps(b, a), wx));
}
[[gnu::target("avx2")]] inline __m256 twoAlong(const float4* row, int i0, int i1, __m256 wx) {
    const __m256 a = twoPixels(row + i0, row + i1), b = twoPixels(row + i0 + 1, row + i1 + 1);
    return _mm256_add_ps(a, _mm256_mul_ps(_mm256_sub_ps(b, a), wx));
}

}  // namespace

// Pixel centres lie at half coordinates, so half is taken off before flooring. For example, at
// 3.75 gives f 3.25, index 3 and weight 0.25. Over first 0 and count 4 that tap is not inside,
// because its second neighbour would be pixel 4.
ScaledRows::Tap ScaledRows::tap(float at, int first, int count) {
    const float f = at - 0.5f;
    const int index = pixelFloor(f);
    return Tap{at, index, f - float(index), index >= first && index + 1 < first + count};
}

ScaledRows::ScaledRows(const PixelView& source, const Affine& inverse, int x0, int width)
    : m_source(source), m_inverse(inverse), m_x0(x0), m_columns(static_cast<std::size_t>(std::max(width, 0))) {
    // Each column's centre is mapped from its absolute position, not stepped from the column
    // before, so no rounding error builds up along the row. With a 0.5 and tx 0, output column 3
    // maps to 1.75: index 1, weight 0.25. A negative width leaves no columns and skips the loop.
    for (int i = 0; i < width; ++i)
        m_columns[std::size_t(i)] =
            tap(float(inverse.a * (float(x0 + i) + 0.5f) + inverse.tx), source.x0(), source.width());
}

ScaledRows::ScaledRows(const Rect& region, const std::vector<PixelView>& layers, const Affine& inverse, int x0,
                       int width)
    : ScaledRows(PixelView{nullptr, region, 0}, inverse, x0, width) {
    // The limit comes from the 16-bit masks in Tap and from the fixed arrays in layeredRow: one
    // bit and one entry per layer. The view handed to the other constructor has null pixels, so
    // with layers present m_source may be asked for its rectangle but not for a row.
    if (layers.empty() || layers.size() > std::size_t(kMaxLayers)) fatal("ScaledRows takes 1 to 16 layers");
    m_layers = layers;
    for (Tap& c : m_columns)
        for (std::size_t k = 0; k < m_layers.size(); ++k) {
            const PixelView& layer = m_layers[k];
            // Bit k stands for layer k, so the lowest set bit is the topmost layer. These masks
            // cover columns alone; rowsHolding gives the matching masks for rows, and the AND of
            // the two tells which layers hold a pixel.
            c.low |= std::uint16_t(within(c.index, layer.x0(), layer.width()) << k);
            c.high |= std::uint16_t(within(c.index + 1, layer.x0(), layer.width()) << k);
        }
}

std::uint16_t ScaledRows::rowsHolding(int y) const {
    std::uint16_t mask = 0;
    for (std::size_t k = 0; k < m_layers.size(); ++k)
        mask |= std::uint16_t(within(y, m_layers[k].y0(), m_layers[k].height()) << k);
    return mask;
}

float4 ScaledRows::at(int x, int y) const {
    // The region is tested before the layers, so a layer reaching beyond it shows nothing there.
    if (!within(x, m_source.x0(), m_source.width()) || !within(y, m_source.y0(), m_source.height()))
        return {0, 0, 0, 0};
    // The first match wins, which makes the order of m_layers the stacking order.
    for (const PixelView& layer : m_layers)
        if (within(x, layer.x0(), layer.width()) && within(y, layer.y0(), layer.height())) return layer.row(y)[x];
    return {0, 0, 0, 0};
}

// As PixelView::sample reads one image: both of its branches blend the same four values the same way.
float4 ScaledRows::sample(float2 p) const {
    if (m_layers.empty()) return m_source.sample(p);
    const float fx = p.x - 0.5f, fy = p.y - 0.5f;
    const int x = pixelFloor(fx), y = pixelFloor(fy);
    const float tx = fx - float(x), ty = fy - float(y);
    return mix(mix(at(x, y), at(x + 1, y), tx), mix(at(x, y + 1), at(x + 1, y + 1), tx), ty);
}

// Four columns at a time on AVX-512, each tap a 128-bit lane: the arithmetic of mix, channel by
// channel, so the same bits as one column at a time.
[[gnu::target("avx512f")]] int ScaledRows::blendInside(const float4* r0, const float4* r1, const Tap* columns,
                                                       int first, int count, float wy, float4* out) {
    const __m512 vy = _mm512_set1_ps(wy);
    int i = first;
    for (; i + 4 <= count; i += 4) {
        const Tap* c = columns + i;
        // One tap outside stops the whole group of four, even when the first three could be
        // blended. The caller then does a single column and calls again from the next.
        if (!(c[0].inside && c[1].inside && c[2].inside && c[3].inside)) break;
        const __m512 wx = fourWeights(c[0].weight, c[1].weight, c[2].weight, c[3].weight);
        const int i0 = c[0].index, i1 = c[1].index, i2 = c[2].index, i3 = c[3].index;
        const __m512 top = fourAlong(r0, i0, i1, i2, i3, wx), bottom = fourAlong(r1, i0, i1, i2, i3, wx);
        // An unaligned store, since out plus i pixels need not fall on a 64-byte boundary.
        _mm512_storeu_ps(&out[i].r, _mm512_add_ps(top, _mm512_mul_ps(_mm512_sub_ps(bottom, top), vy)));
    }
    // Equals first when nothing was written, so a caller must advance by itself to make progress.
    return i;
}

// The same two columns at a time on AVX2.
[[gnu::target("avx2")]] int ScaledRows::blendInsideAvx2(const float4* r0, const float4* r1, const Tap* columns,
                                                        int first, int count, float wy, float4* out) {
    const __m256 vy = _mm256_set1_ps(wy);
    int i = first;
    for (; i + 2 <= count; i += 2) {
        const Tap* c = columns + i;
        if (!(c[0].inside && c[1].inside)) break;
        const __m256 wx = twoWeights(c[0].weight, c[1].weight);
        const int i0 = c[0].index, i1 = c[1].index;
        const __m256 top = twoAlong(r0, i0, i1, wx), bottom = twoAlong(r1, i0, i1, wx);
        _mm256_storeu_ps(&out[i].r, _mm256_add_ps(top, _mm256_mul_ps(_mm256_sub_ps(bottom, top), vy)));
    }
    return i;
}

// One source row blended along four columns at a time on AVX-512, two on AVX2: blendInside's
// arithmetic for the row alone.
[[gnu::target("avx512f")]] int ScaledRows::alongInside(const float4* r0, const Tap* columns, int first, int count,
                                                       float4* out) {
    int i = first;
    for (; i + 4 <= count; i += 4) {
        const Tap* c = columns + i;
        if (!(c[0].inside && c[1].inside && c[2].inside && c[3].inside)) break;
        const __m512 wx = fourWeights(c[0].weight, c[1].weight, c[2].weight, c[3].weight);
        _mm512_storeu_ps(&out[i].r, fourAlong(r0, c[0].index, c[1].index, c[2].index, c[3].index, wx));
    }
    return i;
}

[[gnu::target("avx2")]] int ScaledRows::alongInsideAvx2(const float4* r0, const Tap* columns, int first, int count,
                                                        float4* out) {
    int i = first;
    for (; i + 2 <= count; i += 2) {
        const Tap* c = columns + i;
        if (!(c[0].inside && c[1].inside)) break;
        const __m256 wx = twoWeights(c[0].weight, c[1].weight);
        _mm256_storeu_ps(&out[i].r, twoAlong(r0, c[0].index, c[1].index, wx));
    }
    return i;
}

// The wider set is tested first, as processors with AVX-512 also report AVX2. The test must come
// before any call, because running these instructions on a processor without them faults. Callers
// check for null.
ScaledRows::AlongInside ScaledRows::wideAlong() {
    if (__builtin_cpu_supports("avx512f")) return alongInside;
    if (__builtin_cpu_supports("avx2")) return alongInsideAvx2;
    return nullptr;
}

ScaledRows::BlendInside ScaledRows::wideBlend() {
    if (__builtin_cpu_supports("avx512f")) return blendInside;
    if (__builtin_cpu_supports("avx2")) return blendInsideAvx2;
    return nullptr;
}

void ScaledRows::row(int y, int x, int count, float4* out) const {
    const Tap r = tap(float(m_inverse.d * (float(y) + 0.5f) + m_inverse.ty), m_source.y0(), m_source.height());
    // The taps are stored from m_x0 on, so x must not be less than it; from here i counts from the
    // start of the run.
    const Tap* columns = m_columns.data() + (x - m_x0);
    // One of the two source rows lies outside, so no column can read both directly.
    if (!r.inside) {
        for (int i = 0; i < count; ++i) out[i] = sample(float2{columns[i].at, r.at});
        return;
    }
    if (!m_layers.empty()) return layeredRow(r, columns, count, out);
    const float4* r0 = m_source.row(r.index);
    // The stride counts pixels, since it is added to a float4 pointer.
    const float4* r1 = r0 + m_source.stride;
    static const BlendInside wide = wideBlend();
    for (int i = 0; i < count; ++i) {
        // The kernel moves i to the first column it left, which the code below then handles before
        // the kernel is tried again. With 10 inside columns on AVX-512 it writes 0 to 7 and
        // returns 8; columns 8 and 9 are then done singly.
        if (wide && (i = wide(r0, r1, columns, i, count, r.weight, out)) == count) break;
        const Tap& c = columns[i];
        out[i] = c.inside ? mix(mix(r0[c.index], r0[c.index + 1], c.weight),
                                mix(r1[c.index], r1[c.index + 1], c.weight), r.weight)
                          : sample(float2{c.at, r.at});
    }
}

void ScaledRows::rows(int y0, int y1, PixelSpan dst) const {
    const int width = int(m_columns.size());
    // Below a step of one source row per output row, neighbouring output rows tend to need the
    // same source rows. At larger steps, or with layers, each row goes through row() instead.
    const bool keeps = m_layers.empty() && std::fabs(m_inverse.d) < 1;
    std::vector<float4> along[2];
    int held[2] = {0, 0};
    bool made[2] = {false, false};
    std::vector<int> border;
    if (keeps)
        for (int i = 0; i < width; ++i)
            if (!m_columns[std::size_t(i)].inside) border.push_back(i);
    static const AlongInside wide = wideAlong();
    // Source row `sourceRow` blended along every column: kept, or made over the other than `keep`.
    const auto blended = [&](int sourceRow, int keep) -> int {
        // Returns the slot, 0 or 1, not the row. A row already held is reused whatever keep says.
        for (int k = 0; k < 2; ++k)
            if (made[k] && held[k] == sourceRow) return k;
        const int k = keep == 0 ? 1 : 0;
        made[k] = true, held[k] = sourceRow;
        along[k].resize(std::size_t(width));
        const float4* source = m_source.row(sourceRow);
        float4* out = along[k].data();
        for (int i = 0; i < width; ++i) {
            if (wide && (i = wide(source, m_columns.data(), i, width, out)) == width) break;
            const Tap& c = m_columns[std::size_t(i)];
            // Border columns get a clear placeholder, which the sampled value replaces once the
            // rows have been blended across.
            out[i] = c.inside ? mix(source[c.index], source[c.index + 1], c.weight) : float4{0, 0, 0, 0};
        }
        return k;
    };
    for (int y = y0; y < y1; ++y) {
        float4* out = dst.row(y) + m_x0;
        const Tap r = tap(float(m_inverse.d * (float(y) + 0.5f) + m_inverse.ty), m_source.y0(), m_source.height());
        if (!keeps || !r.inside) {
            row(y, m_x0, width, out);
            continue;
        }
        // When d is negative the source rows are walked upwards, so the bottom row may be the one
        // already held. Passing its slot as keep stops the top row from being made over it.
        int lower = -1;
        for (int k = 0; k < 2; ++k)
            if (made[k] && held[k] == r.index + 1) lower = k;
        // With d 0.5 and ty 0, output rows 1 and 2 both lie between source rows 0 and 1 and share
        // their blends. Row 3 needs 1 and 2: row 1 is found in slot 1, and row 2 is made in slot 0
        // over row 0.
        const int top = blended(r.index, lower);
        const int bottom = blended(r.index + 1, top);
        blendAcross(&along[top][0].r, &along[bottom][0].r, r.weight, 4 * width, &out->r);
        // Must follow blendAcross, which writes these columns from the placeholders.
        for (int i : border) out[i] = sample(float2{m_columns[std::size_t(i)].at, r.at});
    }
}

// Each tap from the topmost layer that holds its pixel. Where the four pixels of a run of taps all
// come from one layer, the run is blended as a row of that layer alone, several columns at a time.
void ScaledRows::layeredRow(const Tap& r, const Tap* columns, int count, float4* out) const {
    const std::uint16_t held0 = rowsHolding(r.index), held1 = rowsHolding(r.index + 1);
    const float4* rows0[kMaxLayers];
    const float4* rows1[kMaxLayers];
    for (std::size_t k = 0; k < m_layers.size(); ++k) {
        // Stays null where the layer lacks the row. An entry is read only after its mask bit has
        // been checked.
        rows0[k] = held0 >> k & 1 ? m_layers[k].row(r.index) : nullptr;
        rows1[k] = held1 >> k & 1 ? m_layers[k].row(r.index + 1) : nullptr;
    }
    static const BlendInside wide = wideBlend();
    for (int i = 0; i < count;) {
        const Tap& c = columns[i];
        // The layers holding the four pixels: a and b on the upper row, d and e on the lower, left
        // then right.
        const unsigned a = held0 & c.low, b = held0 & c.high, d = held1 & c.low, e = held1 & c.high;
        // A pixel that no layer holds must read as clear, which sample takes care of.
        if (!c.inside || !a || !b || !d || !e) {
            out[i] = sample(float2{c.at, r.at});
            ++i;
            continue;
        }
        // The lowest set bit is the topmost layer holding the upper left pixel. The other three
        // may come from other layers, so r1 can still be null here; it is used only once fromLayer
        // has passed.
        const int k = std::countr_zero(a);
        const float4 *r0 = rows0[k], *r1 = rows1[k];
        // The layers down to k: a tap reads layer k alone when k is the first of them holding each
        // of its four pixels.
        const unsigned top = 2u << k, only = 1u << k, down0 = held0 & (top - 1), down1 = held1 & (top - 1);
        // Bits above k are masked off because layers beneath k do not matter. With k 1, only is 2
        // and the mask is 3: a pixel held by layers 1 and 2 (binary 110) passes, one held by
        // layers 0 and 1 (011) fails since layer 0 covers it.
        const auto fromLayer = [&](const Tap& t) {
            return t.inside && (down0 & t.low) == only && (down0 & t.high) == only && (down1 & t.low) == only &&
                   (down1 & t.high) == only;
        };
        if (!fromLayer(c)) {
            // A seam between layers runs through this tap, so each pixel is fetched from its own
            // topmost layer.
            const float4 pa = rows0[k][c.index], pb = rows0[std::countr_zero(b)][c.index + 1];
            const float4 pd = rows1[std::countr_zero(d)][c.index], pe = rows1[std::countr_zero(e)][c.index + 1];
            out[i] = mix(mix(pa, pb, c.weight), mix(pd, pe, c.weight), r.weight);
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < count && fromLayer(columns[end])) ++end;
        // Passing end as the count keeps the kernel within the run, beyond which r0 and r1 may be
        // the wrong layer's rows. The loop below finishes the columns too few for a full group.
        if (wide) i = wide(r0, r1, columns, i, end, r.weight, out);
        for (; i < end; ++i) {
            const Tap& t = columns[i];
            out[i] =
                mix(mix(r0[t.index], r0[t.index + 1], t.weight), mix(r1[t.index], r1[t.index + 1], t.weight), r.weight);
        }
    }
}

// Holds a reference, so the ScaledRows must outlive the reader. m_pixels is scratch space for one
// span, which is why a count may not exceed kSpanPixels.
ScaledRows::PlaneReader::PlaneReader(const ScaledRows& rows)
    : m_rows(rows), m_keeps(rows.m_layers.empty() && std::fabs(rows.m_inverse.d) < 1), m_pixels(kSpanPixels) {}

// Source row `sourceRow` blended along the span's columns with row()'s arithmetic, channel by
// channel: kept, or made over the other blend than `held`.
const float* ScaledRows::PlaneReader::along(Span& span, int sourceRow, const Along* held) {
    for (const Along& a : span.rows)
        if (a.made && a.sourceRow == sourceRow) return a.planes.data();
    // With held null this picks the first slot. Otherwise the held blend survives, and so does the
    // pointer to its planes that row() may still be using.
    Along& a = &span.rows[0] == held ? span.rows[1] : span.rows[0];
    a.made = true, a.sourceRow = sourceRow;
    a.planes.resize(4 * std::size_t(kSpanPixels));
    const float4* source = m_rows.m_source.row(sourceRow);
    const Tap* columns = m_rows.m_columns.data() + (span.x - m_rows.m_x0);
    float4* blended = m_pixels.data();
    static const AlongInside wide = wideAlong();
    for (int i = 0; i < span.count; ++i) {
        if (wide && (i = wide(source, columns, i, span.count, blended)) == span.count) break;
        const Tap& c = columns[i];
        blended[i] = c.inside ? mix(source[c.index], source[c.index + 1], c.weight) : float4{0, 0, 0, 0};
    }
    // Copies the blend out of m_pixels, which the next call overwrites.
    toPlanes(blended, a.planes.data(), span.count);
    return a.planes.data();
}

void ScaledRows::PlaneReader::row(int y, int x, int count, float* planes) {
    const Tap r = tap(float(m_rows.m_inverse.d * (float(y) + 0.5f) + m_rows.m_inverse.ty), m_rows.m_source.y0(),
                      m_rows.m_source.height());
    if (!m_keeps || !r.inside) {
        m_rows.row(y, x, count, m_pixels.data());
        toPlanes(m_pixels.data(), planes, count);
        return;
    }
    // Spans are told apart by their distance from the first column, so runs starting at multiples
    // of kSpanPixels from it each get a slot of their own.
    const std::size_t slot = std::size_t(std::max(x - m_rows.m_x0, 0) / kSpanPixels);
    // Growing the vector may move the spans, so the reference is taken afterwards.
    if (m_spans.size() <= slot) m_spans.resize(slot + 1);
    Span& span = m_spans[slot];
    const Tap* columns = m_rows.m_columns.data() + (x - m_rows.m_x0);
    // Another run has landed in this slot. Its kept blends belong to different columns, so they
    // are dropped and the border list is rebuilt.
    if (span.x != x || span.count != count) {
        span = Span{x, count, {}, {}};
        for (int i = 0; i < count; ++i)
            if (!columns[i].inside) span.border.push_back(i);
    }
    // The row below's blend, when kept, stays for the bottom; then the top's stays for it.
    const Along* lower = nullptr;
    for (const Along& a : span.rows)
        if (a.made && a.sourceRow == r.index + 1) lower = &a;
    const float* top = along(span, r.index, lower);
    // along returns only the planes, so the slot is found again by comparing their address.
    // Without it, making the bottom blend could overwrite the top one.
    const Along* upper = span.rows[0].made && span.rows[0].planes.data() == top ? &span.rows[0] : &span.rows[1];
    const float* bottom = along(span, r.index + 1, upper);
    blendPlanesAcross(top, bottom, r.weight, count, planes);
    // Replaces the placeholders left by along, so it must come after the blend across.
    for (int i : span.border) {
        const float4 v = m_rows.sample(float2{columns[i].at, r.at});
        planes[i] = v.r, planes[kSpanPixels + i] = v.g, planes[2 * kSpanPixels + i] = v.b,
        planes[3 * kSpanPixels + i] = v.a;
    }
}

}  // namespace velmora
