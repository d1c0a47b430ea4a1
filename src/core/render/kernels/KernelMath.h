#pragma once

// Constants and helpers shared by every kernel family. Formulas are exact: kernels depend on them.

#include "image/FixedPower.h"
#include "image/KernelTypes.h"
#include "image/LoopMath.h"
#include "image/VectorTypes.h"

#include <cmath>
#include <cstdint>

namespace velmora::kernels {

inline constexpr float3 W{0.2126f, 0.7152f, 0.0722f};  // Rec. 709 luma, on linear and gamma values
inline constexpr float3 Y601{0.299f, 0.587f, 0.114f};  // Rec. 601 luma, on gamma values

inline float L709(float3 c) { return dot(c, W); }
inline float L601(float3 c) { return dot(c, Y601); }

// Gamma 2.2 (not the piecewise sRGB curve), floored at 0 both ways; within 2 ulps of std::pow.
inline float gam(float v) { return gammaEncodingPower(std::max(v, 0.0f)); }
inline float lin(float v) { return gammaDecodingPower(std::max(v, 0.0f)); }
inline float3 gam(float3 c) { return {gam(c.r), gam(c.g), gam(c.b)}; }
inline float3 lin(float3 c) { return {lin(c.r), lin(c.g), lin(c.b)}; }

// a where c holds, else b, channel by channel: a select, not a branch, so the pixel loop around a
// kernel that leaves some pixels as they are still vectorises. Both are computed for every pixel.
inline float3 choose(bool c, float3 a, float3 b) { return {c ? a.r : b.r, c ? a.g : b.g, c ? a.b : b.b}; }
inline float4 choose(bool c, float4 a, float4 b) {
    return {c ? a.r : b.r, c ? a.g : b.g, c ? a.b : b.b, c ? a.a : b.a};
}

// A mask's weight at an amount. Kernels that leave a pixel as it is where the weight is (near)
// zero test it alone to say so to the chain (Kernels::addColorKeeping).
inline float maskWeight(sample_t m, float amount) { return clamp(m.r * amount, 0, 1); }

// The encoded luma a video monitor reads, from the Rec. 709 sum of linear red, green and blue.
inline float monitorLumaOfSum(float sum) { return std::pow(std::max(sum, 0.0f), 1.0f / 2.2f); }
inline float monitorLuma(float3 linear) { return monitorLumaOfSum(dot(linear, W)); }

// RGB (0…1) to (hue 0…1, saturation, value), the branch-free hexcone form.
inline float3 rgb2hsv(float3 c) {
    const float4 K{0, -1.0f / 3.0f, 2.0f / 3.0f, -1};
    const float4 p = c.g < c.b ? float4{c.b, c.g, K.a, K.b} : float4{c.g, c.b, K.r, K.g};
    const float4 q = c.r < p.r ? float4{p.r, p.g, p.a, c.r} : float4{c.r, p.g, p.b, p.r};
    const float d = q.r - std::min(q.a, q.g);
    const float e = 1.0e-10f;
    return {std::fabs(q.b + (q.a - q.g) / (6 * d + e)), d / (q.r + e), q.r};
}

// The HSV saturation of rgb2hsv on the colour clamped to 0…1, without the hue.
inline float hsvSaturation(float3 c) {
    const float3 u = clamp(c, 0, 1);
    const float hi = maxComponent(u);
    return (hi - minComponent(u)) / (hi + 1.0e-10f);
}

inline float3 hsv2rgb(float3 c) {
    const float3 p = abs(fract(float3{c.r + 1, c.r + 2.0f / 3.0f, c.r + 1.0f / 3.0f}) * 6 - 3);
    return c.b * mix(float3{1, 1, 1}, clamp(p - 1, 0, 1), c.g);
}

// Highlight roll-off on gamma values: identity up to the knee t, then [t, xm] bent onto [t, 1].
// Nested selects rather than ||, so a pixel loop around it vectorises.
inline float shoulder(float x, float t, float xm) {
    const float a = (xm - t) / (1 - t);
    const float u = clamp((x - t) / (xm - t), 0, 1);
    const float bent = t + (1 - t) * (1 - loopPow(1 - u, a));
    return xm <= 1 ? x : x <= t ? x : bent;
}

inline float grainHash(float2 q) {
    float3 p3 = fract(float3{q.x, q.y, q.x} * 0.1031f);
    p3 = p3 + dot(p3, float3{p3.g, p3.b, p3.r} + 33.33f);
    return fract((p3.r + p3.g) * p3.b);
}

// Triangular in −1…1 per lattice point, for layer seed s.
inline float grainLattice(float2 i, float s) {
    return grainHash(i + 17 * s) + grainHash(1.37f * i + 29 * s + 3.1f) - 1;
}

inline float grainOctave(float2 q, float s) {
    const float2 i = floor(q), f = q - i;
    const float2 u = f * f * (3.0f - 2.0f * f);
    const float a = grainLattice(i, s), b = grainLattice(i + float2{1, 0}, s);
    const float c = grainLattice(i + float2{0, 1}, s), d = grainLattice(i + float2{1, 1}, s);
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

inline std::uint32_t pcg(std::uint32_t v) {
    const std::uint32_t s = v * 747796405u + 2891336453u;
    const std::uint32_t w = ((s >> ((s >> 28u) + 4u)) ^ s) * 277803737u;
    return (w >> 22u) ^ w;
}

inline float hash21(float2 p) {
    p = fract(p * float2{123.34f, 456.21f});
    p = p + dot(p, p + 45.32f);
    return fract(p.x * p.y);
}

inline float vnoise(float2 p) {
    const float2 i = floor(p), f = fract(p);
    const float2 u = f * f * (3.0f - 2.0f * f);
    return mix(mix(hash21(i), hash21(i + float2{1, 0}), u.x),
               mix(hash21(i + float2{0, 1}), hash21(i + float2{1, 1}), u.x), u.y);
}

inline float fbm(float2 p) {
    float v = 0, a = 0.5f;
    for (int k = 0; k < 5; ++k) {
        v += a * vnoise(p);
        p = 2.03f * p + float2{1.7f, 9.2f};
        a *= 0.5f;
    }
    return v;
}

// A mask value v written as (v, v, v, 1).
inline float4 maskValue(float v) { return {v, v, v, 1}; }

}  // namespace velmora::kernels
