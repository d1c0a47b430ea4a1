#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace velmora::ui {

// A number typed in hexadecimal ("0x9404", " 0X1F ", "ff"): spaces and tabs around it, one "0x"
// and the letters' case do not matter; a "+" may lead, a "-" only before zeros. None for empty
// text, any other character, or a value above `max`.
std::optional<std::uint64_t> hexUpTo(std::string_view text, std::uint64_t max);

template <std::unsigned_integral T>
std::optional<T> hex(std::string_view text) {
    const auto value = hexUpTo(text, std::numeric_limits<T>::max());
    return value ? std::optional<T>(T(*value)) : std::nullopt;
}

}  // namespace velmora::ui
