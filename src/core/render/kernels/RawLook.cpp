#include "render/kernels/RawLook.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>
#include "image/TableIndex.h"

namespace velmora::RawLook {

const std::array<float, kKnotCount> ev{
    -0.46f, -0.455f, -0.45f,  -0.435f, -0.43f, -0.415f, -0.395f, -0.37f, -0.32f, -0.275f,
    -0.21f, -0.12f,  -0.005f, 0.14f,   0.315f, 0.505f,  0.72f,   0.905f, 1.045f, 1.1f,
    1.065f, 1.005f,  0.895f,  0.735f,  0.615f, 0.54f,   0.45f,   0.37f,  0.3f,
};

float rawEV(int k) { return ev[std::size_t(std::clamp(k, 0, kKnotCount - 1))]; }

namespace {

// The curve's offset in stops at log2 of the input, by the spline's formula.
double splineStops(double log2Value) {
    const double x = (log2Value - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(int(std::floor(x)), 0, kLastSegment);
    const double t = std::clamp(x - double(i), 0.0, 1.0);
    const double p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    return 0.5 *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
}

}  // namespace

GainTable::GainTable() {
    const float below = float(std::exp2(double(ev.front()))), above = float(std::exp2(double(ev.back())));
    gain[0] = gain[1] = below;
    gain[kAbove] = gain[kAbove + 1] = above;
    for (std::uint32_t k = 0; k < kAbove - kFirst; ++k) {
        const double stop = double(kFirstKnot) + double(k / kStepsPerStop);
        const double value = std::exp2(stop) * (1 + double(k % kStepsPerStop) / kStepsPerStop);
        gain[kFirst + k] = float(std::exp2(splineStops(std::log2(value))));
    }
}

const GainTable gainTable;

float rawCurveExact(float v) {
    const float x = (std::log2(std::max(v, 1e-7f)) - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(pixelFloor(x), 0, kLastSegment);
    const float t = std::clamp(x - float(i), 0.0f, 1.0f);
    const float p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    const float g = 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                            (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    return v * std::exp2(g);
}

}  // namespace velmora::RawLook
