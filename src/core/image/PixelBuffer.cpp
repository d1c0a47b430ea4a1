/*
 * Fills, copies, clears and scans rectangles of pixels, and allocates the memory that holds them.
 * Columns and rows are working-space ones: row(y) is already shifted back by x0(), so the loops
 * add x0() again to reach the first stored pixel. Filling, copying, clearing and the bound check
 * run in parallel row bands; litBounds walks its rows upwards on the calling thread.
 */
#include "image/PixelBuffer.h"

#include "image/Parallel.h"
#include "image/TableIndex.h"
#include "util/Error.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace velmora {

PixelSpan PixelSpan::sub(const Rect& r) const {
    if (r.isEmpty()) return {data, {}, stride};
    return {row(int(r.y)) + int(r.x), r, stride};
}

void PixelSpan::fill(float4 value) const {
    parallelRows(y0(), y0() + height(), width(), [&](int y) { std::fill_n(row(y) + x0(), width(), value); });
}

void PixelSpan::copyFrom(const PixelView& from) const {
    parallelRows(y0(), y0() + height(), width(),
                 [&](int y) { std::copy_n(from.row(y) + x0(), width(), row(y) + x0()); });
}

void PixelSpan::clearOutside(const Rect& keep) const {
    const Rect k = keep.intersected(rect);
    if (k.isEmpty()) return fill({0, 0, 0, 0});
    if (k == rect) return;
    const float4 clear{0, 0, 0, 0};
    const int kx0 = int(k.x), kx1 = int(k.maxX()), ky0 = int(k.y), ky1 = int(k.maxY());
    // In row bands: a small image read over a frame clears megapixels around itself.
    parallelRows(y0(), y0() + height(), width(), [&](int y) {
        float4* r = row(y);
        if (y < ky0 || y >= ky1) return std::fill_n(r + x0(), width(), clear), void();
        // k was cut to rect, so neither range runs backwards: with columns 0 to 9 and k over 3 to
        // 6, kx1 is 7 and columns 0 to 2 and 7 to 9 are cleared.
        std::fill(r + x0(), r + kx0, clear);
        std::fill(r + kx1, r + x0() + width(), clear);
    });
}

std::optional<Rect> litBounds(const PixelView& view) {
    // The bounds start inside out, so right < left still holds at the end when no pixel was lit.
    int left = view.x0() + view.width(), right = view.x0() - 1, top = view.y0() + view.height(), bottom = view.y0() - 1;
    for (int y = view.y0(); y < view.y0() + view.height(); ++y) {
        const float4* row = view.row(y);
        int first = view.x0();
        const int end = view.x0() + view.width();
        while (first < end && row[first].r <= 0) ++first;
        if (first == end) continue;
        // row[first] is lit, so the backward scan stops there at the latest.
        int last = end - 1;
        while (row[last].r <= 0) --last;
        left = std::min(left, first), right = std::max(right, last);
        top = std::min(top, y), bottom = y;
    }
    if (right < left) return std::nullopt;
    return Rect::fromEdges(left, top, right + 1, bottom + 1);
}

bool valuesWithin(const PixelView& view, int channels, float bound) {
    std::atomic<bool> within = true;
    parallelBands(view.y0(), view.y0() + view.height(), view.width(), [&](int first, int end) {
        for (int y = first; y < end && within.load(std::memory_order_relaxed); ++y) {
            const float* row = reinterpret_cast<const float*>(view.row(y) + view.x0());
            bool rowWithin = true;
            for (int x = 0; x < view.width(); ++x)
                for (int c = 0; c < channels; ++c) rowWithin &= std::fabs(row[4 * x + c]) <= bound;
            // Bands only turn the flag false, so a late relaxed read costs some extra rows, not a
            // wrong answer.
            if (!rowWithin) within = false;
        }
    });
    return within;
}

PixelBuffer::PixelBuffer(const Rect& rect) : m_rect(rect) {
    if (rect.isEmpty()) {
        m_rect = {};
        return;
    }
    if (rect.isInfinite() || rect != rect.integral()) fatal("PixelBuffer needs a finite whole-pixel rectangle");
    m_data = spares::Lent(spares::takeOrAllocate(std::size_t(rect.pixelCount()) * sizeof(float4)));
}

}  // namespace velmora
