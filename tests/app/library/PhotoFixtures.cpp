#include "PhotoFixtures.h"

#include "io/Jpeg.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

namespace velmora::test {

RgbImage twoColourPicture(int width, int height) {
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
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
    if (tags.empty()) return;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(file.string());
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        for (const auto& [key, value] : tags) {
            const Exiv2::ExifKey exifKey(key);
            Exiv2::Value::AutoPtr typed = Exiv2::Value::create(exifKey.defaultTypeId());
            ASSERT_EQ(typed->read(value), 0) << key << " = " << value;
            exif.add(exifKey, typed.get());
        }
        image->writeMetadata();
    } catch (const std::exception& e) {
        FAIL() << "cannot write EXIF to " << file << ": " << e.what();
    }
}

}  // namespace velmora::test

#pragma GCC diagnostic pop
