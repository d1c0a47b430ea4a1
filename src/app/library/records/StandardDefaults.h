#pragma once

#include "util/Json.h"
#include "util/UserDefaults.h"

#include <optional>
#include <string>
#include <utility>

namespace velmora {

// The standard settings store ("Velmora Photo"), whatever suite the library's own store uses.
UserDefaults& standardDefaults();

// A JSON value of a settings store; none when absent or it does not decode.
template <class T>
std::optional<T> loadStored(const std::string& key, const UserDefaults& store) {
    const auto stored = store.json(key);
    if (!stored) return std::nullopt;
    auto value = json::fromJson<T>(*stored);
    if (!value) return std::nullopt;
    return std::move(*value);
}

// Stores a value as JSON in a settings store; nothing is stored when it cannot be encoded.
template <class T>
bool saveStored(const T& value, const std::string& key, UserDefaults& store) {
    const auto encoded = json::toJson(value);
    if (!encoded) return false;
    store.setJson(key, *encoded);
    return true;
}

}  // namespace velmora
