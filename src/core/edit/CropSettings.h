#pragma once

#include "util/Json.h"

namespace velmora {

// Crop, rotation and perspective.
// The fields arrive with the record's own change; until then the group holds nothing and
// reads any JSON object.
struct CropSettings {
    friend bool operator==(const CropSettings&, const CropSettings&) = default;
};

inline void to_json(json::Json&, const CropSettings&) {}
inline void from_json(const json::Json&, CropSettings&) {}

}  // namespace velmora
