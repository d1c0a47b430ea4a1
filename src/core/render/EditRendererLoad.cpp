#include "render/EditRenderer.h"

#include "io/Heif.h"
#include "io/Jpeg.h"
#include "io/Orientation.h"
#include "io/Png.h"
#include "io/Tiff.h"
#include "render/RawDecode.h"

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>

namespace velmora {

namespace {

enum class Format { Unknown, Jpeg, Png, Tiff, Heif };

// The container is recognised by its first bytes, not its name: a renamed file still opens.
Format sniff(const std::filesystem::path& file) {
    std::array<unsigned char, 12> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return Format::Unknown;
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return Format::Jpeg;
    if (std::memcmp(head.data(), "\x89PNG", 4) == 0) return Format::Png;
    if (std::memcmp(head.data(), "II*\0", 4) == 0 || std::memcmp(head.data(), "MM\0*", 4) == 0) return Format::Tiff;
    if (std::memcmp(head.data() + 4, "ftyp", 4) == 0) return Format::Heif;
    return Format::Unknown;
}

// The 8-bit picture upright, or an error.
Result<RgbImage> decodePicture(const std::filesystem::path& file) {
    switch (sniff(file)) {
    case Format::Jpeg:
        return jpeg::decodeFile(file).map([&](const RgbImage& p) { return oriented(p, exifOrientation(file)); });
    case Format::Png:
        return png::decodeFile(file).map([&](const RgbImage& p) { return oriented(p, exifOrientation(file)); });
    case Format::Tiff: return tiff::decodeFile(file);  // libtiff applies the orientation tag itself
    case Format::Heif: return heif::decodeFile(file);  // libheif applies the container's transforms
    case Format::Unknown: break;
    }
    return failure("Unrecognised image file: " + file.string());
}

const std::array<float, 256>& srgbToLinear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            t[i] = float(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// An sRGB picture (rows top-down) as linear working pixels (rows bottom-up) at the origin.
PixelBuffer linearPixels(const RgbImage& picture) {
    const auto& linear = srgbToLinear();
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
