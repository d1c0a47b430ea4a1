// Tone-curve and vibrance filters, both on gamma values (linear ^ 1/2.2) as the auto adjustments
// propose them.

#include "image/Filters.h"
#include "image/FixedPower.h"
#include "image/Kernels.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

// Within 2 ulps of std::pow, without its cost on every channel.
float toGamma(float c) { return gammaEncodingPower(std::max(c, 0.0f)); }
float toLinear(float g) { return gammaDecodingPower(std::max(g, 0.0f)); }

// A monotone cubic (Fritsch–Carlson) through five points of ascending x, straight beyond the ends.
struct Curve5 {
    std::array<float, 5> x, y, m;

    Curve5(float2 p0, float2 p1, float2 p2, float2 p3, float2 p4) {
        const float2 p[5] = {p0, p1, p2, p3, p4};
        std::array<float, 4> d{};
        for (int k = 0; k < 5; ++k) x[k] = p[k].x, y[k] = p[k].y;
        for (int k = 0; k < 4; ++k) d[k] = x[k + 1] > x[k] ? (y[k + 1] - y[k]) / (x[k + 1] - x[k]) : 0;
        m[0] = d[0], m[4] = d[3];
        for (int k = 1; k < 4; ++k) m[k] = d[k - 1] * d[k] > 0 ? (d[k - 1] + d[k]) / 2 : 0;
        for (int k = 0; k < 4; ++k) {
            if (d[k] == 0) {
                m[k] = m[k + 1] = 0;
                continue;
            }
            const float a = m[k] / d[k], b = m[k + 1] / d[k], s = a * a + b * b;
            if (s > 9) {
                const float t = 3 / std::sqrt(s);
                m[k] = t * a * d[k], m[k + 1] = t * b * d[k];
            }
        }
    }

    float operator()(float v) const {
        if (v <= x[0]) return y[0] + m[0] * (v - x[0]);
        if (v >= x[4]) return y[4] + m[4] * (v - x[4]);
        int k = 0;
        while (k < 3 && v > x[k + 1]) ++k;
        const float h = x[k + 1] - x[k];
        if (!(h > 0)) return y[k];
        const float t = (v - x[k]) / h, t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * y[k] + (t3 - 2 * t2 + t) * h * m[k] + (-2 * t3 + 3 * t2) * y[k + 1] + (t3 - t2) * h * m[k + 1];
    }
};

float4 toneCurve(sample_t s, float2 p0, float2 p1, float2 p2, float2 p3, float2 p4) {
    const Curve5 curve(p0, p1, p2, p3, p4);
    return {toLinear(curve(toGamma(s.r))), toLinear(curve(toGamma(s.g))), toLinear(curve(toGamma(s.b))), s.a};
}

// Raises the saturation of dull colours more than that of vivid ones (negative amounts lower it).
float4 vibrance(sample_t s, float amount) {
    const float r = toGamma(s.r), g = toGamma(s.g), b = toGamma(s.b);
    const float luma = 0.299f * r + 0.587f * g + 0.114f * b;
    const float saturation = std::max({r, g, b}) - std::min({r, g, b});
    const float k = 1 + amount * (1 - std::clamp(saturation, 0.0f, 1.0f));
    return {toLinear(luma + (r - luma) * k), toLinear(luma + (g - luma) * k), toLinear(luma + (b - luma) * k), s.a};
}

const Kernels& toneKernels() {
    static const Kernels table = [] {
        Kernels k;
        k.addColor<toneCurve>("CIToneCurve");
        k.addColor<vibrance>("CIVibrance");
        return k;
    }();
    return table;
}

Image applyToneCurve(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return toneKernels().color("CIToneCurve").apply(in.extent(), {in, pointParam(p, "inputPoint0", {0, 0}), pointParam(p, "inputPoint1", {0.25f, 0.25f}),
                                                                  pointParam(p, "inputPoint2", {0.5f, 0.5f}), pointParam(p, "inputPoint3", {0.75f, 0.75f}),
                                                                  pointParam(p, "inputPoint4", {1, 1})});
}

Image applyVibrance(const Image& in, const FilterParams& p) {
    if (in.isEmpty()) return in;
    return toneKernels().color("CIVibrance").apply(in.extent(), {in, numberParam(p, "inputAmount", 0)});
}

}  // namespace

void registerToneFilters(Filters& f) {
    f.add("CIToneCurve", applyToneCurve);
    f.add("CIVibrance", applyVibrance);
}

}  // namespace velmora
