#include "image/AreaShrink.h"

#include "image/Parallel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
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

}  // namespace

bool shrinkByArea(const PixelView& from, const PixelSpan& into) {
    const int sourceWidth = from.width(), sourceHeight = from.height(), width = into.width(), height = into.height();
    if (sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0) return false;
    // As cv::resize works the ratios out and picks its path.
    const double sx = 1. / (double(width) / sourceWidth), sy = 1. / (double(height) / sourceHeight);
    if (sx < 1 || sy < 1) return false;
    const bool wholeRatios = std::abs(sx - std::round(sx)) < DBL_EPSILON && std::abs(sy - std::round(sy)) < DBL_EPSILON;
    if (wholeRatios) return false;

    const Cells columns = cellsOf(sourceWidth, width, sx), rows = cellsOf(sourceHeight, height, sy);
    parallelBands(0, height, width, [&](int first, int end) {
        // A source row's sums across, kept while the next output row starts on the same row.
        std::vector<float4> across(static_cast<std::size_t>(width));
        // The tables through locals: a store of lanes may alias anything, and the vectors' own
        // pointers were read again for every tap.
        float4* sums = across.data();
        const int* starts = columns.start.data();
        const int* sources = columns.source.data();
        const float* weights = columns.weight.data();
        int held = -1;
        for (int o = first; o < end; ++o) {
            float4* out = into.data + std::ptrdiff_t(o) * into.stride;
            for (int k = rows.start[std::size_t(o)]; k < rows.start[std::size_t(o) + 1]; ++k) {
                const int y = rows.source[std::size_t(k)];
                if (y != held) {
                    const float4* row = from.data + std::ptrdiff_t(y) * from.stride;
                    for (int x = 0; x < width; ++x) {
                        Lanes sum = zeros();
                        for (int t = starts[x], last = starts[x + 1]; t < last; ++t)
                            sum = plusScaled(sum, load(row[sources[t]]), weights[t]);
                        store(sums[x], sum);
                    }
                    held = y;
                }
                const float w = rows.weight[std::size_t(k)];
                if (k == rows.start[std::size_t(o)])
                    for (int x = 0; x < width; ++x) store(out[x], scaled(load(sums[x]), w));
                else
                    for (int x = 0; x < width; ++x) store(out[x], plusScaled(load(out[x]), load(sums[x]), w));
            }
        }
    });
    return true;
}

}  // namespace velmora
