#pragma once

// Writes small camera RAW files in the DNG format with libtiff, so RAW decoding is tested (and
// benchmarked) on real files without shipping any.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

namespace velmora::test {

struct DngSpec {
    int width = 64;
    int height = 48;
    // An RGGB Bayer mosaic of one sample per pixel; false writes LinearRaw (three per pixel).
    bool mosaic = true;
    // XYZ to camera, row-major (ColorMatrix1, for D65). The default makes the camera's native
    // space linear sRGB, so expected colours are easy to state.
    std::array<double, 9> colorMatrix1{3.2404542, -1.5371385, -0.4985314, -0.9692660, 1.8760108,
                                       0.0415560, 0.0556434,  -0.2040259, 1.0572252};
    // A second matrix, for standard light A (ColorMatrix2), as most cameras' files carry.
    std::optional<std::array<double, 9>> colorMatrix2;
    // The camera values of a neutral surface under the shot's light.
    std::array<double, 3> asShotNeutral{1, 1, 1};
    int orientation = 1;
    // The directory before the pixel data, as cameras lay out their files: a file then cut short
    // (a card pulled out mid-write) keeps its header and loses pixels, as a real one does.
    bool directoryFirst = false;
    // Rows in each strip of pixel data; 0 for strips of about 64 KB. A few rows make many strips of
    // lengths small enough to be stored as 16-bit numbers, as some converters write them.
    int rowsPerStrip = 0;
    int blackLevel = 0;
    int whiteLevel = 65535;
    // The camera's linear value (0…1 of the range between black and white) of channel c (0 red,
    // 1 green, 2 blue) at column x of row y, rows counted from the top.
    std::function<double(int x, int y, int c)> scene = [](int, int, int) { return 0.2; };
};

// False when the file cannot be written.
bool writeDng(const DngSpec& spec, const std::filesystem::path& file);

// The camera values (green 1) of a light whose CIE XYZ is `xyz`, under an XYZ-to-camera matrix:
// what the camera records for a white surface lit by it.
std::array<double, 3> cameraNeutral(const std::array<double, 9>& xyzToCamera, const std::array<double, 3>& xyz);

}  // namespace velmora::test
