#pragma once

#include "util/Json.h"

namespace velmora {

// Extended basic adjustments (profile, grading, points, calibration, finishing, light effects, LUT, lens).
// The fields arrive with the record's own change; until then the group holds nothing and
// reads any JSON object.
struct BasicExtras {
    friend bool operator==(const BasicExtras&, const BasicExtras&) = default;
};

inline void to_json(json::Json&, const BasicExtras&) {}
inline void from_json(const json::Json&, BasicExtras&) {}

}  // namespace velmora
