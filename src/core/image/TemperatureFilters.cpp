// Light filters expressed as colour matrices: exposure in stops, and the temperature-and-tint
// move of one white to another (a Bradford adaptation between points on the daylight locus).

#include "image/Filters.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
struct Vec3 {
    double x, y, z;
};

Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
    return m;
}

Matrix inverse(const Matrix& m) {
    const double a = m[1][1] * m[2][2] - m[1][2] * m[2][1], b = m[1][2] * m[2][0] - m[1][0] * m[2][2],
                 c = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double det = m[0][0] * a + m[0][1] * b + m[0][2] * c;
    return {{{a / det, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det},
             {b / det, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det},
             {c / det, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det, (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det}}};
}

Vec3 apply(const Matrix& m, Vec3 v) {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

constexpr Matrix kBradford{{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
constexpr Matrix kSrgbToXyz{{{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};

// CIE 1960 (u, v) of the Planckian locus (Kim et al.'s cubic fit, 1667 K to 25000 K).
std::array<double, 2> locusUV(double kelvin) {
    const double t = std::clamp(kelvin, 1667.0, 25000.0), t2 = t * t, t3 = t2 * t;
    const double x = t <= 4000 ? -0.2661239e9 / t3 - 0.2343589e6 / t2 + 0.8776956e3 / t + 0.179910
                               : -3.0258469e9 / t3 + 2.1070379e6 / t2 + 0.2226347e3 / t + 0.240390;
    const double x2 = x * x, x3 = x2 * x;
    const double y = t <= 2222   ? -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683
                     : t <= 4000 ? -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867
                                 : 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
    const double d = -2 * x + 12 * y + 3;
    return {4 * x / d, 6 * y / d};
}

// XYZ (Y = 1) of a temperature moved off the locus by `tint`: positive towards green, 3000 units
// per unit of uv distance (the usual scale of tint sliders).
Vec3 whiteXYZ(double kelvin, double tint) {
    auto [u, v] = locusUV(kelvin);
    const auto a = locusUV(kelvin - 10), b = locusUV(kelvin + 10);
    double tu = b[0] - a[0], tv = b[1] - a[1];
    const double len = std::hypot(tu, tv);
    if (len > 0) {
        double nu = -tv / len, nv = tu / len;
        if (nv < 0) nu = -nu, nv = -nv;
        u += nu * tint / 3000, v += nv * tint / 3000;
    }
    const double d = 2 * u - 8 * v + 4, x = 3 * u / d, y = 2 * v / d;
    return {x / y, 1, (1 - x - y) / y};
}

Image viaMatrix(const Image& in, const Matrix& m) {
    const auto row = [&](int i) { return float4{float(m[i][0]), float(m[i][1]), float(m[i][2]), 0}; };
    return Filters::shared().apply("CIColorMatrix", in,
                                   {{"inputRVector", row(0)}, {"inputGVector", row(1)}, {"inputBVector", row(2)}});
}

Image exposureAdjust(const Image& in, const FilterParams& p) {
    const double gain = std::exp2(double(numberParam(p, "inputEV", 0)));
    return viaMatrix(in, Matrix{{{gain, 0, 0}, {0, gain, 0}, {0, 0, gain}}});
}

// Maps the white of "inputNeutral" (kelvin, tint) to the white of "inputTargetNeutral".
Image temperatureAndTint(const Image& in, const FilterParams& p) {
    const float2 neutral = pointParam(p, "inputNeutral", {6500, 0}), target = pointParam(p, "inputTargetNeutral", {6500, 0});
    const Vec3 from = apply(kBradford, whiteXYZ(neutral.x, neutral.y)), to = apply(kBradford, whiteXYZ(target.x, target.y));
    const Matrix gains{{{to.x / from.x, 0, 0}, {0, to.y / from.y, 0}, {0, 0, to.z / from.z}}};
    // Exact inverses, so equal whites give the identity to float precision.
    static const Matrix bradfordInverse = inverse(kBradford), xyzToSrgb = inverse(kSrgbToXyz);
    const Matrix adapt = multiply(bradfordInverse, multiply(gains, kBradford));
    return viaMatrix(in, multiply(xyzToSrgb, multiply(adapt, kSrgbToXyz)));
}

}  // namespace

void registerTemperatureFilters(Filters& f) {
    f.add("CIExposureAdjust", exposureAdjust);
    f.add("CITemperatureAndTint", temperatureAndTint);
}

}  // namespace velmora
