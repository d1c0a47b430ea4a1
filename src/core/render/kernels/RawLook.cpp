#include "render/kernels/RawLook.h"

#include "image/TableIndex.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velmora::RawLook {

const std::array<float, kKnotCount> ev{
    -0.46f, -0.455f, -0.45f, -0.435f, -0.43f, -0.415f, -0.395f, -0.37f, -0.32f, -0.275f,
    -0.21f, -0.12f,  -0.005f, 0.14f,  0.315f, 0.505f,  0.72f,   0.905f, 1.045f, 1.1f,
    1.065f, 1.005f,  0.895f,  0.735f, 0.615f, 0.54f,   0.45f,   0.37f,  0.3f,
};

float rawEV(int k) { return ev[std::size_t(std::clamp(k, 0, kKnotCount - 1))]; }

namespace {

// The curve's offset in stops at log2 of the input, by the spline's formula.
double splineStops(double log2Value) {
    const double x = (log2Value - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(int(std::floor(x)), 0, kLastSegment);
    const double t = std::clamp(x - double(i), 0.0, 1.0);
    const double p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                  (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

// Below the first knot and above the last the offset is constant, so the curve's gain (2^offset)
// is tabulated only between them, on the float's own bits: kStepsPerStop steps per binary
// exponent, evenly spaced in value, interpolated linearly.
constexpr int kStepBits = 10;
constexpr int kStepsPerStop = 1 << kStepBits;
constexpr int kStops = int(kKnotSpacing * (kKnotCount - 1));  // 2^-12 … 2^2
constexpr float kLowest = 1.0f / 4096;  // 2^kFirstKnot
constexpr float kHighest = 4.0f;         // the last knot
constexpr int kFractionBits = 23 - kStepBits;
constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
constexpr float kFractionScale = 1.0f / float(1u << kFractionBits);

struct GainTable {
    std::vector<float> gain;
    float below = 0, above = 0;
};

const GainTable& gainTable() {
    static const GainTable table = [] {
        GainTable t;
        t.below = float(std::exp2(double(ev.front())));
        t.above = float(std::exp2(double(ev.back())));
        t.gain.resize(std::size_t(kStops * kStepsPerStop + 1));
        for (std::size_t k = 0; k < t.gain.size(); ++k) {
            const double stop = double(kFirstKnot) + double(k / kStepsPerStop);
            const double value = std::exp2(stop) * (1 + double(k % kStepsPerStop) / kStepsPerStop);
            t.gain[k] = float(std::exp2(splineStops(std::log2(value))));
        }
        return t;
    }();
    return table;
}

}  // namespace

float rawCurveExact(float v) {
    const float x = (std::log2(std::max(v, 1e-7f)) - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(pixelFloor(x), 0, kLastSegment);
    const float t = std::clamp(x - float(i), 0.0f, 1.0f);
    const float p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    const float g = 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                            (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    return v * std::exp2(g);
}

float rawCurve(float v) {
    const GainTable& table = gainTable();
    if (!(v > kLowest)) return v * table.below;  // NaN stays NaN
    if (v >= kHighest) return v * table.above;
    const std::uint32_t offset = std::bit_cast<std::uint32_t>(v) - std::bit_cast<std::uint32_t>(kLowest);
    const std::uint32_t k = offset >> kFractionBits;
    const float f = float(offset & kFractionMask) * kFractionScale;
    const float lower = table.gain[k], upper = table.gain[k + 1];
    return v * (lower + (upper - lower) * f);
}

float3 rawCurve3(float3 c) { return {rawCurve(c.r), rawCurve(c.g), rawCurve(c.b)}; }

}  // namespace velmora::RawLook
