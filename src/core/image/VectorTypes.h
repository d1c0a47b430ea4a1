/*
 * Gives pixel kernels small value types, arithmetic operators and free functions that return new
 * values. One macro stamps the same operator set for all three vector types; a scalar operand is
 * widened by splat and then takes the per-component path. The functions further down build on
 * these operators and on the scalar helpers: the vector forms of fract call the scalar one, while
 * the vector forms of mix use the operators directly. No state is kept, and only the compound
 * assignments modify an argument.
 */
#pragma once

// Shader-style vectors and scalar functions with their GPU meanings (smoothstep is the cubic
// Hermite step, mix is a + (b − a)·t, fract is x − floor(x)), so kernels read like their formulas.
// All arithmetic is 32-bit float.

#include <algorithm>
#include <cmath>

namespace velmora {

struct float2 {
    float x = 0, y = 0;
    // Exact comparison of floats, without a tolerance: a NaN component makes a value unequal even
    // to itself, and -0 equals +0.
    friend bool operator==(const float2&, const float2&) = default;
};

struct float3 {
    float r = 0, g = 0, b = 0;
    friend bool operator==(const float3&, const float3&) = default;
};

// One working pixel: linear, extended-range RGBA.
struct alignas(16) float4 {
    // No default initialisers here, unlike float2 and float3: a local `float4 p;` holds
    // indeterminate values, `float4 p{}` holds zeros.
    float r, g, b, a;
    constexpr float3 rgb() const { return {r, g, b}; }
    friend bool operator==(const float4&, const float4&) = default;
};

constexpr float4 withAlpha(float3 c, float a) { return {c.r, c.g, c.b, a}; }

// The variadic argument is the name of a list macro, which expands once `(+)` or another operator
// follows it; the lists refer to the operands as p and q, so those parameter names must stay. For
// float4 the alpha takes part like any colour channel, so `pixel * 0.5f` halves it too.
#define VELMORA_VECTOR_OPS(T, ...)                                  \
    constexpr T operator+(T p, T q) { return {__VA_ARGS__(+)}; }    \
    constexpr T operator-(T p, T q) { return {__VA_ARGS__(-)}; }    \
    constexpr T operator*(T p, T q) { return {__VA_ARGS__(*)}; }    \
    constexpr T operator/(T p, T q) { return {__VA_ARGS__(/)}; }    \
    constexpr T operator+(T p, float s) { return p + splat<T>(s); } \
    constexpr T operator-(T p, float s) { return p - splat<T>(s); } \
    constexpr T operator*(T p, float s) { return p * splat<T>(s); } \
    constexpr T operator/(T p, float s) { return p / splat<T>(s); } \
    constexpr T operator+(float s, T p) { return splat<T>(s) + p; } \
    constexpr T operator-(float s, T p) { return splat<T>(s) - p; } \
    constexpr T operator*(float s, T p) { return splat<T>(s) * p; } \
    constexpr T operator/(float s, T p) { return splat<T>(s) / p; } \
    constexpr T operator-(T p) { return splat<T>(0) - p; }          \
    constexpr T& operator+=(T& p, T q) { return p = p + q; }        \
    constexpr T& operator-=(T& p, T q) { return p = p - q; }        \
    constexpr T& operator*=(T& p, T q) { return p = p * q; }        \
    constexpr T& operator+=(T& p, float s) { return p = p + s; }    \
    constexpr T& operator*=(T& p, float s) { return p = p * s; }

// Declared without a body, so a type that lacks a specialisation cannot silently get a wrong one.
template <class T>
constexpr T splat(float s);
template <>
constexpr float2 splat<float2>(float s) {
    return {s, s};
}
template <>
constexpr float3 splat<float3>(float s) {
    return {s, s, s};
}
template <>
constexpr float4 splat<float4>(float s) {
    return {s, s, s, s};
}

#define VELMORA_OPS2(op) p.x op q.x, p.y op q.y
#define VELMORA_OPS3(op) p.r op q.r, p.g op q.g, p.b op q.b
#define VELMORA_OPS4(op) p.r op q.r, p.g op q.g, p.b op q.b, p.a op q.a
VELMORA_VECTOR_OPS(float2, VELMORA_OPS2)
VELMORA_VECTOR_OPS(float3, VELMORA_OPS3)
VELMORA_VECTOR_OPS(float4, VELMORA_OPS4)
#undef VELMORA_OPS2
#undef VELMORA_OPS3
#undef VELMORA_OPS4
#undef VELMORA_VECTOR_OPS

// Scalars.
inline float clamp(float x, float lo, float hi) { return std::min(std::max(x, lo), hi); }
// t is not clamped, so values outside 0 to 1 extrapolate: mix(2, 4, 1.5) is 5.
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
// Negative input wraps upwards: -0.25 gives 0.75. A tiny negative such as -1e-9 rounds to exactly
// 1, so the result is not strictly below 1.
inline float fract(float x) { return x - std::floor(x); }
// The edges must differ, since their distance is the divisor. For edges 2 and 4, x = 2.5 gives t =
// 0.25 and 0.0625 · 2.5 = 0.15625.
inline float smoothstep(float e0, float e1, float x) {
    const float t = clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// The edge itself counts as reached: x equal to edge gives 1.
inline float step(float edge, float x) { return x < edge ? 0.0f : 1.0f; }
// a or b by channel: a ?: between whole structs picks an address, which keeps a pixel loop from
// vectorising; this picks each value.
inline float3 pick(bool first, float3 a, float3 b) { return {first ? a.r : b.r, first ? a.g : b.g, first ? a.b : b.b}; }

// Per component.
inline float3 max(float3 p, float s) { return {std::max(p.r, s), std::max(p.g, s), std::max(p.b, s)}; }
inline float3 min(float3 p, float s) { return {std::min(p.r, s), std::min(p.g, s), std::min(p.b, s)}; }
inline float3 max(float3 p, float3 q) { return {std::max(p.r, q.r), std::max(p.g, q.g), std::max(p.b, q.b)}; }
inline float3 min(float3 p, float3 q) { return {std::min(p.r, q.r), std::min(p.g, q.g), std::min(p.b, q.b)}; }
inline float3 clamp(float3 p, float lo, float hi) { return min(max(p, lo), hi); }
inline float3 clamp(float3 p, float3 lo, float3 hi) { return min(max(p, lo), hi); }
inline float3 abs(float3 p) { return {std::fabs(p.r), std::fabs(p.g), std::fabs(p.b)}; }
inline float3 fract(float3 p) { return {fract(p.r), fract(p.g), fract(p.b)}; }
inline float3 mix(float3 a, float3 b, float t) { return a + (b - a) * t; }
inline float3 mix(float3 a, float3 b, float3 t) { return a + (b - a) * t; }
// A negative channel with a fractional exponent gives NaN, so extended-range colours need their
// negatives handled first.
inline float3 pow(float3 p, float e) { return {std::pow(p.r, e), std::pow(p.g, e), std::pow(p.b, e)}; }
inline float4 mix(float4 a, float4 b, float t) { return a + (b - a) * t; }
inline float2 abs(float2 p) { return {std::fabs(p.x), std::fabs(p.y)}; }
inline float2 floor(float2 p) { return {std::floor(p.x), std::floor(p.y)}; }
inline float2 fract(float2 p) { return {fract(p.x), fract(p.y)}; }

inline float dot(float2 p, float2 q) { return p.x * q.x + p.y * q.y; }
inline float dot(float3 p, float3 q) { return p.r * q.r + p.g * q.g + p.b * q.b; }
inline float length(float2 p) { return std::sqrt(dot(p, p)); }
inline float length(float3 p) { return std::sqrt(dot(p, p)); }
inline float maxComponent(float3 p) { return std::max(p.r, std::max(p.g, p.b)); }
inline float minComponent(float3 p) { return std::min(p.r, std::min(p.g, p.b)); }

}  // namespace velmora
