/*
 * Copies a colour cube's table into a float image that a filter can sample.
 */
#include "render/LUTTable.h"

#include "image/PixelBuffer.h"

#include <cstring>

namespace velmora {

Image lutTableImage(const LUTCube& cube) {
    const int n = cube.size;
    // A cube of size 33 must hold 33³ × 4 = 143748 floats.
    if (n < 2 || cube.data.size() != std::size_t(n) * n * n * 4) return {};
    PixelBuffer pixels(Rect{0, 0, double(n), double(n) * n});
    std::memcpy(pixels.span().data, cube.data.data(), cube.data.size() * sizeof(float));
    return Image::fromPixels(std::move(pixels));
}

}  // namespace velmora
