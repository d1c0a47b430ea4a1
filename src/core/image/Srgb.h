#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// The sRGB transfer curve between 8-bit encoded values and linear light.
const std::array<float, 256>& srgbToLinearTable();
// A linear value encoded to 8 bits (clamped to 0…1 first, rounded to the nearest code).
std::uint8_t linearToSrgb8(float linear);

}  // namespace velmora
