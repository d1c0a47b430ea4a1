#pragma once

#include "image/VectorTypes.h"

#include <array>
#include <bit>
#include <cstdint>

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
// Below the first knot and above the last the offset is constant, so the curve's gain (2^offset)
// is tabulated only between them, on the float's own bits: kStepsPerStop steps per binary
// exponent, evenly spaced in value, interpolated linearly. The table is framed by two entries of
// the gain below the first knot and two of the gain above the last, so every value reads two
// neighbouring entries and no select follows the read.
inline constexpr int kStepBits = 10;
inline constexpr int kStepsPerStop = 1 << kStepBits;
inline constexpr int kStops = int(kKnotSpacing * (kKnotCount - 1));  // 2^-12 … 2^2
inline constexpr float kLowest = 1.0f / 4096;                        // 2^kFirstKnot
inline constexpr float kHighest = 4.0f;                              // the last knot

struct GainTable {
    static constexpr std::uint32_t kFirst = 2;  // the entry of the first knot
    static constexpr std::uint32_t kAbove = kFirst + kStops * kStepsPerStop + 1;
    GainTable();
    std::array<float, kAbove + 2> gain{};
};
extern const GainTable gainTable;

// The curve for one linear value: v scaled by the interpolated offset (0 stays 0, NaN stays NaN).
// A table of the gain read on the float's bits, within 4e-7 relative of rawCurveExact at a fifth
// of its cost. The read is unconditional and the ends are nested selects, so pixel loops around
// it vectorise.
inline float rawCurve(float v) {
    constexpr int kFractionBits = 23 - kStepBits;
    constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    constexpr float kFractionScale = 1.0f / float(1u << kFractionBits);
    const float inside = v > kLowest ? (v < kHighest ? v : kLowest) : kLowest;
    const std::uint32_t offset = std::bit_cast<std::uint32_t>(inside) - std::bit_cast<std::uint32_t>(kLowest);
    const std::uint32_t k =
        v > kLowest ? (v < kHighest ? GainTable::kFirst + (offset >> kFractionBits) : GainTable::kAbove) : 0;
    const float f = float(offset & kFractionMask) * kFractionScale;
    const float lower = gainTable.gain[k], upper = gainTable.gain[k + 1];
    return v * (lower + (upper - lower) * f);
}

// The same by the spline's formula, per value (log2 and exp2): what the table is checked against.
float rawCurveExact(float v);
// The curve on each channel separately.
inline float3 rawCurve3(float3 c) { return {rawCurve(c.r), rawCurve(c.g), rawCurve(c.b)}; }

// out[i] = rawCurve(in[i]) for i < count, bit for bit, reading the table as fast as the processor
// allows; out may be in.
void rawCurveRun(const float* in, float* out, int count);

}  // namespace RawLook

}  // namespace velmora
