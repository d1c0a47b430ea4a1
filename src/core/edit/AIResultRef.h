#pragma once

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

    friend bool operator==(const AIResultRef&, const AIResultRef&) = default;
};

void to_json(json::Json&, const AIResultRef&);
void from_json(const json::Json&, AIResultRef&);

}  // namespace velmora
