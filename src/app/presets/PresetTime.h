#pragma once

#include "util/Date.h"

#include <cmath>
#include <limits>
#include <optional>

namespace velmora::presettime {

// Times exchanged with the account for presets: milliseconds since 1970, seconds × 1000 rounded
// half away from zero.
inline double millis(const Date& date) { return std::round(date.unixSeconds() * 1000); }
inline Date fromMillis(double ms) { return Date::fromUnix(ms / 1000); }
// A preset that never changed is older than anything the account holds.
inline double millis(const std::optional<Date>& date) {
    return date ? millis(*date) : -std::numeric_limits<double>::infinity();
}

}  // namespace velmora::presettime
