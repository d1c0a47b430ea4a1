#pragma once

#include <cstddef>
#include <functional>

namespace velmora {

// Mixes a value's hash into a running seed (the boost recipe).
constexpr std::size_t hashCombine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// +0.0 folds -0 into 0, so values that compare equal hash alike.
inline std::size_t hashValue(double value) { return std::hash<double>{}(value + 0.0); }

}  // namespace velmora
