#pragma once

#include "render/RendererContext.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// A grey picture, one float 0…1 per pixel, rows top first.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<float> pixels;
    float at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The RGBA8 bitmap reduced to at most 640 pixels on its long side (sides below 17 become 16),
// as grey; none for an empty or non-8-bit bitmap.
std::optional<GreyPicture> lineTiltGrey(const Bitmap& bitmap);

// The dominant lean of straight edges in degrees, counter-clockwise positive, to a tenth of a
// degree; none when no direction stands out.
std::optional<double> lineTilt(const Bitmap& bitmap);
std::optional<double> lineTilt(GreyPicture grey);

}  // namespace velmora
