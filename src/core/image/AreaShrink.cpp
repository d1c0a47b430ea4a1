#include "image/AreaShrink.h"

#include "image/Parallel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

// One axis's cells: output o reads source[k] with weight[k] for start[o] <= k < start[o + 1].
struct Cells {
    std::vector<int> start, source;
    std::vector<float> weight;
};

// OpenCV's table for INTER_AREA (computeResizeAreaTab), with its doubles and its 1e-3 slack, so
// that every weight rounds to the same float.
Cells cellsOf(int sourceSize, int size, double scale) {
    Cells c;
    c.start.reserve(std::size_t(size) + 1);
    const auto add = [&](int s, double w) { c.source.push_back(s), c.weight.push_back(float(w)); };
    for (int o = 0; o < size; ++o) {
        c.start.push_back(int(c.source.size()));
        const double from = o * scale, to = from + scale;
        const double cell = std::min(scale, sourceSize - from);
        int first = int(std::ceil(from)), last = int(std::floor(to));
        last = std::min(last, sourceSize - 1);
        first = std::min(first, last);
        if (first - from > 1e-3) add(first - 1, (first - from) / cell);
        for (int s = first; s < last; ++s) add(s, 1.0 / cell);
        if (to - last > 1e-3) add(last, std::min(std::min(to - last, 1.), cell) / cell);
    }
    c.start.push_back(int(c.source.size()));
    return c;
}

#if defined(__SSE2__)
using Lanes = __m128;
inline Lanes load(const float4& p) { return _mm_load_ps(&p.r); }
inline void store(float4& p, Lanes v) { _mm_store_ps(&p.r, v); }
inline Lanes zeros() { return _mm_setzero_ps(); }
// Multiplied, then added, each rounded: OpenCV's loop is built without fused multiply-adds.
inline Lanes plusScaled(Lanes sum, Lanes v, float w) { return _mm_add_ps(sum, _mm_mul_ps(v, _mm_set1_ps(w))); }
inline Lanes scaled(Lanes v, float w) { return _mm_mul_ps(_mm_set1_ps(w), v); }
#else
using Lanes = float4;
inline Lanes load(const float4& p) { return p; }
inline void store(float4& p, Lanes v) { p = v; }
inline Lanes zeros() { return {0, 0, 0, 0}; }
inline Lanes plusScaled(Lanes sum, Lanes v, float w) { return sum + v * w; }
inline Lanes scaled(Lanes v, float w) { return v * w; }
#endif

// The cells of a shrink from `from` to width × height; absent for the sizes OpenCV takes another
// path for.
std::optional<std::pair<Cells, Cells>> cellsOfShrink(const PixelView& from, int width, int height) {
    const int sourceWidth = from.width(), sourceHeight = from.height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return std::nullopt;
    // As cv::resize works the ratios out and picks its path.
    const double sx = 1. / (double(width) / sourceWidth), sy = 1. / (double(height) / sourceHeight);
    if (sx < 1 || sy < 1) return std::nullopt;
    const bool wholeRatios = std::abs(sx - std::round(sx)) < DBL_EPSILON && std::abs(sy - std::round(sy)) < DBL_EPSILON;
    if (wholeRatios) return std::nullopt;
    return std::pair{cellsOf(sourceWidth, width, sx), cellsOf(sourceHeight, height, sy)};
}

// Output rows [first, end) into `out` (row first at out, `stride` pixels a row). Each row is the
// same whatever band it is made in.
class RowShrinker {
public:
    RowShrinker(const PixelView& from, const Cells& columns, const Cells& rows)
        : m_from(from),
          m_columns(columns),
          m_rows(rows),
          m_across(static_cast<std::size_t>(columns.start.size() - 1)) {}

    void shrink(int first, int end, float4* out, std::ptrdiff_t stride) {
        const int width = int(m_across.size());
        // The tables through locals: a store of lanes may alias anything, and the vectors' own
        // pointers were read again for every tap.
        float4* sums = m_across.data();
        const int* starts = m_columns.start.data();
        const int* sources = m_columns.source.data();
        const float* weights = m_columns.weight.data();
        for (int o = first; o < end; ++o, out += stride) {
            for (int k = m_rows.start[std::size_t(o)]; k < m_rows.start[std::size_t(o) + 1]; ++k) {
                const int y = m_rows.source[std::size_t(k)];
                if (y != m_held) {
                    const float4* row = m_from.data + std::ptrdiff_t(y) * m_from.stride;
                    for (int x = 0; x < width; ++x) {
                        Lanes sum = zeros();
                        for (int t = starts[x], last = starts[x + 1]; t < last; ++t)
                            sum = plusScaled(sum, load(row[sources[t]]), weights[t]);
                        store(sums[x], sum);
                    }
                    m_held = y;
                }
                const float w = m_rows.weight[std::size_t(k)];
                if (k == m_rows.start[std::size_t(o)])
                    for (int x = 0; x < width; ++x) store(out[x], scaled(load(sums[x]), w));
                else
                    for (int x = 0; x < width; ++x) store(out[x], plusScaled(load(out[x]), load(sums[x]), w));
            }
        }
    }

private:
    const PixelView& m_from;
    const Cells& m_columns;
    const Cells& m_rows;
    // A source row's sums across, kept while the next output row starts on the same row.
    std::vector<float4> m_across;
    int m_held = -1;
};

}  // namespace

bool shrinkByArea(const PixelView& from, const PixelSpan& into) {
    const auto cells = cellsOfShrink(from, into.width(), into.height());
    if (!cells) return false;
    parallelBands(0, into.height(), into.width(), [&](int first, int end) {
        RowShrinker(from, cells->first, cells->second)
            .shrink(first, end, into.data + std::ptrdiff_t(first) * into.stride, into.stride);
    });
    return true;
}

bool shrinkRowsInBands(const PixelView& from, int width, int height, int bandRows, const BandSink& take) {
    const auto cells = cellsOfShrink(from, width, height);
    if (!cells) return false;
    bandRows = std::max(bandRows, 1);
    parallelBands(0, height, width, [&](int first, int end) {
        RowShrinker shrinker(from, cells->first, cells->second);
        std::vector<float4> band(std::size_t(std::min(bandRows, end - first)) * std::size_t(width));
        for (int b = first; b < end; b += bandRows) {
            const int e = std::min(end, b + bandRows);
            shrinker.shrink(b, e, band.data(), width);
            take(b, e, band.data());
        }
    });
    return true;
}

}  // namespace velmora
