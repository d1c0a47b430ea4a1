#pragma once

// Row bands on oneTBB. Only .cpp files include this (it pulls in oneTBB's headers).

#include <algorithm>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace velmora {

// Pixels per call of a span function: a few KB, so the stages of a fused chain find the span in L1.
inline constexpr int kSpanPixels = 256;

// Calls body(y) for every row y0 <= y < y1, in parallel bands of about 64 K pixels.
template <class Body> void parallelRows(int y0, int y1, int width, const Body& body) {
    if (y1 <= y0) return;
    const int grain = std::max(1, 65536 / std::max(width, 1));
    tbb::parallel_for(tbb::blocked_range<int>(y0, y1, grain), [&](const tbb::blocked_range<int>& band) {
        for (int y = band.begin(); y < band.end(); ++y) body(y);
    });
}

}  // namespace velmora
