#pragma once

#include "util/SpareMemory.h"

#include "io/RgbImage.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace velmora {

// A picture as its file stores it: RGB with 8 or 16 bits a sample, rows top-down, not yet turned
// by the file's orientation, with the colour profile it embeds. Loading turns it into working
// pixels; keeping the file's depth and profile until then loses nothing on the way.
struct StoredPicture {
    int width = 0;
    int height = 0;
    int bitsPerSample = 8;                 // 8 or 16
    PictureBytes data;                     // 3 samples a pixel; 16-bit samples in native byte order
    std::vector<std::uint8_t> iccProfile;  // empty: sRGB
    // Coverage, one sample a pixel at the same depth, rows top-down, straight (colours are not
    // multiplied by it); empty for an opaque picture.
    std::vector<std::uint8_t> alpha;
    int orientation = 1;  // EXIF terms, still to be applied

    StoredPicture() = default;
    StoredPicture(int width, int height, int bitsPerSample)
        : width(width),
          height(height),
          bitsPerSample(bitsPerSample),
          data(std::size_t(width) * height * 3 * (bitsPerSample / 8)) {}

    bool empty() const { return width <= 0 || height <= 0; }
    std::size_t rowBytes() const { return std::size_t(width) * 3 * std::size_t(bitsPerSample / 8); }
    std::uint8_t* row(int y) { return data.data() + std::size_t(y) * rowBytes(); }
    const std::uint8_t* row(int y) const { return data.data() + std::size_t(y) * rowBytes(); }
    const std::uint16_t* row16(int y) const { return reinterpret_cast<const std::uint16_t*>(row(y)); }
};

// An 8-bit picture as stored pixels, in the colour space of `iccProfile` (empty: sRGB).
inline StoredPicture storedPicture(RgbImage picture, std::vector<std::uint8_t> iccProfile = {}) {
    StoredPicture stored;
    stored.width = picture.width;
    stored.height = picture.height;
    stored.data = std::move(picture.pixels);
    stored.iccProfile = std::move(iccProfile);
    return stored;
}

}  // namespace velmora
