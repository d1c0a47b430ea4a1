/*
 * Pairs a named, dated copy of edit settings with the field list that the JSON code walks.
 */
#pragma once

#include "library/StoredSettings.h"
#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <string>

namespace velmora {

// A named copy of a photo's settings.
struct Snapshot {
    Uuid id;
    std::string name;
    Date date;
    StoredSettings settings;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        // The strings are the stored keys: changing one changes the file format, renaming a member
        // does not.
        visit("id", &Snapshot::id);
        visit("name", &Snapshot::name);
        visit("date", &Snapshot::date);
        visit("settings", &Snapshot::settings);
    }

    // Comparing the settings may decode them.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

void to_json(json::Json&, const Snapshot&);
void from_json(const json::Json&, Snapshot&);

}  // namespace velmora
