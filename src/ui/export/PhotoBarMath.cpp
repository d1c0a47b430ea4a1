#include "export/PhotoBarMath.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

double photoBarFraction(double elapsedSeconds, std::optional<double> expectedSeconds) {
    const double t = std::max(0.0, elapsedSeconds);
    // Rises towards 0.9 and never reaches it, though in doubles the curve rounds to 0.9.
    if (!expectedSeconds) return std::min(0.9 * (1 - std::exp(-t / 6)), std::nextafter(0.9, 0.0));
    const double e = *expectedSeconds;
    return std::min(0.95, e >= 0.5 ? t / e : 2 * t);
}

}  // namespace velmora::ui
