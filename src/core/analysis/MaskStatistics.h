#pragma once

#include "analysis/Bitmap8.h"
#include "image/Image.h"
#include "util/Geometry.h"

#include <array>
#include <optional>

namespace velmora::PhotoAnalyzer {

// A colour of a render, unclamped.
struct RGBA {
    double r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const RGBA&, const RGBA&) = default;
};

// A mask resampled to the fixed 128 × 128 raster every statistic reads, row 0 at the top.
struct Raster {
    static constexpr int kSide = 128;
    std::array<std::uint8_t, kSide * kSide> data{};
    int w = kSide;
    int h = kSide;
};
Raster pixels(const Bitmap8& mask);

// Mean value on a 0-1 scale.
double coverage(const Bitmap8& mask);
// Normalised y (up) of the top edge of the first row from the top with two values above 128.
std::optional<double> topRow(const Bitmap8& mask);
// Normalised y of the bottom edge of the lowest such row.
std::optional<double> bottomRow(const Bitmap8& mask);
// Normalised box of the values above `threshold`.
std::optional<RectD> bbox(const Bitmap8& mask, std::uint8_t threshold);

// Mean colour of the image over `region` (its own coordinates); zeros when nothing renders.
RGBA averageColor(const Image& image, const Rect& region);

// Full-range YCbCr of gamma-encoded values (max(c, 0)^(1/2.2)).
struct YCbCr {
    double y = 0, cb = 0, cr = 0;
};
YCbCr ycbcr(const RGBA& colour);

}  // namespace velmora::PhotoAnalyzer
