#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--face-test out photo…`: the face vectors of each photo (a count byte, then 128 signed bytes
// per face), concatenated into `out`, and "OK %d photos, %.0f ms each". "FAIL models not found",
// "FAIL <photo>" for a photo that does not read or decode, and "FAIL <out>" when the file cannot
// be written, each with exit code 1. The arguments are those after the flag.
int runFaceTest(const std::vector<std::string>& args);

}  // namespace velmora
