#pragma once

#include "util/Json.h"

namespace velmora {

// One local adjustment with its mask.
// The fields arrive with the record's own change; until then the group holds nothing and
// reads any JSON object.
struct LocalAdjustment {
    friend bool operator==(const LocalAdjustment&, const LocalAdjustment&) = default;
};

inline void to_json(json::Json&, const LocalAdjustment&) {}
inline void from_json(const json::Json&, LocalAdjustment&) {}

}  // namespace velmora
