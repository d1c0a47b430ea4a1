#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <string>

namespace velmora {

// The reference from an edit to a LUT kept in the LUT store.
struct LUTRef {
    std::string id;       // the store's content id
    std::string name;     // shown to the user
    double amount = 100;  // percent; 100 is full strength

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &LUTRef::id);
        visit("name", &LUTRef::name);
        visit("amount", &LUTRef::amount);
    }

    friend bool operator==(const LUTRef&, const LUTRef&) = default;
};

void to_json(json::Json&, const LUTRef&);
void from_json(const json::Json&, LUTRef&);

}  // namespace velmora
