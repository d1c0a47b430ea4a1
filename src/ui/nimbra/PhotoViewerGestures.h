#pragma once

#include <optional>

namespace velmora::ui::viewergestures {

inline constexpr double kMinZoom = 1.0;
inline constexpr double kMaxZoom = 6.0;
inline constexpr double kSpringBackBelow = 1.05;  // a pinch ending under this returns to 1×
inline constexpr double kDoubleClickZoom = 2.5;
inline constexpr double kSwipeDistance = 30;  // points a drag must cover at 1× before it counts

// The position after a step of d through n photos, wrapping at both ends.
int step(int k, int d, int n);
// The zoom during a pinch that started at `start`, kept within 1…6.
double pinchZoom(double start, double magnification);
// The zoom a pinch settles on when it ends.
double settledZoom(double zoom);
// A double click: back to 1× from any zoom above it, else 2.5×.
double toggledZoom(double zoom);
// One axis of the pan: within ±size·(zoom − 1)·0.5, so the photo's edge never leaves its area.
double clampedPan(double offset, double size, double zoom);
// How far a drag goes before it counts: at once while zoomed, else 30 points.
double dragMinimum(double zoom);
bool dragCounts(double dx, double dy, double zoom);
// A finished swipe at 1×: leftward steps forward, any other horizontal one back; a mostly
// vertical drag does nothing.
std::optional<int> swipeStep(double dx, double dy);

}  // namespace velmora::ui::viewergestures
