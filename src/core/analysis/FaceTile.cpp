#include "analysis/FaceTile.h"

#include "analysis/FaceIndex.h"
#include "image/Node.h"
#include "image/Render.h"
#include "util/Srgb.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora::PhotoAnalyzer {
namespace {

// sRGB levels (0…255) of linear light at kSteps + 1 points of 0…1, read between them linearly:
// within a hundredth of a level of the curve, without a pow.
constexpr int kSteps = 4096;
// Truncated as BoxAverage truncates its integer mean, after this lift: a flat area's exact level
// does not fall one on the table's and the weights' rounding.
constexpr float kLift = 1.0f / 32;

struct Step {
    float level = 0, rise = 0;  // at the point, and to the next (none after the last)
};

const std::array<Step, kSteps + 1>& levelTable() {
    static const std::array<Step, kSteps + 1> table = [] {
        std::array<Step, kSteps + 1> t{};
        for (int i = 0; i <= kSteps; ++i) t[std::size_t(i)].level = srgbEncode(float(i) / kSteps) * 255;
        for (int i = 0; i < kSteps; ++i) t[std::size_t(i)].rise = t[std::size_t(i) + 1].level - t[std::size_t(i)].level;
        return t;
    }();
    return table;
}

// Four lanes of a pixel (R, G, B, A) and the few operations the filter needs, on SSE2 where there
// is SSE2 (every x86-64 processor); the same arithmetic lane by lane elsewhere.
#if defined(__SSE2__)
using Lanes = __m128;
inline Lanes load(const float4& p) { return _mm_load_ps(&p.r); }
inline void store(float4& p, Lanes v) { _mm_store_ps(&p.r, v); }
inline Lanes zeros() { return _mm_setzero_ps(); }
inline Lanes plusScaled(Lanes sum, Lanes v, float w) { return _mm_add_ps(sum, _mm_mul_ps(v, _mm_set1_ps(w))); }
inline void prefetch(const float4* p) { _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0); }

// The levels of R, G and B (alpha reads 0), each clamped to 0…1 first, NaN as 0.
inline Lanes levelsOf(const Step* table, const float4& linear) {
    const __m128 zero = _mm_setzero_ps();
    const __m128 x = _mm_mul_ps(_mm_min_ps(_mm_max_ps(load(linear), zero), _mm_set1_ps(1)), _mm_set1_ps(kSteps));
    const __m128i index = _mm_cvttps_epi32(x);
    const __m128 fraction = _mm_sub_ps(x, _mm_cvtepi32_ps(index));
    alignas(16) std::int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
    const auto step = [&](int k) { return _mm_loadl_pi(zero, reinterpret_cast<const __m64*>(table + at[k])); };
    const __m128 rg = _mm_unpacklo_ps(step(0), step(1)), b = _mm_unpacklo_ps(step(2), zero);
    return _mm_add_ps(_mm_movelh_ps(rg, b), _mm_mul_ps(_mm_movehl_ps(b, rg), fraction));
}
#else
using Lanes = float4;
inline Lanes load(const float4& p) { return p; }
inline void store(float4& p, Lanes v) { p = v; }
inline Lanes zeros() { return {0, 0, 0, 0}; }
inline Lanes plusScaled(Lanes sum, Lanes v, float w) { return sum + v * w; }
inline void prefetch(const float4* p) { __builtin_prefetch(p); }

inline float levelOf(const Step* table, float linear) {
    const float x = (linear > 0 ? (linear < 1 ? linear : 1.0f) : 0.0f) * kSteps;  // NaN reads as 0
    const Step& s = table[int(x)];
    return s.level + s.rise * (x - float(int(x)));
}

inline Lanes levelsOf(const Step* table, const float4& linear) {
    return {levelOf(table, linear.r), levelOf(table, linear.g), levelOf(table, linear.b), 0};
}
#endif

// One axis of the tile: its samples' bilinear taps (as ScaledRows works them out) and, per output
// pixel, the source pixels [first, first + count) its box of samples reads with their summed
// weights over the box's size. Taps beyond the source [lowest, end) read clear: they are left out,
// and their samples listed as edges.
struct Axis {
    int lowest = 0, end = 0;    // the source's pixels
    std::vector<int> index;     // per sample: its lower tap's source pixel
    std::vector<float> weight;  // and the upper tap's weight
    std::vector<int> output;    // and the output pixel whose box holds it
    std::vector<int> edges;     // the samples with a tap beyond the source
    std::vector<int> first, count;
    std::vector<std::size_t> offset;  // output o's weights start at weights[offset[o]]
    std::vector<float> weights;
    std::vector<float> perSample;  // per output: 1 over its box's size
    int widest = 0;                // the largest count

    const float* weightsOf(int o) const { return weights.data() + offset[std::size_t(o)]; }
    bool isEdge(int s) const {
        const int i = index[std::size_t(s)];
        return i < lowest || i + 1 >= end;
    }
};

