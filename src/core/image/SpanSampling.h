#pragma once

// Bilinear reads of a whole span at once, for the span forms of kernels that read around a
// pixel. Always inlined: the span forms are compiled per instruction set and this must be too
// (left to itself the compiler keeps one baseline copy that every clone calls).

#include "image/KernelAdapter.h"
#include "image/PixelBuffer.h"
#include "image/TableIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace velmora {

// The first `Channels` channels of `src` read at every pixel centre of the span (x0 … x0 + count − 1
// of row y) moved by `offset`, into planes: channel c of pixel i at planes[c * kSpanPixels + i].
// The same bits as PixelView::sample at each point, for finite pixels (points on a row or a column
// of centres skip the neighbours they give no weight). The points of one span share their row and
// its weight, so when all of them and their neighbours lie inside, the loop reads two rows with
// no bounds check and vectorises; otherwise it reads point by point.
template <int Channels>
[[gnu::always_inline]] inline void sampleSpan(const PixelView& src, int x0, int y, int count, float2 offset,
                                              float* planes) {
    static_assert(Channels >= 1 && Channels <= 4);
    const auto fxOf = [&](int i) { return ((float(x0 + i) + 0.5f) + offset.x) - 0.5f; };
    const float fy = ((float(y) + 0.5f) + offset.y) - 0.5f;
    const int row = pixelFloor(fy);
    // fx grows with i, and its floor with it: the ends bound every point's neighbours.
    const bool inside = count > 0 && row >= src.y0() && row + 1 < src.y0() + src.height() &&
                        pixelFloor(fxOf(0)) >= src.x0() && pixelFloor(fxOf(count - 1)) + 1 < src.x0() + src.width();
    if (!inside) {
        const float py = (float(y) + 0.5f) + offset.y;
        for (int i = 0; i < count; ++i) {
            const float4 c = src.sample(float2{(float(x0 + i) + 0.5f) + offset.x, py});
            const float v[4] = {c.r, c.g, c.b, c.a};
            for (int k = 0; k < Channels; ++k) planes[k * kSpanPixels + i] = v[k];
        }
        return;
    }
    const float ty = fy - float(row);
    const float* r0 = reinterpret_cast<const float*>(src.data + (row - src.y0()) * src.stride);
    const float* r1 = r0 + 4 * src.stride;
    // Within one binade a centre plus the offset rounds the same way for every pixel: the points
    // of a run there are one point moved on by whole pixels, all with the same weights, and the
    // reads are contiguous. A span is cut into such runs where its points cross a power of two.
    const auto run = [&](int i0, int i1) {
        const float fx = fxOf(i0);
        const int x = pixelFloor(fx);
        const float tx = fx - float(x);
        const float* a = r0 + 4 * (x - src.x0());
        const float* b = r1 + 4 * (x - src.x0());
        float* const out = planes + i0;
        // Points on a row or a column of centres (taps along an axis) give the other neighbours no
        // weight, and a blend with weight 0 is its first value: those neighbours are not read.
        if (ty == 0) {
            for (int i = 0; i < i1 - i0; ++i)
                for (int k = 0; k < Channels; ++k) out[k * kSpanPixels + i] = mix(a[4 * i + k], a[4 * i + k + 4], tx);
        } else if (tx == 0) {
            for (int i = 0; i < i1 - i0; ++i)
                for (int k = 0; k < Channels; ++k) out[k * kSpanPixels + i] = mix(a[4 * i + k], b[4 * i + k], ty);
        } else {
            for (int i = 0; i < i1 - i0; ++i)
                for (int k = 0; k < Channels; ++k)
                    out[k * kSpanPixels + i] =
                        mix(mix(a[4 * i + k], a[4 * i + k + 4], tx), mix(b[4 * i + k], b[4 * i + k + 4], tx), ty);
        }
    };
    // Points below 1, where binades are short (or past 2^22): each works out its own weights.
    const auto pointwise = [&](int i0, int i1) {
#pragma GCC ivdep
        for (int i = i0; i < i1; ++i) {
            const float fx = fxOf(i);
            const int x = pixelFloor(fx);
            const float tx = fx - float(x);
            const int j = 4 * (x - src.x0());  // an index, not a pointer, so the reads become gathers
            for (int k = 0; k < Channels; ++k)
                planes[k * kSpanPixels + i] =
                    mix(mix(r0[j + k], r0[j + k + 4], tx), mix(r1[j + k], r1[j + k + 4], tx), ty);
        }
    };
    const auto centre = [&](int i) { return (float(x0 + i) + 0.5f) + offset.x; };
    const auto inRuns = [](float c) { return c >= 1 && c < 0x1p22f; };
    for (int i = 0; i < count;) {
        const float v = centre(i);
        if (!inRuns(v)) {
            int j = i + 1;
            while (j < count && !inRuns(centre(j))) ++j;
            pointwise(i, j);
            i = j;
            continue;
        }
        // The next power of two, and the first point at or past it (the points grow with i).
        const float limit = std::bit_cast<float>((std::bit_cast<std::uint32_t>(v) & 0xFF800000u) + 0x00800000u);
        int end = std::clamp(int(std::ceil(double(limit) - 0.5 - double(offset.x))) - x0, i + 1, count);
        while (end > i + 1 && centre(end - 1) >= limit) --end;
        while (end < count && centre(end) < limit) ++end;
        run(i, end);
        i = end;
    }
}

}  // namespace velmora
