#include "CameraModeTimes.h"

#include "ModeArguments.h"

#include <cmath>

namespace velmora {

double budgetSeconds(const std::vector<std::string>& arguments, std::size_t index, double fallback) {
    const double seconds = secondsArgument(arguments, index, fallback);
    // 2^62: twice the whole part still counts polls without overflow.
    if (!std::isfinite(seconds) || std::fabs(std::trunc(seconds)) >= 4.6e18) return fallback;
    return seconds;
}

std::int64_t wholeSeconds(double seconds) { return std::int64_t(std::trunc(seconds)); }

}  // namespace velmora
