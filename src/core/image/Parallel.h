#pragma once

// Row bands on oneTBB. Only .cpp files include this (it pulls in oneTBB's headers).

#include <algorithm>

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

namespace velmora {

// The threads that take bands of a loop started here: the arena's, but never more than the
// machine's cores. The background queues' arena keeps a slot for each queue thread that may join
// it beside its helpers, so its own figure counts dozens of threads that never run its bands.
inline int bandThreads() {
    static const int cores = std::max(1, tbb::info::default_concurrency());
    return std::min(std::max(1, tbb::this_task_arena::max_concurrency()), cores);
}

// Calls body(first, end) for bands of rows covering y0 <= y < y1, in parallel; a band holds
// about 64 K pixels, so per-band set-up (scratch buffers) is paid rarely. A smaller area is cut
// finer, down to 4 K pixels a band, so that it still gives every core several bands.
template <class Body>
void parallelBands(int y0, int y1, int width, const Body& body) {
    if (y1 <= y0) return;
    const int columns = std::max(width, 1);
    const double perCore = double(y1 - y0) * columns / (8.0 * bandThreads());
    const int grain = std::max(1, int(std::clamp(perCore, 4096.0, 65536.0)) / columns);
    tbb::parallel_for(tbb::blocked_range<int>(y0, y1, grain),
                      [&](const tbb::blocked_range<int>& band) { body(band.begin(), band.end()); });
}

// Calls body(y) for every row y0 <= y < y1, in parallel bands.
template <class Body>
void parallelRows(int y0, int y1, int width, const Body& body) {
    parallelBands(y0, y1, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) body(y);
    });
}

}  // namespace velmora
