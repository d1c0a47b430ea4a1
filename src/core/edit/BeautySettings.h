#pragma once

#include "util/Json.h"

namespace velmora {

// Portrait retouching settings of a photo.
// The fields arrive with the record's own change; until then the group holds nothing and
// reads any JSON object.
struct BeautySettings {
    // Portrait retouching switched off: the group of the unedited document.
    static BeautySettings off() { return {}; }

    friend bool operator==(const BeautySettings&, const BeautySettings&) = default;
};

inline void to_json(json::Json&, const BeautySettings&) {}
inline void from_json(const json::Json&, BeautySettings&) {}

}  // namespace velmora
