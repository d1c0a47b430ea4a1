#pragma once

// The session's choices the hub publishes: how a picture is taken, which files of a shot are
// imported, and whether the app may use cameras.

#include "util/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

// Its raw value is also its title in the method picker.
enum class CaptureMethod { Auto, Apple, PtpStandard, Panasonic, Canon, Nikon, Sony, Fujifilm, Olympus };

constexpr auto enumStrings(CaptureMethod) {
    return std::array{std::pair{CaptureMethod::Auto, std::string_view("Tự động")},
                      std::pair{CaptureMethod::Apple, std::string_view("Lệnh chuẩn (Apple)")},
                      std::pair{CaptureMethod::PtpStandard, std::string_view("PTP InitiateCapture")},
                      std::pair{CaptureMethod::Panasonic, std::string_view("PTP Panasonic")},
                      std::pair{CaptureMethod::Canon, std::string_view("PTP Canon EOS")},
                      std::pair{CaptureMethod::Nikon, std::string_view("PTP Nikon")},
                      std::pair{CaptureMethod::Sony, std::string_view("PTP Sony")},
                      std::pair{CaptureMethod::Fujifilm, std::string_view("PTP Fujifilm")},
                      std::pair{CaptureMethod::Olympus, std::string_view("PTP OM System")}};
}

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
