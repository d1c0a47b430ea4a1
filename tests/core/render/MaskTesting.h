#pragma once

// Helpers for tests of the masks: pictures made of flat regions, and reading grey bitmaps.

#include "analysis/Bitmap8.h"
#include "image/Image.h"
#include "render/MaskCache.h"

#include <array>
#include <cstdint>
#include <functional>

namespace velmora::test {

// A linear-RGB picture of `width` × `height` at the origin whose colour at a pixel (column, row
// from the top) is `colour(x, top)`.
inline Image picture(int width, int height, const std::function<float4(int x, int top)>& colour) {
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    for (int top = 0; top < height; ++top)
        for (int x = 0; x < width; ++x) pixels(x, height - 1 - top) = colour(x, top);
    return Image::fromPixels(std::move(pixels));
}

// An 8-bit sRGB small copy whose pixel (column, row from the top) is `colour(x, top)`.
inline MaskCache::Small smallOf(int width, int height,
                                const std::function<std::array<std::uint8_t, 3>(int x, int top)>& colour) {
    MaskCache::Small small{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int top = 0; top < height; ++top)
        for (int x = 0; x < width; ++x) {
            const auto c = colour(x, top);
            std::uint8_t* p = small.rgba.data() + (std::size_t(top) * width + x) * 4;
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    return small;
}

inline int valueAt(const MaskImage& mask, int x, int top) { return mask->data[std::size_t(top) * mask->width + x]; }

// A grey mask of `width` × `height`, 255 where `inside(x, top)`.
inline MaskImage maskOf(int width, int height, const std::function<bool(int x, int top)>& inside) {
    auto mask = std::make_shared<Bitmap8>(width, height, 1);
    for (int top = 0; top < height; ++top)
        for (int x = 0; x < width; ++x) mask->data[std::size_t(top) * width + x] = inside(x, top) ? 255 : 0;
    return mask;
}

}  // namespace velmora::test
