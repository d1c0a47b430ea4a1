#pragma once

#include "util/Date.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora::albumKeep {

// How many days a new cloud album may stay on the service.
inline constexpr std::array<int, 8> kChoices{1, 2, 3, 7, 14, 30, 60, 90};

struct Fit {
    std::vector<int> fit;        // the choices that end at least 12 hours before the limit
    std::optional<int> longest;  // 90 when a choice was cut: "as long as the limit allows"
    friend bool operator==(const Fit&, const Fit&) = default;
};

// The choices for an album that may exist until `limit` at the latest; all of them without one.
Fit choices(std::optional<Date> limit, Date now);
// "1 ngày", "14 ngày".
std::string label(int days);

}  // namespace velmora::albumKeep
