/*
 * Turns a bitmap into an Image by one of two paths. Half-float pixels are copied unconverted into
 * a bitmap of their own, which the image takes over; other formats are unpacked row by row into a
 * float4 buffer, where 8- and 16-bit colour is decoded to linear if the bitmap's colour space
 * calls for it. An empty bitmap or a failed allocation gives nullopt.
 */
#include "render/BitmapImage.h"

#include "image/Parallel.h"
#include "image/PixelBuffer.h"
#include "util/Srgb.h"

#include <cmath>
#include <cstring>

namespace velmora {

std::optional<Image> workingImage(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || !bitmap.bytes) return std::nullopt;
    if (bitmap.format == PixelFormat::RGBAh) {
        auto copy = Bitmap::allocate(bitmap.width, bitmap.height, bitmap.format, bitmap.colorSpace);
        if (!copy) return std::nullopt;
        // Row by row, as the two bitmaps may pad their rows differently; a pixel is four 2-byte
        // halves.
        for (int y = 0; y < bitmap.height; ++y)
            std::memcpy(copy->bytes.get() + std::size_t(y) * copy->rowBytes, bitmap.row(y),
                        std::size_t(bitmap.width) * 8);
        return imageFromHalfBitmap(std::move(*copy), 0, 0, "bitmap");
    }
    // A bitmap that names no colour space counts as linear: its 8-bit 128 becomes 128 / 255, about
    // 0.502, with no curve applied.
    const bool encoded = bitmap.colorSpace && *bitmap.colorSpace != ColorSpace::extendedLinearSRGB;
    const auto level = [encoded](double v) { return encoded ? srgbDecode(float(v)) : float(v); };
    const auto& table8 = srgbToLinearTable();
    PixelBuffer pixels(Rect{0, 0, double(bitmap.width), double(bitmap.height)});
    const PixelSpan span = pixels.span();
    // Rows in parallel: a live view frame is converted for every monitor render.
    parallelRows(0, bitmap.height, bitmap.width, [&](int row) {
        // With height 4, bitmap row 0 fills span row 3; no two rows share a target, so the threads
        // need no lock.
        float4* out = span.row(bitmap.height - 1 - row);  // bitmap rows run top first
        const std::uint8_t* in = bitmap.row(row);
        if (bitmap.format == PixelFormat::RGBA8) {
            for (int x = 0; x < bitmap.width; ++x) {
                const std::uint8_t* p = in + 4 * x;
                out[x] = encoded ? float4{table8[p[0]], table8[p[1]], table8[p[2]], p[3] / 255.0f}
                                 : float4{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
            }
            return;
        }
        for (int x = 0; x < bitmap.width; ++x) {
            float c[4];
            for (int k = 0; k < 4; ++k) {
                if (bitmap.format == PixelFormat::RGBA16) {
                    std::uint16_t v;
                    // Copied out because a byte pointer promises no alignment for wider types.
                    std::memcpy(&v, in + 2 * (4 * x + k), 2);
                    // Alpha is coverage, not light, so it is scaled but never decoded.
                    c[k] = k < 3 ? level(v / 65535.0) : v / 65535.0f;
                } else {
                    std::memcpy(&c[k], in + 4 * (4 * x + k), 4);
                }
            }
            out[x] = {c[0], c[1], c[2], c[3]};
        }
    });
    return Image::fromPixels(std::move(pixels));
}

}  // namespace velmora
