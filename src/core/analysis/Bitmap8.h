#pragma once

#include "util/ObjectSerial.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

// An 8-bit picture, rows top to bottom: a grey mask (one channel, 0 outside, 255 inside) or an
// sRGB-encoded colour picture (four channels, RGBA).
struct Bitmap8 {
    int width = 0;
    int height = 0;
    int channels = 1;
    std::vector<std::uint8_t> data;  // width * height * channels
    ObjectSerial serial;             // what render caches key a mask on; a copy draws a new one

    Bitmap8() = default;
    Bitmap8(int width, int height, int channels = 1)
        : width(width), height(height), channels(channels), data(std::size_t(width) * height * channels) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* row(int y) { return data.data() + std::size_t(y) * width * channels; }
    const std::uint8_t* row(int y) const { return data.data() + std::size_t(y) * width * channels; }

    // Equal pixels; the serial names the object, not its content.
    friend bool operator==(const Bitmap8& a, const Bitmap8& b) {
        return a.width == b.width && a.height == b.height && a.channels == b.channels && a.data == b.data;
    }
};

// Masks and maps are immutable once made and shared between records.
using MaskImage = std::shared_ptr<const Bitmap8>;

}  // namespace velmora
