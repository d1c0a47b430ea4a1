/*
 * Plain arithmetic for the viewer's gestures; it keeps no state, so the caller holds zoom and pan
 * and passes them in.
 */
#include "nimbra/PhotoViewerGestures.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui::viewergestures {

int step(int k, int d, int n) {
    if (n <= 0) return 0;
    // The remainder keeps the sign of k + d, hence the second + n: step(0, -1, 5) gives (-1 + 5) %
    // 5 = 4.
    return ((k + d) % n + n) % n;
}

double pinchZoom(double start, double magnification) {
    const double zoom = start * magnification;
    // std::clamp would let NaN through.
    if (!std::isfinite(zoom)) return kMinZoom;
    return std::clamp(zoom, kMinZoom, kMaxZoom);
}

double settledZoom(double zoom) { return zoom < kSpringBackBelow ? kMinZoom : zoom; }

double toggledZoom(double zoom) { return zoom > kMinZoom ? kMinZoom : kDoubleClickZoom; }

double clampedPan(double offset, double size, double zoom) {
    // A width of 400 at 2.5× may move 300 either way; at 1× the bound is 0.
    const double bound = std::max(0.0, size * (zoom - 1) * 0.5);
    if (!std::isfinite(offset)) return 0;
    return std::clamp(offset, -bound, bound);
}

double dragMinimum(double zoom) { return zoom > kMinZoom ? 0 : kSwipeDistance; }

bool dragCounts(double dx, double dy, double zoom) { return std::hypot(dx, dy) >= dragMinimum(zoom); }

std::optional<int> swipeStep(double dx, double dy) {
    if (std::abs(dx) <= std::abs(dy)) return std::nullopt;
    return dx < 0 ? 1 : -1;
}

}  // namespace velmora::ui::viewergestures
