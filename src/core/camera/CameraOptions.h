#pragma once

// The session's choices the hub publishes: which files of a shot are imported, and whether the
// app may use cameras. How a picture is taken is a maker's choice (vendors/CaptureMethod.h).

#include "util/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

enum class ImportFileTypes { Jpeg, Raw, Both };

constexpr auto enumStrings(ImportFileTypes) {
    return std::array{std::pair{ImportFileTypes::Jpeg, std::string_view("jpeg")},
                      std::pair{ImportFileTypes::Raw, std::string_view("raw")},
                      std::pair{ImportFileTypes::Both, std::string_view("both")}};
}

std::string title(ImportFileTypes types);
constexpr bool includesJPEG(ImportFileTypes t) { return t != ImportFileTypes::Raw; }
constexpr bool includesRAW(ImportFileTypes t) { return t != ImportFileTypes::Jpeg; }
// Whether a file of this name is taken: by the kind of its extension; a movie never is.
bool accepts(ImportFileTypes types, const std::string& filename);
constexpr ImportFileTypes importFileTypesFrom(bool jpeg, bool raw) {
    if (jpeg && raw) return ImportFileTypes::Both;
    return raw ? ImportFileTypes::Raw : ImportFileTypes::Jpeg;
}

enum class Authorization { Unknown, Authorized, Denied };

constexpr auto enumStrings(Authorization) {
    return std::array{std::pair{Authorization::Unknown, std::string_view("unknown")},
                      std::pair{Authorization::Authorized, std::string_view("authorized")},
                      std::pair{Authorization::Denied, std::string_view("denied")}};
}

// The raw value of a case, and the case of a raw value (none for any other text), by the same
// table the JSON coding uses.
template <json::TextEnum E>
std::string_view rawValue(E value) {
    return json::Codec<E>::enumText(value);
}
template <json::TextEnum E>
std::optional<E> fromRawValue(std::string_view text) {
    E value{};
    if (!json::Codec<E>::read(json::Json(text), value)) return std::nullopt;
    return value;
}

}  // namespace velmora
