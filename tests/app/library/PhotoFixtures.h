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

}  // namespace velmora::test
