#include "image/DiscMorphology.h"

#include "image/KernelAdapter.h"
#include "image/Parallel.h"
#include "util/SpareMemory.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace velmora {

namespace {

// Windows this narrow are cheaper read tap by tap than through block extrema.
constexpr int kDirectHalfWidth = 3;

constexpr int kWindowBytes = 512 * 1024;  // a chunk's windows of source rows: half an L2

template <bool Max>
float4 extremum(float4 a, float4 b) {
    if constexpr (Max) return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), std::max(a.a, b.a)};
    else return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), std::min(a.a, b.a)};
}

template <bool Max>
float extremum(float a, float b) {
    if constexpr (Max) return std::max(a, b);
    else return std::min(a, b);
}

// Scratch for one band of rows: block extrema of one source row.
template <class T>
struct RowScratch {
    std::vector<T> forward, backward;
};

// Combines into `to` (x0 ≤ x < x1; `first` overwrites) the extremum of `row` over [x - w, x + w].
// Wide windows use van Herk and Gil-Werman's block extrema: three operations a pixel, whatever w.
// T is a pixel, or one channel of a grey picture (the same operations on that channel).
template <bool Max, class T>
[[gnu::always_inline]] inline void windowInto(const T* row, int x0, int x1, int w, bool first, T* to,
                                              RowScratch<T>& scratch) {
    const auto put = [&](int x, T v) { to[x] = first ? v : extremum<Max>(to[x], v); };
    if (w <= kDirectHalfWidth) {
        for (int x = x0; x < x1; ++x) {
            T v = row[x - w];
            for (int k = -w + 1; k <= w; ++k) v = extremum<Max>(v, row[x + k]);
            put(x, v);
        }
        return;
    }
    const int length = 2 * w + 1, a = x0 - w, n = x1 + w - a;
    scratch.forward.resize(std::size_t(n));
    scratch.backward.resize(std::size_t(n));
    T* g = scratch.forward.data();
    T* h = scratch.backward.data();
    for (int start = 0; start < n; start += length) {
        const int end = std::min(start + length, n);
        g[start] = row[a + start];
        for (int i = start + 1; i < end; ++i) g[i] = extremum<Max>(g[i - 1], row[a + i]);
        h[end - 1] = row[a + end - 1];
        for (int i = end - 2; i >= start; --i) h[i] = extremum<Max>(h[i + 1], row[a + i]);
    }
    for (int x = x0; x < x1; ++x) {
        const int i = x - w - a;
        put(x, extremum<Max>(h[i], g[i + length - 1]));
    }
}

// Rows of pixels, or of one channel of them, by row number.
template <class T>
struct Rows {
    const T* origin;  // row 0, column 0 (outside the rows when they start elsewhere)
    std::ptrdiff_t stride;
    const T* row(int y) const { return origin + std::ptrdiff_t(y) * stride; }
};

template <class T>
struct OutRows {
    T* origin;
    std::ptrdiff_t stride;
    T* row(int y) const { return origin + std::ptrdiff_t(y) * stride; }
};

// A square's rows all read the same window: each source row's window is made once for the rows of
// the band that read it, then combined row by row in the same order as above, so the result has
// the same bits. In chunks of output rows whose windows fit in L2.
template <bool Max, class T>
[[gnu::always_inline]] inline void squareBand(const Rows<T>& src, int x0, int x1, int halfWidth, int chunk,
                                              int firstRow, int endRow, const OutRows<T>& dst) {
    const int width = x1 - x0, side = 2 * halfWidth + 1;
    RowScratch<T> scratch;
    std::vector<T> windows;
    for (int y0 = firstRow; y0 < endRow; y0 += chunk) {
        const int rows = std::min(chunk, endRow - y0) + 2 * halfWidth;
        windows.resize(std::size_t(rows) * std::size_t(width));
        // windows row i: the window of source row y0 - halfWidth + i, from column x0
        for (int i = 0; i < rows; ++i)
            windowInto<Max>(src.row(y0 - halfWidth + i), x0, x1, halfWidth, true,
                            windows.data() + std::size_t(i) * width - x0, scratch);
        for (int y = y0; y < std::min(y0 + chunk, endRow); ++y) {
            T* to = dst.row(y);
            const T* first = windows.data() + std::size_t(y - y0) * width - x0;
            std::copy(first + x0, first + x1, to + x0);
            for (int i = 1; i < side; ++i) {
                const T* from = first + std::size_t(i) * width;
                for (int x = x0; x < x1; ++x) to[x] = extremum<Max>(to[x], from[x]);
            }
        }
    }
}

