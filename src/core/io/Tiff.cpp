#include "io/Tiff.h"

#include "io/PixelLimits.h"

#include <tiffio.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora::tiff {

namespace {

// Keeps libtiff quiet: failures are reported through the result.
void silence(const char*, const char*, va_list) {}

template <class Sample>
void expandRow(const Sample* src, int width, int samplesPerPixel, bool grey, Sample* dst) {
    for (int x = 0; x < width; ++x, src += samplesPerPixel, dst += 3) {
        dst[0] = src[0];
        dst[1] = grey ? src[0] : src[1];
        dst[2] = grey ? src[0] : src[2];
    }
}

// Rows read as stored, grey expanded to RGB and extra samples (alpha) dropped.
bool readScanlines(TIFF* tif, StoredPicture& picture, int samplesPerPixel, bool grey) {
    const std::int64_t lineBytes = TIFFScanlineSize64(tif);
    if (lineBytes <= 0 || lineBytes > PixelLimits::memoryBudget()) return false;
    // A row at least as wide as the picture expects, whatever the file claims its rows hold.
    const auto expected = checkedBytes(picture.width, samplesPerPixel, picture.bitsPerSample / 8);
    if (!expected || std::size_t(lineBytes) < *expected) return false;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(lineBytes));
    for (int y = 0; y < picture.height; ++y) {
        if (TIFFReadScanline(tif, line.data(), std::uint32_t(y), 0) < 0) return false;
        if (picture.bitsPerSample == 16)
            expandRow(reinterpret_cast<const std::uint16_t*>(line.data()), picture.width, samplesPerPixel, grey,
                      reinterpret_cast<std::uint16_t*>(picture.row(y)));
        else
            expandRow(line.data(), picture.width, samplesPerPixel, grey, picture.row(y));
    }
    return true;
}

// libtiff's general reader, asked for the file's own orientation so it turns nothing.
bool readThroughRgba(TIFF* tif, StoredPicture& picture, int orientation) {
    char message[1024] = {};
    TIFFRGBAImage reader{};
    if (!TIFFRGBAImageOK(tif, message) || !TIFFRGBAImageBegin(&reader, tif, 0, message)) return false;
    const std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> end(&reader, &TIFFRGBAImageEnd);
    reader.req_orientation = std::uint16_t(orientation);
    std::vector<std::uint32_t> abgr(std::size_t(picture.width) * picture.height);
    if (!TIFFRGBAImageGet(&reader, abgr.data(), std::uint32_t(picture.width), std::uint32_t(picture.height))) return false;
    for (std::size_t i = 0; i < abgr.size(); ++i) {
        picture.data[i * 3] = std::uint8_t(TIFFGetR(abgr[i]));
        picture.data[i * 3 + 1] = std::uint8_t(TIFFGetG(abgr[i]));
        picture.data[i * 3 + 2] = std::uint8_t(TIFFGetB(abgr[i]));
    }
    return true;
}

}  // namespace

Result<StoredPicture> decodeFile(const std::filesystem::path& file) {
    TIFFSetErrorHandler(silence);
    TIFFSetWarningHandler(silence);
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "r"), &TIFFClose);
    if (!tif) return failure("Not a TIFF file: " + file.string());
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 1, samples = 1, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    if (auto fits = checkPictureSize(width, height, 3 * std::max<int>(bits, 8) / 8, file.string()); !fits)
        return tl::unexpected(fits.error());
    if (samples == 0 || samples > 16) return failure("Unsupported TIFF samples in " + file.string());
    if (orientation < 1 || orientation > 8) orientation = ORIENTATION_TOPLEFT;

    const bool grey = photometric == PHOTOMETRIC_MINISBLACK && samples >= 1;
    const bool rgb = photometric == PHOTOMETRIC_RGB && samples >= 3;
    const bool keepsDepth = (grey || rgb) && (bits == 8 || bits == 16) && format == SAMPLEFORMAT_UINT &&
                            planar == PLANARCONFIG_CONTIG && !TIFFIsTiled(tif.get());
    StoredPicture picture(int(width), int(height), keepsDepth ? bits : 8);
    picture.orientation = orientation;
    std::uint32_t profileSize = 0;
    void* profile = nullptr;
    if (TIFFGetField(tif.get(), TIFFTAG_ICCPROFILE, &profileSize, &profile) && profile && profileSize > 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(profile);
        picture.iccProfile.assign(bytes, bytes + profileSize);
    }
    const bool read = keepsDepth ? readScanlines(tif.get(), picture, samples, grey) : readThroughRgba(tif.get(), picture, orientation);
    if (!read) return failure("Unreadable TIFF file: " + file.string());
    return picture;
}

}  // namespace velmora::tiff
