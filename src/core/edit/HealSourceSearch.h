#pragma once

// Internals of HealSpot::autoSource that callers and tests rely on.

#include <cstddef>
#include <vector>

namespace velmora::healsource {

// The indices of a brushed path's points whose surroundings the search compares: every point of
// a path under 24 points, else every (count / 6)-th from the first, so at most 8.
std::vector<std::size_t> sampledPathIndices(std::size_t count);

}  // namespace velmora::healsource
