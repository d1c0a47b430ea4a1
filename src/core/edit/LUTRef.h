#pragma once

#include "util/Json.h"

#include <string>

namespace velmora {

// The reference from an edit to a LUT kept in the LUT store.
struct LUTRef {
    std::string id;       // the store's content id
    std::string name;     // shown to the user
    double amount = 100;  // percent; 100 is full strength
    friend bool operator==(const LUTRef&, const LUTRef&) = default;
};

inline void to_json(json::Json& j, const LUTRef& r) {
    json::write(j, "id", r.id);
    json::write(j, "name", r.name);
    json::write(j, "amount", r.amount);
}

inline void from_json(const json::Json& j, LUTRef& r) {
    json::read(j, "id", r.id);
    json::read(j, "name", r.name);
    json::read(j, "amount", r.amount);
}

}  // namespace velmora
