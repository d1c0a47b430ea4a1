#pragma once

#include "PixelTesting.h"
#include "image/KernelTypes.h"

#include <cmath>

namespace velmora::test {

inline sample_t px(float r, float g, float b, float a = 1) { return sample_t{{r, g, b, a}}; }
inline sample_t grey(float v) { return px(v, v, v); }
// A linear value whose gamma-2.2 value is g.
inline float fromGamma(float g) { return std::pow(g, 2.2f); }
inline destination at(float x, float y) { return {{x, y}}; }

}  // namespace velmora::test
