#pragma once

#include "image/VectorTypes.h"

#include <array>

namespace velmora {

// The base look of a scene-linear RAW photo: a tone curve held as exposure offsets in stops, one
// knot every half stop from 2^-12 to 2^2, interpolated by a uniform Catmull-Rom spline.
namespace RawLook {

inline constexpr float kFirstKnot = -12.0f;  // log2 of the input at knot 0
inline constexpr float kKnotSpacing = 0.5f;  // stops
inline constexpr int kKnotCount = 29;
inline constexpr int kLastSegment = 27;

extern const std::array<float, kKnotCount> ev;

// The offset of knot k, indices outside the table repeating its ends.
float rawEV(int k);
// The curve for one linear value: v scaled by the interpolated offset (0 stays 0). A table of the
// gain read on the float's bits, within 4e-7 relative of rawCurveExact at a fifth of its cost.
float rawCurve(float v);
// The same by the spline's formula, per value (log2 and exp2): what the table is checked against.
float rawCurveExact(float v);
// The curve on each channel separately.
float3 rawCurve3(float3 c);

}  // namespace RawLook

}  // namespace velmora
