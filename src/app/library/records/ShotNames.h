#pragma once

#include <string>

namespace velmora {

// A file name built from outside text (a session name, a camera's file name) as one name in
// its folder: "/", "\\" and NUL become "-", leading dots and spaces go, and it fits in 255 bytes,
// cut between characters. Empty when nothing usable is left.
std::string oneFileName(std::string stem, const std::string& extension);
// The name with " (n)" before its extension for n >= 2, still within 255 bytes.
std::string numberedFileName(const std::string& fileName, int n);

}  // namespace velmora
