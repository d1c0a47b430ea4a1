#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A camera mode's time budget: the argument at `index` when it is a finite number whose whole
// part fits a 64-bit count, else `fallback`.
double budgetSeconds(const std::vector<std::string>& arguments, std::size_t index, double fallback);

// The whole part of a budget, cut toward zero.
std::int64_t wholeSeconds(double seconds);

}  // namespace velmora
