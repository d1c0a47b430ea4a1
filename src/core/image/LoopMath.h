#pragma once

// pow, exp and exp2 for pixel loops. The library's powf, expf and exp2f are calls, and a call keeps a loop
// from vectorising; these are plain arithmetic with selects instead of branches. Both work in
// double and round once to float, so they agree with the correctly rounded result (and so with
// std::pow and std::exp2) but in rare halfway cases, where they are one ulp apart.

#include <bit>
#include <cstdint>
#include <limits>

namespace velmora {

namespace loopmath {

// 2^z for z within ±1022, by 2^round(z) on the exponent bits times a polynomial for the rest.
inline double exp2Near(double z) noexcept {
    constexpr double kRound = 6755399441055744.0;  // 1.5 · 2^52: adding it rounds to an integer
    const double shifted = z + kRound;
    const double n = shifted - kRound;
    const double f = (z - n) * 0.6931471805599453;  // |f| ≤ ln 2 / 2
    // e^f by its Taylor series to f^11 / 11!: below 1e-13 relative on this range.
    double p = 1.0 / 39916800;
    p = p * f + 1.0 / 3628800;
    p = p * f + 1.0 / 362880;
    p = p * f + 1.0 / 40320;
    p = p * f + 1.0 / 5040;
    p = p * f + 1.0 / 720;
    p = p * f + 1.0 / 120;
    p = p * f + 1.0 / 24;
    p = p * f + 1.0 / 6;
    p = p * f + 0.5;
    p = p * f + 1.0;
    p = p * f + 1.0;
    const std::uint64_t exponent = (std::bit_cast<std::uint64_t>(shifted) + 1023) << 52;
    return p * std::bit_cast<double>(exponent);
}

// log2 of a positive finite float (subnormals included).
inline double log2Positive(float x) noexcept {
    const auto raw = std::bit_cast<std::uint32_t>(x);
    const std::uint32_t subnormal = raw < 0x00800000u ? 32u : 0u;
    const auto bits = std::bit_cast<std::uint32_t>(subnormal ? x * 4294967296.0f : x);  // · 2^32, exact
    // x = 2^k · m with m in [√½, √2), so the series below converges fast.
    const std::uint32_t upper = (bits & 0x7FFFFF) > 0x3504F3u ? 1u : 0u;  // mantissa above √2
    const int k = int(bits >> 23) - 127 + int(upper) - int(subnormal);
    const double m = double(std::bit_cast<float>((bits & 0x7FFFFF) | (0x3F800000u - (upper << 23))));
    // ln m = 2 atanh(t) with t = (m − 1) / (m + 1), |t| ≤ 0.172: its series to t^13.
    const double t = (m - 1) / (m + 1), t2 = t * t;
    double s = 1.0 / 13;
    s = s * t2 + 1.0 / 11;
    s = s * t2 + 1.0 / 9;
    s = s * t2 + 1.0 / 7;
    s = s * t2 + 1.0 / 5;
    s = s * t2 + 1.0 / 3;
    s = s * t2 + 1.0;
    return double(k) + 2 * t * s * 1.4426950408889634;
}

inline double clampExponent(double z) noexcept { return z > -1022.0 ? (z < 1022.0 ? z : 1022.0) : -1022.0; }

}  // namespace loopmath

// Their special cases are told apart on the float's bits: a comparison of the value itself can
// merge with the caller's own comparisons into masks of doubles and floats together, which keeps
// the loop scalar.

// 2^x; ±∞ give ∞ and 0, NaN gives NaN.
inline float loopExp2(float x) noexcept {
    const float r = float(loopmath::exp2Near(loopmath::clampExponent(double(x))));
    return (std::bit_cast<std::uint32_t>(x) & 0x7FFFFFFFu) <= 0x7F800000u ? r : x;
}

// e^x, through 2^(x · log2 e) in double so the product's rounding stays below a float ulp; ±∞
// give ∞ and 0, NaN gives NaN.
inline float loopExp(float x) noexcept {
    const float r = float(loopmath::exp2Near(loopmath::clampExponent(double(x) * 1.4426950408889634)));
    return (std::bit_cast<std::uint32_t>(x) & 0x7FFFFFFFu) <= 0x7F800000u ? r : x;
}

// x^y for y > 0, as std::pow: 0 (and −0) gives 0, +∞ gives ∞, NaN and negatives give NaN.
inline float loopPow(float x, float y) noexcept {
    const auto bits = std::bit_cast<std::uint32_t>(x);
    const bool positiveFinite = bits - 1u < 0x7F7FFFFFu;  // 0 < x < ∞
    const float r = float(
        loopmath::exp2Near(loopmath::clampExponent(double(y) * loopmath::log2Positive(positiveFinite ? x : 1.0f))));
    const float other = (bits & 0x7FFFFFFFu) == 0 ? 0.0f
                        : bits == 0x7F800000u     ? std::numeric_limits<float>::infinity()
                                                  : std::numeric_limits<float>::quiet_NaN();
    return positiveFinite ? r : other;
}

}  // namespace velmora
