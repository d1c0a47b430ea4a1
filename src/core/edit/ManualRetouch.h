#pragma once

#include "util/Json.h"

namespace velmora {

// Hand retouching: heal spots, liquify strokes, slimming, height and zoom areas.
// The fields arrive with the record's own change; until then the group holds nothing and
// reads any JSON object.
struct ManualRetouch {
    friend bool operator==(const ManualRetouch&, const ManualRetouch&) = default;
};

inline void to_json(json::Json&, const ManualRetouch&) {}
inline void from_json(const json::Json&, ManualRetouch&) {}

}  // namespace velmora
