#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--match-test goal photo out`: matches the photo's colour to the goal photo's, prints the
// measured colours and the chosen exposure and white balance, and writes the matched photo's
// 2048-pixel proxy as a JPEG. Returns 0, or 1 when a photo cannot be loaded or measured.
int runMatchTest(const std::vector<std::string>& arguments);

}  // namespace velmora
