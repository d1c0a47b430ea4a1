#pragma once

#include <charconv>
#include <string>

namespace velmora {

// The shortest text that reads back as the same number.
inline std::string plainNumber(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace velmora
