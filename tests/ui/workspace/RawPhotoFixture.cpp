/*
 * Turns an 8-bit RGB picture into a one-channel 16-bit TIFF with DNG tags, so that tests get a raw
 * file of known content. The tags are set first, then each row is built by picking the channel its
 * filter position sees, and the directory is written last. The smart pointer closes the file on
 * every way out.
 */
#include "RawPhotoFixture.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cmath>
#include <memory>
#include <vector>

namespace velmora::test {
namespace {

// Undoes the sRGB curve and returns linear light from 0 to 1: 128 gives about 0.216, while 10
// falls on the straight part and gives about 0.003.
double linear(std::uint8_t encoded) {
    const double c = encoded / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

void writeMosaicDng(const std::filesystem::path& file, const RgbImage& picture, std::array<double, 3> asShotNeutral) {
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(file.c_str(), "w"), TIFFClose);
    ASSERT_TRUE(tif) << file;
    TIFF* t = tif.get();
    const unsigned char version[4] = {1, 4, 0, 0};
    const std::uint16_t repeat[2] = {2, 2};
    const std::uint8_t pattern[4] = {0, 1, 1, 2};  // R G / G B
    float neutral[3] = {float(asShotNeutral[0]), float(asShotNeutral[1]), float(asShotNeutral[2])};
    // Clearing the lowest bit keeps whole 2x2 filter cells: a width of 101 is written as 100.
    const int width = picture.width & ~1, height = picture.height & ~1;
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, 32803);  // colour filter array
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 16);
    TIFFSetField(t, TIFFTAG_MAKE, "Canon");
    TIFFSetField(t, TIFFTAG_MODEL, "Canon EOS R5");
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, "Canon EOS R5");
    TIFFSetField(t, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
    TIFFSetField(t, TIFFTAG_CFAPATTERN, 4, pattern);
    TIFFSetField(t, TIFFTAG_ASSHOTNEUTRAL, 3, neutral);
    std::vector<std::uint16_t> row(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = picture.row(y);
        for (int x = 0; x < width; ++x) {
            // The row and column parities index the pattern: an odd row and odd column give entry
            // 3, which is blue.
            const int channel = pattern[(y % 2) * 2 + x % 2];
            const double value = linear(source[x * 3 + channel]) * asShotNeutral[std::size_t(channel)];
            // The clamp bounds the sample at 60000, which fits the 16-bit type.
            row[std::size_t(x)] = std::uint16_t(std::lround(std::clamp(value, 0.0, 1.0) * 60000));
        }
        ASSERT_EQ(TIFFWriteScanline(t, row.data(), std::uint32_t(y), 0), 1);
    }
    ASSERT_TRUE(TIFFWriteDirectory(t));
}

}  // namespace velmora::test
