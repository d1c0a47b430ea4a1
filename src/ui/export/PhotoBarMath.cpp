#include "PhotoBarMath.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

double photoBarFraction(double elapsedSeconds, std::optional<double> expectedSeconds) {
    const double t = std::max(0.0, elapsedSeconds);
    if (!expectedSeconds) return 0.9 * (1 - std::exp(-t / 6));
    const double e = *expectedSeconds;
    return std::min(0.95, e >= 0.5 ? t / e : 2 * t);
}

}  // namespace velmora::ui
