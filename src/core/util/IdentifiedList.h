#pragma once

#include "util/Json.h"
#include "util/StableId.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::json {

// Tolerant read of a list of records identified by a Uuid field `id`. An element stored
// without a readable "id" gets stableId(element, index), so the same JSON text always
// decodes to equal lists.
template <class T>
void readIdentified(const Json& object, std::string_view key, std::vector<T>& field) {
    const Json* list = member(object, key);
    if (!list || list->is_null()) return;
    std::vector<T> values;
    if (!Codec<std::vector<T>>::read(*list, values)) return;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Json& element = (*list)[i];
        Uuid stored;
        const Json* id = member(element, "id");
        if (!id || !Codec<Uuid>::read(*id, stored)) values[i].id = stableId(element, i);
    }
    field = std::move(values);
}

}  // namespace velmora::json
