#pragma once

// The state of a Wi-Fi camera link. Which maker it reaches, and how, is the maker's entry's.

#include <string>
#include <utility>

namespace velmora {

// The state of the PTP/IP link; `failed` carries the text for the user.
struct PTPIPState {
    enum class Kind { off, connecting, connected, failed };
    Kind kind = Kind::off;
    std::string message;  // only for `failed`

    static PTPIPState failed(std::string message) { return {Kind::failed, std::move(message)}; }
    friend bool operator==(const PTPIPState&, const PTPIPState&) = default;
};

}  // namespace velmora
