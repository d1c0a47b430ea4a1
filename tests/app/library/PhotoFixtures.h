#pragma once

#include "io/RgbImage.h"

#include <filesystem>
#include <map>
#include <string>

namespace velmora::test {

// A picture whose left half is red and right half blue, so tests can tell how it was turned.
RgbImage twoColourPicture(int width, int height);

// Writes the picture as a JPEG and then the given EXIF tags (key -> value text, as exiv2 parses
// it: "6", "1/250", "Canon"). Fails the test when it cannot.
void writeJpegWithExif(const std::filesystem::path& file, const RgbImage& picture,
                       const std::map<std::string, std::string>& tags);

// Writes a small DNG: a 128 x 64 sensor image (flat grey, RGGB) and, in the main directory, the
// picture as its uncompressed RGB preview, with make "Canon", model "Canon EOS R5" and the
// given orientation.
void writeSyntheticDng(const std::filesystem::path& file, const RgbImage& preview, int orientation);

}  // namespace velmora::test
