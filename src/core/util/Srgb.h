#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace velmora {

// The sRGB transfer curve (IEC 61966-2-1), the one definition every encoder and decoder uses.
// Extended: negative values mirror the curve and values above 1 continue it, so wide-gamut and
// highlight values survive a round trip.
inline float srgbEncode(float linear) {
    const float m = std::fabs(linear);
    const float e = m <= 0.0031308f ? 12.92f * m : 1.055f * std::pow(m, 1 / 2.4f) - 0.055f;
    return std::copysign(e, linear);
}

inline float srgbDecode(float encoded) {
    const float m = std::fabs(encoded);
    const float v = m <= 0.04045f ? m / 12.92f : std::pow((m + 0.055f) / 1.055f, 2.4f);
    return std::copysign(v, encoded);
}

// The curve as ICC parametric curve type 4 (g, a, b, c, d): decoded = (a·e + b)^g above d, c·e below.
inline constexpr std::array<double, 5> kSrgbParametricCurve{2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};

// The sRGB transfer curve between 8-bit encoded values and linear light.
const std::array<float, 256>& srgbToLinearTable();
// A linear value encoded to 8 bits (clamped to 0…1 first, rounded to the nearest code).
std::uint8_t linearToSrgb8(float linear);
// `count` pixels of four linear floats (red, green, blue, alpha) to 8-bit RGBA: colour encoded as
// linearToSrgb8, alpha clamped to 0…1 and rounded. The same bytes, without a call per channel.
void linearRGBAToSrgb8(const float* rgba, int count, std::uint8_t* out);

}  // namespace velmora
