#include "render/kernels/RawLook.h"

#include "image/TableIndex.h"
#include <algorithm>
#include <cmath>

namespace velmora::RawLook {

const std::array<float, kKnotCount> ev{
    -0.46f, -0.455f, -0.45f, -0.435f, -0.43f, -0.415f, -0.395f, -0.37f, -0.32f, -0.275f,
    -0.21f, -0.12f,  -0.005f, 0.14f,  0.315f, 0.505f,  0.72f,   0.905f, 1.045f, 1.1f,
    1.065f, 1.005f,  0.895f,  0.735f, 0.615f, 0.54f,   0.45f,   0.37f,  0.3f,
};

float rawEV(int k) { return ev[std::size_t(std::clamp(k, 0, kKnotCount - 1))]; }

float rawCurve(float v) {
    const float x = (std::log2(std::max(v, 1e-7f)) - kFirstKnot) / kKnotSpacing;
    const int i = std::clamp(pixelFloor(x), 0, kLastSegment);
    const float t = std::clamp(x - float(i), 0.0f, 1.0f);
    const float p0 = rawEV(i - 1), p1 = rawEV(i), p2 = rawEV(i + 1), p3 = rawEV(i + 2);
    const float g = 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                            (3 * p1 - p0 - 3 * p2 + p3) * t * t * t);
    return v * std::exp2(g);
}

float3 rawCurve3(float3 c) { return {rawCurve(c.r), rawCurve(c.g), rawCurve(c.b)}; }

}  // namespace velmora::RawLook
