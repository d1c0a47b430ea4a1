#include "image/TemperatureTint.h"

#include <algorithm>
#include <cmath>

namespace velmora::whitebalance {
namespace {

struct UV {
    double u = 0, v = 0;
};

// Krystek (1985): the Planckian locus in CIE 1960 (u, v) as rational functions of T.
UV locus(double t) {
    const double u =
        (0.860117757 + 1.54118254e-4 * t + 1.28641212e-7 * t * t) / (1 + 8.42420235e-4 * t + 7.08145163e-7 * t * t);
    const double v =
        (0.317398726 + 4.22806245e-5 * t + 4.20481691e-8 * t * t) / (1 - 2.89741816e-5 * t + 1.61456053e-7 * t * t);
    return {u, v};
}

// Unit normal of the locus at T, on its green side. Along falling T (rising mired) u grows, so
// the tangent turned a quarter counter-clockwise always points to larger v.
UV normal(double t) {
    const double h = t * 1e-4;
    const UV a = locus(t + h), b = locus(t - h);
    const double tu = b.u - a.u, tv = b.v - a.v, length = std::hypot(tu, tv);
    return {-tv / length, tu / length};
}

UV uvOf(Chromaticity c) {
    const double d = -2 * c.x + 12 * c.y + 3;
    return {4 * c.x / d, 6 * c.y / d};
}

Chromaticity xyOf(UV p) {
    const double d = 2 * p.u - 8 * p.v + 4;
    return {3 * p.u / d, 2 * p.v / d};
}

double clampTemperature(double t) { return std::clamp(t, kMinTemperature, kMaxTemperature); }

// Bradford cone response matrix.
constexpr Matrix3 kBradford{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};

std::array<double, 3> xyzOf(Chromaticity c) { return {c.x / c.y, 1.0, (1 - c.x - c.y) / c.y}; }

}  // namespace

Chromaticity whitePoint(TemperatureTint value) {
    const double t = clampTemperature(value.temperature);
    const UV p = locus(t), n = normal(t);
    const double d = value.tint / kTintScale;
    return xyOf({p.u + d * n.u, p.v + d * n.v});
}

TemperatureTint temperatureTint(Chromaticity white) {
    const UV p = uvOf(white);
    // The nearest locus point is where the offset is perpendicular to the locus, that is where it
    // lies along the normal; bisect for it in mired, where the locus is evenly spread.
    const auto along = [&](double mired) {
        const double t = 1e6 / mired;
        const UV q = locus(t), n = normal(t);
        // The tangent (towards larger mired) is the normal turned back a quarter.
        return (p.u - q.u) * n.v - (p.v - q.v) * n.u;
    };
    double lo = 1e6 / kMaxTemperature, hi = 1e6 / kMinTemperature;
    const double atLo = along(lo), atHi = along(hi);
    double mired;
    if (atLo <= 0 && atHi <= 0) {
        mired = lo;
    } else if (atLo >= 0 && atHi >= 0) {
        mired = hi;
    } else {
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            if ((along(mid) > 0) == (atLo > 0)) lo = mid;
            else hi = mid;
        }
        mired = (lo + hi) / 2;
    }
    const double t = 1e6 / mired;
    const UV q = locus(t), n = normal(t);
    return {t, kTintScale * ((p.u - q.u) * n.u + (p.v - q.v) * n.v)};
}

const Matrix3& xyzFromLinearSRGB() {
    static const Matrix3 m{
        {{0.4124564, 0.3575761, 0.1804375}, {0.2126729, 0.7151522, 0.0721750}, {0.0193339, 0.1191920, 0.9503041}}};
    return m;
}

const Matrix3& linearSRGBFromXYZ() {
    static const Matrix3 m = *inverse(xyzFromLinearSRGB());
    return m;
}

Chromaticity chromaticityOfXYZ(const std::array<double, 3>& xyz) {
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return {xyz[0] / sum, xyz[1] / sum};
}

Matrix3 adaptation(Chromaticity from, Chromaticity to) {
    const auto coneFrom = multiply(kBradford, xyzOf(from)), coneTo = multiply(kBradford, xyzOf(to));
    Matrix3 scale{};
    for (int i = 0; i < 3; ++i) scale[i][i] = coneTo[i] / coneFrom[i];
    static const Matrix3 bradfordInverse = *inverse(kBradford);
    const Matrix3 inXyz = multiply(bradfordInverse, multiply(scale, kBradford));
    return multiply(linearSRGBFromXYZ(), multiply(inXyz, xyzFromLinearSRGB()));
}

Matrix3 multiply(const Matrix3& a, const Matrix3& b) {
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
    return m;
}

std::array<double, 3> multiply(const Matrix3& m, const std::array<double, 3>& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

std::optional<Matrix3> inverse(const Matrix3& m) {
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    if (!(std::abs(det) > 1e-300) || !std::isfinite(det)) return std::nullopt;
    const double k = 1 / det;
    return Matrix3{
        {{c00 * k, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k},
         {c01 * k, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k},
         {c02 * k, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k}}};
}

}  // namespace velmora::whitebalance
