#pragma once

#include "util/Json.h"
#include "util/StableId.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora::json {

// Reads a list of records identified by an `id` field. An element without a readable "id"
// gets stableId(element, index) instead of a fresh random id; otherwise the rules of any list
// hold: one unreadable element makes the whole list unreadable.
template <class T>
bool readIdentified(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> values;
    values.reserve(j.size());
    for (std::size_t index = 0; index < j.size(); ++index) {
        const Json& element = j[index];
        T value{};
        if (!Codec<T>::read(element, value)) return false;
        Uuid stored;
        const Json* id = member(element, "id");
        if (!id || !Codec<Uuid>::read(*id, stored)) value.id = stableId(element, index);
        values.push_back(std::move(value));
    }
    out = std::move(values);
    return true;
}

// The tolerant field read of such a list: absent, null or unreadable keeps the field's value.
template <class T>
void readIdentified(const Json& object, std::string_view key, std::vector<T>& field) {
    if (const Json* j = member(object, key); j && !j->is_null()) readIdentified(*j, field);
}

// The id of a record read on its own: the stored one, else derived from the record's content.
inline Uuid readId(const Json& object) {
    Uuid id;
    if (const Json* j = member(object, "id"); j && Codec<Uuid>::read(*j, id)) return id;
    return stableId(object, 0);
}

}  // namespace velmora::json
