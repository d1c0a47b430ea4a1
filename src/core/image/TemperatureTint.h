#pragma once

#include <array>
#include <optional>

namespace velmora {

// The one model of white balance as temperature and tint. The RAW as-shot values are computed
// with it, and the white-balance stages must render with it (and invert exactly it), so the
// numbers a user sees and the colours they get stay consistent.
//
// - A temperature T in kelvin names a point of the Planckian locus in the CIE 1960 (u, v)
//   diagram, from Krystek's rational approximation (within 8e-5 of the true locus from 1000 K to
//   15000 K, smooth beyond); T is held to 1000…50000 K.
// - The tint moves the white point along the locus's normal at T (its isotherm): tint = 3000 ×
//   the signed (u, v) distance, positive on the green side (above the locus). A white point's
//   (T, tint) is the locus point nearest to it and that distance, so `temperatureTint` inverts
//   `whitePoint` exactly inside the range.
// - Changing the white point from one (T, tint) to another is a Bradford chromatic adaptation,
//   expressed as a 3 × 3 matrix on linear sRGB (D65) pixels.
namespace whitebalance {

inline constexpr double kMinTemperature = 1000;
inline constexpr double kMaxTemperature = 50000;
inline constexpr double kTintScale = 3000;

struct TemperatureTint {
    double temperature = 6500;  // kelvin
    double tint = 0;
    friend bool operator==(const TemperatureTint&, const TemperatureTint&) = default;
};

// CIE 1931 chromaticity.
struct Chromaticity {
    double x = 0, y = 0;
    friend bool operator==(const Chromaticity&, const Chromaticity&) = default;
};

// Row-major; applied to column vectors (r, g, b).
using Matrix3 = std::array<std::array<double, 3>, 3>;

Chromaticity whitePoint(TemperatureTint value);
TemperatureTint temperatureTint(Chromaticity white);

// Linear-sRGB matrix that carries colours seen under a light of white point `from` to how they
// look under `to`: a pixel of colour `from` becomes the colour of `to`, at the same luminance.
Matrix3 adaptation(Chromaticity from, Chromaticity to);
inline Matrix3 adaptation(TemperatureTint from, TemperatureTint to) {
    return adaptation(whitePoint(from), whitePoint(to));
}

// Linear sRGB (D65) to CIE XYZ and back.
const Matrix3& xyzFromLinearSRGB();
const Matrix3& linearSRGBFromXYZ();
Chromaticity chromaticityOfXYZ(const std::array<double, 3>& xyz);

Matrix3 multiply(const Matrix3& a, const Matrix3& b);
std::array<double, 3> multiply(const Matrix3& m, const std::array<double, 3>& v);
// Absent when the matrix is singular.
std::optional<Matrix3> inverse(const Matrix3& m);

}  // namespace whitebalance
}  // namespace velmora
