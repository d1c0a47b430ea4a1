/*
 * Carries a named set of edit settings and converts it to and from JSON. Both converters use the
 * same four keys, so a new field must be added to each of them.
 */
#pragma once

#include "edit/EditSettings.h"
#include "util/Date.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <string>

namespace velmora {

// A named copy of a photo's settings.
struct Snapshot {
    Uuid id;
    std::string name;
    Date date;
    EditSettings settings;
    // Compares the id and date too, so equal settings under another id are not equal.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

inline void to_json(json::Json& j, const Snapshot& s) {
    json::write(j, "id", s.id);
    json::write(j, "name", s.name);
    json::write(j, "date", s.date);
    json::write(j, "settings", s.settings);
}

inline void from_json(const json::Json& j, Snapshot& s) {
    json::requireObject(j);
    json::require(j, "id", s.id);
    json::require(j, "name", s.name);
    json::require(j, "date", s.date);
    json::require(j, "settings", s.settings);
}

}  // namespace velmora
