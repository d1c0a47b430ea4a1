#include "image/DiscMorphology.h"

#include "image/Parallel.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace velmora {

namespace {

// Windows this narrow are cheaper read tap by tap than through block extrema.
constexpr int kDirectHalfWidth = 3;

template <bool Max> float4 extremum(float4 a, float4 b) {
    if constexpr (Max) return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), std::max(a.a, b.a)};
    else return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), std::min(a.a, b.a)};
}

// Scratch for one band of rows: block extrema of one source row.
struct RowScratch {
    std::vector<float4> forward, backward;
};

// Combines into `to` (x0 ≤ x < x1; `first` overwrites) the extremum of `row` over [x - w, x + w].
// Wide windows use van Herk and Gil-Werman's block extrema: three operations a pixel, whatever w.
template <bool Max> void windowInto(const float4* row, int x0, int x1, int w, bool first, float4* to, RowScratch& scratch) {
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

template <bool Max> void discRows(const PixelView& src, const Rect& out, const std::vector<int>& halfWidths, PixelSpan dst) {
    const int x0 = int(out.x), x1 = int(out.maxX()), radius = int(halfWidths.size() / 2);
    parallelBands(int(out.y), int(out.maxY()), x1 - x0, [&](int firstRow, int endRow) {
        RowScratch scratch;
        for (int y = firstRow; y < endRow; ++y) {
            bool first = true;
            for (int i = 0; i < int(halfWidths.size()); ++i) {
                if (halfWidths[std::size_t(i)] < 0) continue;
                windowInto<Max>(src.row(y + i - radius), x0, x1, halfWidths[std::size_t(i)], first, dst.row(y), scratch);
                first = false;
            }
        }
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

void discExtremum(const PixelView& src, const Rect& out, const std::vector<int>& halfWidths, bool maximum, PixelSpan dst) {
    if (out.isEmpty()) return;
    if (maximum) discRows<true>(src, out, halfWidths, dst);
    else discRows<false>(src, out, halfWidths, dst);
}

}  // namespace velmora
