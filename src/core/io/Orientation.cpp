#include "io/Orientation.h"

#include "io/ExifFacts.h"

namespace velmora {
namespace {

int orientationOf(const std::optional<ExifFacts>& facts) {
    if (!facts || !facts->orientation || *facts->orientation < 1 || *facts->orientation > 8) return 1;
    return int(*facts->orientation);
}

}  // namespace

int exifOrientation(const std::filesystem::path& file) { return orientationOf(readExifFacts(file)); }

int exifOrientation(std::span<const std::uint8_t> bytes) { return orientationOf(readExifFacts(bytes)); }

RgbImage oriented(const RgbImage& image, int orientation) {
    if (orientation <= 1 || orientation > 8 || image.empty()) return image;
    const int w = image.width, h = image.height;
    RgbImage out = swapsSides(orientation) ? RgbImage(h, w) : RgbImage(w, h);
    // For each destination pixel, the source pixel: the inverse of the EXIF transform.
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < out.width; ++x, dst += 3) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                sy = y;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sx = x;
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            }
            const std::uint8_t* src = image.row(sy) + std::size_t(sx) * 3;
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
    return out;
}

}  // namespace velmora
