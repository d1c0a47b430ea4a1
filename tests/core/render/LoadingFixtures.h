#pragma once

// Photo files for the loading tests, written into a test folder.

#include "io/RgbImage.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace velmora::test {

// A picture of four flat quadrants, top-left red, top-right green, bottom-left blue, bottom-right
// white, so every turn and mirror of it can be told apart even through JPEG compression.
RgbImage quadrantPicture(int width, int height);

// An ICC profile of the Adobe RGB (1998) space (its primaries, D65, gamma 563/256), made by lcms2.
std::vector<std::uint8_t> adobeRgbProfile();

// A JPEG of `picture` carrying an EXIF orientation tag (none when `orientation` is 0) and, when
// given, an ICC profile.
void writeJpeg(const RgbImage& picture, int orientation, const std::filesystem::path& file,
               const std::vector<std::uint8_t>& iccProfile = {});
void writePng(const RgbImage& picture, const std::filesystem::path& file);

struct TiffOptions {
    int orientation = 1;
    bool tiled = false;  // 16 × 16 tiles, which libtiff's general reader handles
    std::vector<std::uint8_t> iccProfile;
};
// An RGB TIFF with its own orientation tag.
void writeTiff(const RgbImage& picture, const TiffOptions& options, const std::filesystem::path& file);

// Flat 16-bit RGB pictures of one colour, optionally with an ICC profile.
void writePng16(int width, int height, std::array<std::uint16_t, 3> colour, const std::filesystem::path& file,
                const std::vector<std::uint8_t>& iccProfile = {});
// A HEIF (HEVC, lossless) of `picture`, optionally with an ICC profile; with `tenBits` the
// samples are stored in 10 bits, each 8-bit value v as 4v + 2: half-way to the next 8-bit level.
void writeHeif(const RgbImage& picture, const std::filesystem::path& file,
               const std::vector<std::uint8_t>& iccProfile = {}, bool tenBits = false);
// Stored in strips of interleaved samples, or in 16 × 16 tiles, or one plane per channel.
struct Tiff16Layout {
    bool tiled = false;
    bool planar = false;
};
void writeTiff16(int width, int height, std::array<std::uint16_t, 3> colour, const std::filesystem::path& file,
                 Tiff16Layout layout = {});

}  // namespace velmora::test
