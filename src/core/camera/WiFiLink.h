#pragma once

// The choices and the state of a Wi-Fi camera link.

#include "util/Json.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

// The maker chosen for a Wi-Fi connection, in the order the brand picker shows.
enum class WiFiBrand { lumix, canon, nikon, fujifilm, sony };

constexpr auto enumStrings(WiFiBrand) {
    return std::array{std::pair{WiFiBrand::lumix, std::string_view("lumix")},
                      std::pair{WiFiBrand::canon, std::string_view("canon")},
                      std::pair{WiFiBrand::nikon, std::string_view("nikon")},
                      std::pair{WiFiBrand::fujifilm, std::string_view("fujifilm")},
                      std::pair{WiFiBrand::sony, std::string_view("sony")}};
}

std::string title(WiFiBrand brand);
// How to put the camera into remote mode, shown under the brand picker.
std::string help(WiFiBrand brand);

// The state of the PTP/IP link; `failed` carries the text for the user.
struct PTPIPState {
    enum class Kind { off, connecting, connected, failed };
    Kind kind = Kind::off;
    std::string message;  // only for `failed`

    static PTPIPState failed(std::string message) { return {Kind::failed, std::move(message)}; }
    friend bool operator==(const PTPIPState&, const PTPIPState&) = default;
};

}  // namespace velmora
