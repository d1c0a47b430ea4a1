#pragma once

// Photo files for the loading tests, written into a test folder.

#include "io/RgbImage.h"

#include <filesystem>

namespace velmora::test {

// A picture of four flat quadrants, top-left red, top-right green, bottom-left blue, bottom-right
// white, so every turn and mirror of it can be told apart even through JPEG compression.
RgbImage quadrantPicture(int width, int height);

// A JPEG of `picture` carrying an EXIF orientation tag (none when `orientation` is 0).
void writeJpeg(const RgbImage& picture, int orientation, const std::filesystem::path& file);
void writePng(const RgbImage& picture, const std::filesystem::path& file);
// An RGB TIFF with its own orientation tag.
void writeTiff(const RgbImage& picture, int orientation, const std::filesystem::path& file);

}  // namespace velmora::test