template <typename SourceOf>
Axis axisOf(int samples, int outputs, SourceOf at, int lowest, int end) {
    Axis a;
    a.lowest = lowest, a.end = end;
    a.index.resize(std::size_t(samples));
    a.weight.resize(std::size_t(samples));
    a.output.resize(std::size_t(samples));
    for (int k = 0; k < samples; ++k) {
        const float f = at(k) - 0.5f;
        const int i = pixelFloor(f);
        a.index[std::size_t(k)] = i, a.weight[std::size_t(k)] = f - float(i);
        if (a.isEdge(k)) a.edges.push_back(k);
    }
    std::vector<double> box;
    int o = 0;
    for (const auto& span : FaceIndex::BoxAverage::boxes(samples, outputs)) {
        int low = INT_MAX, high = INT_MIN;
        for (int k = span.first; k < span.end; ++k)
            low = std::min(low, a.index[std::size_t(k)]), high = std::max(high, a.index[std::size_t(k)] + 1);
        const int from = std::clamp(low, lowest, end), to = std::clamp(high + 1, from, end);
        box.assign(std::size_t(to - from), 0.0);
        const auto add = [&](int i, double w) {
            if (i >= from && i < to) box[std::size_t(i - from)] += w;
        };
        for (int k = span.first; k < span.end; ++k) {
            const double w = a.weight[std::size_t(k)];
            add(a.index[std::size_t(k)], 1 - w), add(a.index[std::size_t(k)] + 1, w);
            a.output[std::size_t(k)] = o;
        }
        const double size = span.end - span.first;
        a.first.push_back(from), a.count.push_back(to - from), a.offset.push_back(a.weights.size());
        for (double w : box) a.weights.push_back(float(w / size));
        a.perSample.push_back(float(1 / size));
        a.widest = std::max(a.widest, to - from);
        ++o;
    }
    return a;
}

// A source row's levels (levelsOf of each pixel) into `out`, the row read next (`next`) asked for
// from memory on the way. Outside the filter's closure: a store of lanes may alias anything,
// and inside it the closure's captures were read again for every pixel.
void encodeRow(const Step* table, const float4* src, std::size_t count, const float4* next, float4* out) {
    for (std::size_t i = 0; i < count; ++i) {
        if (next && i % 4 == 0) prefetch(next + i);  // a cache line holds four pixels
        store(out[i], levelsOf(table, src[i]));
    }
}

// The levels of R, G and B of a pixel (alpha reads 0), outside the hot loops.
float4 levels(const Step* table, const float4& linear) {
    float4 out;
    store(out, levelsOf(table, linear));
    return out;
}

// What the renderer makes of one sample (the encoding of its taps' blend, clear beyond the source)
// less what the filter counts for it (the blend of its taps' encodings), in levels.
float4 renderedLessFiltered(const PixelView& source, const Step* table, int i, float wx, int j, float wy) {
    const float4 a = source.at(i, j), b = source.at(i + 1, j), c = source.at(i, j + 1), d = source.at(i + 1, j + 1);
    const float4 rendered = levels(table, mix(mix(a, b, wx), mix(c, d, wx), wy));
    const float4 filtered = (levels(table, a) * (1 - wx) + levels(table, b) * wx) * (1 - wy) +
                            (levels(table, c) * (1 - wx) + levels(table, d) * wx) * wy;
    return rendered - filtered;
}

}  // namespace

