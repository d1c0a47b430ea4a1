#pragma once

#include <string>
#include <string_view>

namespace testservice {

std::string base64URL(std::string_view bytes);  // no padding
std::string sha256(std::string_view bytes);     // raw digest
std::string hex(std::string_view bytes);        // lower case
std::string randomToken(int bytes);             // base64url of random bytes

}  // namespace testservice
