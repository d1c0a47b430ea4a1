#pragma once

#include <string_view>

namespace velmora::utf8 {

// Whether the bytes are well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool isValid(std::string_view bytes);

}  // namespace velmora::utf8
