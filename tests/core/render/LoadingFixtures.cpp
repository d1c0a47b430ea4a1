#include "LoadingFixtures.h"

#include "io/Jpeg.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <fstream>
#include <memory>

namespace velmora::test {

RgbImage quadrantPicture(int width, int height) {
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            const std::uint8_t r = (!right && !bottom) || (right && bottom) ? 255 : 0;
            const std::uint8_t g = (right && !bottom) || (right && bottom) ? 255 : 0;
            const std::uint8_t b = (!right && bottom) || (right && bottom) ? 255 : 0;
            p[0] = r, p[1] = g, p[2] = b;
        }
    return picture;
}

void writeJpeg(const RgbImage& picture, int orientation, const std::filesystem::path& file) {
    auto bytes = jpeg::encode(picture, 95);
    ASSERT_TRUE(bytes);
    std::vector<std::uint8_t> out(bytes->begin(), bytes->begin() + 2);  // SOI
    if (orientation > 0) {
        // APP1 "Exif": a big-endian TIFF header with one IFD holding only the orientation.
        const std::uint8_t app1[] = {0xFF, 0xE1, 0x00, 34, 'E', 'x', 'i', 'f', 0, 0,
                                     'M', 'M', 0x00, 0x2A, 0, 0, 0, 8,
                                     0, 1,
                                     0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, std::uint8_t(orientation), 0, 0,
                                     0, 0, 0, 0};
        out.insert(out.end(), std::begin(app1), std::end(app1));
    }
    out.insert(out.end(), bytes->begin() + 2, bytes->end());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
}

void writePng(const RgbImage& picture, const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(picture.width);
    image.height = png_uint_32(picture.height);
    image.format = PNG_FORMAT_RGB;
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr));
}

void writeTiff(const RgbImage& picture, int orientation, const std::filesystem::path& file) {
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(TIFFOpen(file.c_str(), "w"), &TIFFClose);
    ASSERT_TRUE(tif);
    TIFFSetField(tif.get(), TIFFTAG_IMAGEWIDTH, std::uint32_t(picture.width));
    TIFFSetField(tif.get(), TIFFTAG_IMAGELENGTH, std::uint32_t(picture.height));
    TIFFSetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif.get(), TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif.get(), TIFFTAG_ORIENTATION, std::uint16_t(orientation));
    TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, std::uint32_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        ASSERT_EQ(TIFFWriteScanline(tif.get(), const_cast<std::uint8_t*>(picture.row(y)), std::uint32_t(y), 0), 1);
}

}  // namespace velmora::test
