/*
 * Builds the picture files that the metadata tests read back: a two-coloured bitmap, a JPEG with
 * chosen EXIF tags and a minimal DNG. The JPEG is encoded first and then reopened by exiv2, while
 * the DNG is written directory by directory through libtiff. Failures are reported as fatal test
 * failures, which leave the helper but not the test that called it.
 */
#include "PhotoFixtures.h"

#include "io/Jpeg.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <memory>
#include <vector>

namespace velmora::test {

RgbImage twoColourPicture(int width, int height) {
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
            // With an odd width the right half gets the extra column: at width 5, columns 0 and 1
            // are red and 2 to 4 blue.
            const bool left = x < width / 2;
            p[0] = left ? 230 : 20;
            p[1] = 20;
            p[2] = left ? 20 : 230;
        }
    return picture;
}

void writeJpegWithExif(const std::filesystem::path& file, const RgbImage& picture,
                       const std::map<std::string, std::string>& tags) {
    ASSERT_TRUE(jpeg::writeFile(picture, file, 90)) << file;
    // Without tags the file stays as the encoder wrote it, with no pass through exiv2.
    if (tags.empty()) return;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file.string());
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        for (const auto& [key, value] : tags) {
            const Exiv2::ExifKey exifKey(key);
            // The key's default type decides how the text is parsed, so "1/250" becomes a rational
            // for an exposure time. A non-zero result from read means the text did not fit.
            Exiv2::Value::AutoPtr typed = Exiv2::Value::create(exifKey.defaultTypeId());
            ASSERT_EQ(typed->read(value), 0) << key << " = " << value;
            exif.add(exifKey, typed.get());
        }
        // Until this call the tags exist in memory only.
        image->writeMetadata();
    } catch (const std::exception& e) {
        FAIL() << "cannot write EXIF to " << file << ": " << e.what();
    }
}

void writeSyntheticDng(const std::filesystem::path& file, const RgbImage& preview, int orientation) {
    // Closes the file on every way out, including a failed assertion; the deleter is not run for a
    // null handle.
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(file.c_str(), "w"), TIFFClose);
    ASSERT_TRUE(tif) << file;
    toff_t subIFD[1] = {0};
    const unsigned char version[4] = {1, 4, 0, 0};
    TIFF* t = tif.get();
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 1);  // the main directory holds the preview
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, preview.width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, preview.height);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, preview.height);
    TIFFSetField(t, TIFFTAG_MAKE, "Canon");
    TIFFSetField(t, TIFFTAG_MODEL, "Canon EOS R5");
    TIFFSetField(t, TIFFTAG_ORIENTATION, orientation);
    TIFFSetField(t, TIFFTAG_DNGVERSION, version);
    TIFFSetField(t, TIFFTAG_UNIQUECAMERAMODEL, "Canon EOS R5");
    // Announces one child directory. libtiff makes the next directory written that child and fills
    // in its offset, so the sensor image must follow directly.
    TIFFSetField(t, TIFFTAG_SUBIFD, 1, subIFD);
    for (int y = 0; y < preview.height; ++y)
        ASSERT_EQ(TIFFWriteScanline(t, const_cast<std::uint8_t*>(preview.row(y)), y, 0), 1);
    // Ends the preview's directory and starts an empty one, which is why size, depth and layout
    // are set again below.
    ASSERT_TRUE(TIFFWriteDirectory(t));

    const int width = 128, height = 64;
    const std::uint16_t repeat[2] = {2, 2};
    // Colours of the 2 x 2 cell, row by row: 0 is red, 1 green and 2 blue.
    const std::uint8_t pattern[4] = {0, 1, 1, 2};
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, 0);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, 32803);  // colour filter array
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, height);
    TIFFSetField(t, TIFFTAG_CFAREPEATPATTERNDIM, repeat);
    TIFFSetField(t, TIFFTAG_CFAPATTERN, 4, pattern);
    std::vector<std::uint16_t> row(width, 1000);
    for (int y = 0; y < height; ++y) ASSERT_EQ(TIFFWriteScanline(t, row.data(), y, 0), 1);
    ASSERT_TRUE(TIFFWriteDirectory(t));
}

}  // namespace velmora::test

#pragma GCC diagnostic pop
