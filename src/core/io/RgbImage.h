#pragma once

#include "util/SpareMemory.h"

#include <cstdint>
#include <vector>

namespace velmora {

// An 8-bit sRGB picture, rows top to bottom, three bytes per pixel: what quick pictures and
// thumbnails are made of.
struct RgbImage {
    int width = 0;
    int height = 0;
    PictureBytes pixels;  // width * height * 3

    RgbImage() = default;
    RgbImage(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height * 3) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* row(int y) { return pixels.data() + std::size_t(y) * width * 3; }
    const std::uint8_t* row(int y) const { return pixels.data() + std::size_t(y) * width * 3; }

    friend bool operator==(const RgbImage&, const RgbImage&) = default;
};

}  // namespace velmora
