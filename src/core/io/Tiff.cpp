#include "io/Tiff.h"

#include <tiffio.h>

#include <memory>
#include <vector>

namespace velmora::tiff {

namespace {

// Keeps libtiff quiet: failures are reported through the result.
void silence(const char*, const char*, va_list) {}

}  // namespace

Result<RgbImage> decodeFile(const std::filesystem::path& file) {
    TIFFSetErrorHandler(silence);
    TIFFSetWarningHandler(silence);
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "r"), &TIFFClose);
    if (!tif) return failure("Not a TIFF file: " + file.string());
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    if (width == 0 || height == 0 || std::uint64_t(width) * height > (std::uint64_t(1) << 31))
        return failure("Unsupported TIFF size in " + file.string());
    std::vector<std::uint32_t> abgr(std::size_t(width) * height);
    if (!TIFFReadRGBAImageOriented(tif.get(), width, height, abgr.data(), ORIENTATION_TOPLEFT, 0))
        return failure("Unreadable TIFF file: " + file.string());
    // libtiff applies the mirroring orientations (1-4) only; quarter turns (5-8) are not applied yet.
    RgbImage out{int(width), int(height)};
    for (std::size_t i = 0; i < abgr.size(); ++i) {
        out.pixels[i * 3] = std::uint8_t(TIFFGetR(abgr[i]));
        out.pixels[i * 3 + 1] = std::uint8_t(TIFFGetG(abgr[i]));
        out.pixels[i * 3 + 2] = std::uint8_t(TIFFGetB(abgr[i]));
    }
    return out;
}

}  // namespace velmora::tiff
