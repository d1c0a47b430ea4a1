#include "render/EditRenderer.h"

#include "image/Srgb.h"
#include "io/PictureFile.h"
#include "render/RawDecode.h"

namespace velmora {

namespace {

// An sRGB picture (rows top-down) as linear working pixels (rows bottom-up) at the origin.
PixelBuffer linearPixels(const RgbImage& picture) {
    const auto& linear = srgbToLinearTable();
    PixelBuffer pixels(Rect{0, 0, double(picture.width), double(picture.height)});
    for (int top = 0; top < picture.height; ++top) {
        float4* dst = pixels.span().row(picture.height - 1 - top);
        const std::uint8_t* src = picture.row(top);
        for (int x = 0; x < picture.width; ++x, src += 3) dst[x] = {linear[src[0]], linear[src[1]], linear[src[2]], 1.0f};
    }
    return pixels;
}

}  // namespace

std::optional<Image> EditRenderer::load(const std::filesystem::path& file) {
    if (isRAW(file))
        if (auto developed = decodeRawLinear(file)) return Image::fromPixels(std::move(*developed));
    const auto picture = decodePicture(file);
    if (!picture || picture->empty()) return std::nullopt;
    return Image::fromPixels(linearPixels(*picture));
}

}  // namespace velmora
