#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--sharpness file…`: prints each file's sharpness score ("%9.1f", -1 when the file gives none)
// and its path as given. The arguments are those after the flag. Returns the exit code, 0.
int runSharpness(const std::vector<std::string>& args);

}  // namespace velmora