template <bool Max, class T>
[[gnu::always_inline]] inline void discBand(const Rows<T>& src, int x0, int x1, const std::vector<int>& halfWidths,
                                            int firstRow, int endRow, const OutRows<T>& dst) {
    const int radius = int(halfWidths.size() / 2);
    RowScratch<T> scratch;
    for (int y = firstRow; y < endRow; ++y) {
        bool first = true;
        for (int i = 0; i < int(halfWidths.size()); ++i) {
            if (halfWidths[std::size_t(i)] < 0) continue;
            windowInto<Max>(src.row(y + i - radius), x0, x1, halfWidths[std::size_t(i)], first, dst.row(y), scratch);
            first = false;
        }
    }
}

// The bands' loops compiled for each processor too: their per-pixel extrema run four pixels (or
// more) an instruction where it has the registers. Minimum and maximum are exact, so every clone
// gives the same bits.
#define VELMORA_MORPHOLOGY_BANDS(T, suffix)                                                                       \
    [[gnu::flatten, VELMORA_SPAN_CLONES]] void squareMaxBand##suffix(                                             \
        const Rows<T>& src, int x0, int x1, int w, int chunk, int first, int end, const OutRows<T>& dst) {        \
        squareBand<true>(src, x0, x1, w, chunk, first, end, dst);                                                 \
    }                                                                                                             \
    [[gnu::flatten, VELMORA_SPAN_CLONES]] void squareMinBand##suffix(                                             \
        const Rows<T>& src, int x0, int x1, int w, int chunk, int first, int end, const OutRows<T>& dst) {        \
        squareBand<false>(src, x0, x1, w, chunk, first, end, dst);                                                \
    }                                                                                                             \
    [[gnu::flatten, VELMORA_SPAN_CLONES]] void discMaxBand##suffix(const Rows<T>& src, int x0, int x1,            \
                                                                   const std::vector<int>& halfWidths, int first, \
                                                                   int end, const OutRows<T>& dst) {              \
        discBand<true>(src, x0, x1, halfWidths, first, end, dst);                                                 \
    }                                                                                                             \
    [[gnu::flatten, VELMORA_SPAN_CLONES]] void discMinBand##suffix(const Rows<T>& src, int x0, int x1,            \
                                                                   const std::vector<int>& halfWidths, int first, \
                                                                   int end, const OutRows<T>& dst) {              \
        discBand<false>(src, x0, x1, halfWidths, first, end, dst);                                                \
    }
VELMORA_MORPHOLOGY_BANDS(float4, )
VELMORA_MORPHOLOGY_BANDS(float, Grey)
#undef VELMORA_MORPHOLOGY_BANDS

template <bool Max, class T>
void squareBandOf(const Rows<T>& src, int x0, int x1, int w, int chunk, int first, int end, const OutRows<T>& dst) {
    if constexpr (std::is_same_v<T, float>) {
        if constexpr (Max) squareMaxBandGrey(src, x0, x1, w, chunk, first, end, dst);
        else squareMinBandGrey(src, x0, x1, w, chunk, first, end, dst);
    } else {
        if constexpr (Max) squareMaxBand(src, x0, x1, w, chunk, first, end, dst);
        else squareMinBand(src, x0, x1, w, chunk, first, end, dst);
    }
}

template <bool Max, class T>
void discBandOf(const Rows<T>& src, int x0, int x1, const std::vector<int>& halfWidths, int first, int end,
                const OutRows<T>& dst) {
    if constexpr (std::is_same_v<T, float>) {
        if constexpr (Max) discMaxBandGrey(src, x0, x1, halfWidths, first, end, dst);
        else discMinBandGrey(src, x0, x1, halfWidths, first, end, dst);
    } else {
        if constexpr (Max) discMaxBand(src, x0, x1, halfWidths, first, end, dst);
        else discMinBand(src, x0, x1, halfWidths, first, end, dst);
    }
}

template <bool Max, class T>
void extremumRows(const Rows<T>& src, const Rect& out, const std::vector<int>& halfWidths, const OutRows<T>& dst) {
    const int x0 = int(out.x), x1 = int(out.maxX()), width = x1 - x0, radius = int(halfWidths.size() / 2);
    if (std::all_of(halfWidths.begin(), halfWidths.end(), [&](int w) { return w == radius; }) &&
        width * int(sizeof(float4)) * (4 * radius + 2) <= kWindowBytes) {
        const int chunk = std::max(1, kWindowBytes / int(width * sizeof(T)) - 2 * radius);
        return parallelBands(int(out.y), int(out.maxY()), width, [&](int firstRow, int endRow) {
            squareBandOf<Max>(src, x0, x1, radius, chunk, firstRow, endRow, dst);
        });
    }
    parallelBands(int(out.y), int(out.maxY()), width,
                  [&](int firstRow, int endRow) { discBandOf<Max>(src, x0, x1, halfWidths, firstRow, endRow, dst); });
}

