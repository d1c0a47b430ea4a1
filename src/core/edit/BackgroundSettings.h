#pragma once

#include "util/Json.h"

namespace velmora {

// Background replacement and sky settings.
// The fields arrive with the record's own change; until then the group holds nothing and
// reads any JSON object.
struct BackgroundSettings {
    friend bool operator==(const BackgroundSettings&, const BackgroundSettings&) = default;
};

inline void to_json(json::Json&, const BackgroundSettings&) {}
inline void from_json(const json::Json&, BackgroundSettings&) {}

}  // namespace velmora
