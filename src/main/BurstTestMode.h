#pragma once

#include "library/PhotoItem.h"

#include <string>
#include <vector>

namespace velmora {

// `--burst-test [photo…]`: scores each photo, groups them into bursts as the library does and
// prints one line per burst worth a look ("burst k: A.JPG 300  B.JPG*MỜ* 120"); a lone sharp
// photo prints nothing but still uses up its number. Touches no catalog. Returns 0.
int runBurstTest(const std::vector<std::string>& arguments);

// The lines of the bursts of `photos`, whose metadata and scores are filled; marks them blurry.
std::vector<std::string> burstReport(const std::vector<PhotoRef>& photos);

}  // namespace velmora