std::vector<std::uint8_t> averagedTile(const Image& image, const FaceTile& tile, int width, int height) {
    const Image cropped = image.cropped(tile.rect);
    const Rect area = cropped.transformed(tile.placement()).extent().integral();
    const Rect region = cropped.extent().integral();
    if (width <= 0 || height <= 0 || area.isEmpty() || area.isInfinite() || region.isInfinite()) return {};
    // The pixels in place when they are in memory (a rendered working image), else rendered at
    // their own size: the tile's rectangle, not its enlargement.
    PixelBuffer rendered;
    std::optional<PixelView> view = cropped.node()->view(region);
    if (!view) {
        rendered = render(cropped, region);
        view = rendered.view();
    }
    const PixelView& source = *view;

    // Output rows run from the top, the source's rows from the bottom.
    const Affine m = tile.placement().inverted();
    const int areaX = int(area.x), areaTop = int(area.maxY());
    const Axis columns = axisOf(
        int(area.width), width, [&](int k) { return float(m.a * (float(areaX + k) + 0.5f) + m.tx); }, source.x0(),
        source.x0() + source.width());
    const Axis rows = axisOf(
        int(area.height), height, [&](int k) { return float(m.d * (float(areaTop - 1 - k) + 0.5f) + m.ty); },
        source.y0(), source.y0() + source.height());

    int readFrom = INT_MAX, readTo = INT_MIN;
    for (int c = 0; c < width; ++c)
        if (columns.count[std::size_t(c)] > 0)
            readFrom = std::min(readFrom, columns.first[std::size_t(c)]),
            readTo = std::max(readTo, columns.first[std::size_t(c)] + columns.count[std::size_t(c)]);
    if (readFrom >= readTo) readFrom = readTo = source.x0();

    // Source rows encoded and filtered across, a few at a time: each output row reads a run of
    // them, and the next run starts within the last.
    const Step* table = levelTable().data();
    const int ring = std::max(rows.widest, 1);
    std::vector<float4> encoded(std::size_t(readTo - readFrom));
    std::vector<float4> across(std::size_t(ring) * std::size_t(width));
    const auto slotOf = [&](int y) { return std::size_t(((y % ring) + ring) % ring); };
    // The source rows in the order they are first read. The encoding waits on memory (the rows of
    // a large working image are far apart): the next row is asked for while this one is encoded.
    std::vector<int> order;
    {
        std::vector<int> held(std::size_t(ring), INT_MIN);
        for (int l = 0; l < height; ++l)
            for (int t = 0; t < rows.count[std::size_t(l)]; ++t)
                if (const int y = rows.first[std::size_t(l)] + t; held[slotOf(y)] != y)
                    held[slotOf(y)] = y, order.push_back(y);
    }
    std::size_t encodedRows = 0;
    std::vector<int> held(std::size_t(ring), INT_MIN);
    // Read through locals, for the same reason.
    const int* firsts = columns.first.data();
    const int* counts = columns.count.data();
    const float* weights = columns.weights.data();
    const std::size_t* offsets = columns.offset.data();
    const auto acrossOf = [&](int y) -> const float4* {
        const std::size_t slot = slotOf(y);
        float4* out = across.data() + slot * std::size_t(width);
        if (held[slot] == y) return out;
        held[slot] = y;
        const float4* src = source.row(y) + readFrom;
        ++encodedRows;
        const float4* next = encodedRows < order.size() ? source.row(order[encodedRows]) + readFrom : nullptr;
        float4* row = encoded.data();
        encodeRow(table, src, encoded.size(), next, row);
        for (int c = 0; c < width; ++c) {
            const float4* p = row + (firsts[c] - readFrom);
            const float* w = weights + offsets[c];
            const int n = counts[c];
            Lanes sum = zeros();
            for (int t = 0; t < n; ++t) sum = plusScaled(sum, load(p[t]), w[t]);
            store(out[c], sum);
        }
        return out;
    };

    std::vector<float4> sums(static_cast<std::size_t>(width));
    std::vector<std::uint8_t> result(std::size_t(width) * std::size_t(height) * 4);
    const auto rowBoxes = FaceIndex::BoxAverage::boxes(int(area.height), height);
    for (int l = 0; l < height; ++l) {
        std::fill(sums.begin(), sums.end(), float4{0, 0, 0, 0});
        const float* wy = rows.weightsOf(l);
        for (int t = 0; t < rows.count[std::size_t(l)]; ++t) {
            const float4* a = acrossOf(rows.first[std::size_t(l)] + t);
            float4* total = sums.data();
            const float w = wy[t];
            for (int c = 0; c < width; ++c) store(total[c], plusScaled(load(total[c]), load(a[c]), w));
        }
        // Samples with a tap beyond the source blend towards clear before they are encoded (far
        // darker than a blend of encoded values): the renderer's value replaces the filter's.
        const auto replace = [&](int k, int s) {
            const int c = columns.output[std::size_t(s)];
            sums[std::size_t(c)] +=
                renderedLessFiltered(source, table, columns.index[std::size_t(s)], columns.weight[std::size_t(s)],
                                     rows.index[std::size_t(k)], rows.weight[std::size_t(k)]) *
                (columns.perSample[std::size_t(c)] * rows.perSample[std::size_t(l)]);
        };
        for (int k = rowBoxes[std::size_t(l)].first; k < rowBoxes[std::size_t(l)].end; ++k) {
            if (rows.isEdge(k))
                for (int s = 0; s < int(columns.index.size()); ++s) replace(k, s);
            else
                for (int s : columns.edges) replace(k, s);
        }
        std::uint8_t* dst = result.data() + std::size_t(l) * std::size_t(width) * 4;
        for (int c = 0; c < width; ++c, dst += 4) {
            const float4 v = sums[std::size_t(c)];
            dst[0] = std::uint8_t(std::clamp(v.r + kLift, 0.0f, 255.0f));
            dst[1] = std::uint8_t(std::clamp(v.g + kLift, 0.0f, 255.0f));
            dst[2] = std::uint8_t(std::clamp(v.b + kLift, 0.0f, 255.0f));
        }
    }
    return result;
}

}  // namespace velmora::PhotoAnalyzer
