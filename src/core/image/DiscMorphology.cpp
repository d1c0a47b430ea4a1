#include "image/DiscMorphology.h"

#include "image/KernelAdapter.h"
#include "image/Parallel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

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

// Scratch for one band of rows: block extrema of one source row.
struct RowScratch {
    std::vector<float4> forward, backward;
};

// Combines into `to` (x0 ≤ x < x1; `first` overwrites) the extremum of `row` over [x - w, x + w].
// Wide windows use van Herk and Gil-Werman's block extrema: three operations a pixel, whatever w.
template <bool Max>
[[gnu::always_inline]] inline void windowInto(const float4* row, int x0, int x1, int w, bool first, float4* to,
                                              RowScratch& scratch) {
    const auto put = [&](int x, float4 v) { to[x] = first ? v : extremum<Max>(to[x], v); };
    if (w <= kDirectHalfWidth) {
        for (int x = x0; x < x1; ++x) {
            float4 v = row[x - w];
            for (int k = -w + 1; k <= w; ++k) v = extremum<Max>(v, row[x + k]);
            put(x, v);
        }
        return;
    }
    const int length = 2 * w + 1, a = x0 - w, n = x1 + w - a;
    scratch.forward.resize(std::size_t(n));
    scratch.backward.resize(std::size_t(n));
    float4* g = scratch.forward.data();
    float4* h = scratch.backward.data();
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

// A square's rows all read the same window: each source row's window is made once for the rows of
// the band that read it, then combined row by row in the same order as above, so the result has
// the same bits. In chunks of output rows whose windows fit in L2.
template <bool Max>
[[gnu::always_inline]] inline void squareBand(const PixelView& src, int x0, int x1, int halfWidth, int chunk,
                                              int firstRow, int endRow, PixelSpan dst) {
    const int width = x1 - x0, side = 2 * halfWidth + 1;
    RowScratch scratch;
    std::vector<float4> windows;
    for (int y0 = firstRow; y0 < endRow; y0 += chunk) {
        const int rows = std::min(chunk, endRow - y0) + 2 * halfWidth;
        windows.resize(std::size_t(rows) * std::size_t(width));
        // windows row i: the window of source row y0 - halfWidth + i, from column x0
        for (int i = 0; i < rows; ++i)
            windowInto<Max>(src.row(y0 - halfWidth + i), x0, x1, halfWidth, true,
                            windows.data() + std::size_t(i) * width - x0, scratch);
        for (int y = y0; y < std::min(y0 + chunk, endRow); ++y) {
            float4* to = dst.row(y);
            const float4* first = windows.data() + std::size_t(y - y0) * width - x0;
            std::copy(first + x0, first + x1, to + x0);
            for (int i = 1; i < side; ++i) {
                const float4* from = first + std::size_t(i) * width;
                for (int x = x0; x < x1; ++x) to[x] = extremum<Max>(to[x], from[x]);
            }
        }
    }
}

template <bool Max>
[[gnu::always_inline]] inline void discBand(const PixelView& src, int x0, int x1, const std::vector<int>& halfWidths,
                                            int firstRow, int endRow, PixelSpan dst) {
    const int radius = int(halfWidths.size() / 2);
    RowScratch scratch;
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
[[gnu::flatten, VELMORA_SPAN_CLONES]] void squareMaxBand(const PixelView& src, int x0, int x1, int w, int chunk,
                                                         int first, int end, PixelSpan dst) {
    squareBand<true>(src, x0, x1, w, chunk, first, end, dst);
}
[[gnu::flatten, VELMORA_SPAN_CLONES]] void squareMinBand(const PixelView& src, int x0, int x1, int w, int chunk,
                                                         int first, int end, PixelSpan dst) {
    squareBand<false>(src, x0, x1, w, chunk, first, end, dst);
}
[[gnu::flatten, VELMORA_SPAN_CLONES]] void discMaxBand(const PixelView& src, int x0, int x1,
                                                       const std::vector<int>& halfWidths, int first, int end,
                                                       PixelSpan dst) {
    discBand<true>(src, x0, x1, halfWidths, first, end, dst);
}
[[gnu::flatten, VELMORA_SPAN_CLONES]] void discMinBand(const PixelView& src, int x0, int x1,
                                                       const std::vector<int>& halfWidths, int first, int end,
                                                       PixelSpan dst) {
    discBand<false>(src, x0, x1, halfWidths, first, end, dst);
}

template <bool Max>
void squareRows(const PixelView& src, const Rect& out, int halfWidth, PixelSpan dst) {
    const int x0 = int(out.x), x1 = int(out.maxX()), width = x1 - x0;
    const int chunk = std::max(1, kWindowBytes / int(width * sizeof(float4)) - 2 * halfWidth);
    parallelBands(int(out.y), int(out.maxY()), width, [&](int firstRow, int endRow) {
        if constexpr (Max) squareMaxBand(src, x0, x1, halfWidth, chunk, firstRow, endRow, dst);
        else squareMinBand(src, x0, x1, halfWidth, chunk, firstRow, endRow, dst);
    });
}

template <bool Max>
void discRows(const PixelView& src, const Rect& out, const std::vector<int>& halfWidths, PixelSpan dst) {
    const int x0 = int(out.x), x1 = int(out.maxX()), radius = int(halfWidths.size() / 2);
    if (std::all_of(halfWidths.begin(), halfWidths.end(), [&](int w) { return w == radius; }) &&
        (x1 - x0) * int(sizeof(float4)) * (4 * radius + 2) <= kWindowBytes)
        return squareRows<Max>(src, out, radius, dst);
    parallelBands(int(out.y), int(out.maxY()), x1 - x0, [&](int firstRow, int endRow) {
        if constexpr (Max) discMaxBand(src, x0, x1, halfWidths, firstRow, endRow, dst);
        else discMinBand(src, x0, x1, halfWidths, firstRow, endRow, dst);
    });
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
