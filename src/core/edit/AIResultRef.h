#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A stored AI result placed on the photo. Read tolerantly, key by key.
struct AIResultRef {
    std::string id;  // the stored result's identifier
    double x = 0;    // placed rectangle, fractions of the photo's extent, origin at the lower left
    double y = 0;
    double w = 1;
    double h = 1;
    std::int64_t style = 0;

    // One number summarising the ids of a list (FNV-1a over the ids run together).
    static double fingerprint(const std::vector<AIResultRef>& refs);

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &AIResultRef::id);
        visit("x", &AIResultRef::x);
        visit("y", &AIResultRef::y);
        visit("w", &AIResultRef::w);
        visit("h", &AIResultRef::h);
        visit("style", &AIResultRef::style);
    }

    friend bool operator==(const AIResultRef&, const AIResultRef&) = default;
};

void to_json(json::Json&, const AIResultRef&);
void from_json(const json::Json&, AIResultRef&);

}  // namespace velmora