// Whether every pixel of `src` over `rect` is grey (red, green and blue the very same value) with
// one and the same alpha: then each channel's extremum is the red one's, and alpha stays itself.
std::optional<float> greyAlpha(const PixelView& src, const Rect& rect) {
    if (rect.isEmpty()) return std::nullopt;
    const float alpha = src.row(int(rect.y))[int(rect.x)].a;
    std::atomic<bool> grey{true};
    const int x0 = int(rect.x), x1 = int(rect.maxX());
    parallelBands(int(rect.y), int(rect.maxY()), x1 - x0, [&](int first, int end) {
        bool same = true;
        for (int y = first; y < end && same && grey.load(std::memory_order_relaxed); ++y) {
            const float4* p = src.row(y);
            for (int x = x0; x < x1; ++x) {
                const float4 v = p[x];
                same &= std::bit_cast<std::uint32_t>(v.r) == std::bit_cast<std::uint32_t>(v.g) &&
                        std::bit_cast<std::uint32_t>(v.r) == std::bit_cast<std::uint32_t>(v.b) &&
                        std::bit_cast<std::uint32_t>(v.a) == std::bit_cast<std::uint32_t>(alpha);
            }
        }
        if (!same) grey = false;
    });
    return grey ? std::optional<float>(alpha) : std::nullopt;
}

template <bool Max>
void discRows(const PixelView& src, const Rect& out, const std::vector<int>& halfWidths, PixelSpan dst) {
    const int radius = int(halfWidths.size() / 2);
    const Rect read = out.outset(radius);
    // A grey mask, the usual input, is worked on one channel: a quarter of the operations and of
    // the memory, the same bits.
    if (const auto alpha = greyAlpha(src, read)) {
        const int rx0 = int(read.x), ry0 = int(read.y), rw = int(read.width);
        // From the spare blocks: fresh memory would be faulted in and zeroed for every render.
        const std::size_t readFloats = std::size_t(read.pixelCount());
        const spares::Lent scratch(
            spares::takeOrAllocate((readFloats + std::size_t(out.pixelCount())) * sizeof(float)));
        float* const reds = scratch.as<float>();
        float* const results = reds + readFloats;
        parallelRows(ry0, int(read.maxY()), rw, [&](int y) {
            const float4* p = src.row(y) + rx0;
            float* r = reds + std::size_t(y - ry0) * std::size_t(rw);
            for (int x = 0; x < rw; ++x) r[x] = p[x].r;
        });
        const int ox0 = int(out.x), oy0 = int(out.y), ow = int(out.width);
        const Rows<float> in{reds - std::ptrdiff_t(ry0) * rw - rx0, rw};
        const OutRows<float> to{results - std::ptrdiff_t(oy0) * ow - ox0, ow};
        extremumRows<Max>(in, out, halfWidths, to);
        parallelRows(oy0, int(out.maxY()), ow, [&](int y) {
            const float* r = to.row(y) + ox0;
            float4* d = dst.row(y) + ox0;
            for (int x = 0; x < ow; ++x) d[x] = {r[x], r[x], r[x], *alpha};
        });
        return;
    }
    const Rows<float4> in{src.data - std::ptrdiff_t(src.y0()) * src.stride - src.x0(), src.stride};
    const OutRows<float4> to{dst.data - std::ptrdiff_t(dst.y0()) * dst.stride - dst.x0(), dst.stride};
    extremumRows<Max>(in, out, halfWidths, to);
}

}  // namespace

std::vector<int> discRowHalfWidths(int radius) {
    const int d = 2 * radius + 1;
    const cv::Mat disc = cv::getStructuringElement(cv::MORPH_ELLIPSE, {d, d});
    std::vector<int> halfWidths(std::size_t(d), -1);
    for (int i = 0; i < d; ++i) {
        const auto* row = disc.ptr<std::uint8_t>(i);
        const int firstSet = int(std::find_if(row, row + d, [](std::uint8_t v) { return v != 0; }) - row);
        if (firstSet < d) halfWidths[std::size_t(i)] = radius - firstSet;
    }
    return halfWidths;
}

void discExtremum(const PixelView& src, const Rect& out, const std::vector<int>& halfWidths, bool maximum,
                  PixelSpan dst) {
    if (out.isEmpty()) return;
    if (maximum) discRows<true>(src, out, halfWidths, dst);
    else discRows<false>(src, out, halfWidths, dst);
}

}  // namespace velmora
