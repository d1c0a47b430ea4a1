#include "io/Png.h"

#include <png.h>

#include <memory>

namespace velmora::png {

Result<RgbImage> decodeFile(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return failure("Not a PNG file: " + file.string());
    // Frees libpng's state on every path out, including failed reads.
    const std::unique_ptr<png_image, decltype(&png_image_free)> guard(&image, &png_image_free);
    image.format = PNG_FORMAT_RGB;
    RgbImage out(int(image.width), int(image.height));
    if (out.empty() || !png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr))
        return failure("Unreadable PNG file: " + file.string());
    return out;
}

}  // namespace velmora::png
