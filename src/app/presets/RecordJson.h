#pragma once

#include "util/Json.h"

#include <string_view>

namespace velmora::json {

// The JSON of a record from its one field list (`T::forEachField`): absent optionals left out.
template <class T>
void writeFields(Json& j, const T& record) {
    T::forEachField(record, [&j](std::string_view key, const auto& field) { write(j, key, field); });
}

// Reads a record strictly: a missing key (optionals aside) or a value of the wrong type fails it.
template <class T>
void requireFields(const Json& j, T& record) {
    requireObject(j);
    T::forEachField(record, [&j](std::string_view key, auto& field) { require(j, key, field); });
}

}  // namespace velmora::json
