#pragma once

#include "io/StoredPicture.h"
#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace velmora::png {

// Decodes a PNG of any colour type to RGB at 8 bits, or 16 when the file has 16 (alpha dropped),
// with its iCCP colour profile. Orientation is left at 1: it lives in EXIF, read by the caller.
Result<StoredPicture> decodeFile(const std::filesystem::path& file);
// The same from the bytes of a PNG in memory; bytes that end early fail.
Result<StoredPicture> decode(std::span<const std::uint8_t> bytes);

// Samples as a PNG holds them, without colour management: grey (1 channel), RGB (3) or RGBA (4),
// 8 or 16 bits a sample, rows top-down, 16-bit samples in native byte order.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 3;
    int bitsPerSample = 8;
    std::vector<std::uint8_t> data;

    Bitmap() = default;
    Bitmap(int width, int height, int channels, int bitsPerSample)
        : width(width),
          height(height),
          channels(channels),
          bitsPerSample(bitsPerSample),
          data(std::size_t(width) * height * channels * (bitsPerSample / 8)) {}

    bool isValid() const;  // a size, a layout PNG stores and every sample present
    std::size_t rowBytes() const { return std::size_t(width) * channels * std::size_t(bitsPerSample / 8); }
    std::uint8_t* row(int y) { return data.data() + std::size_t(y) * rowBytes(); }
    const std::uint8_t* row(int y) const { return data.data() + std::size_t(y) * rowBytes(); }
};

// How a written PNG trades size for speed: exports are compressed as usual; the app's own files,
// written often and read back by it, as fast as zlib goes.
enum class Compression { Smaller, Faster };

// The frame of a PNG to write and what it carries beside its samples.
struct WriteLayout {
    int width = 0;
    int height = 0;
    int channels = 3;       // grey (1), RGB (3) or RGBA (4)
    int bitsPerSample = 8;  // 8 or 16
    Compression compression = Compression::Smaller;
    double gamma = 0;                          // the samples' curve as one exponent, for gAMA; 0: none
    std::span<const std::uint8_t> iccProfile;  // empty: none
};

// Writes the rows `row(y)` gives, top-down (16-bit samples in native byte order), straight to
// `file`; callers that must never leave half a file write beside it and rename.
Result<void> writeRows(const std::filesystem::path& file, const WriteLayout& layout,
                       const std::function<const std::uint8_t*(int)>& row);
// The bitmap, compressed for speed, with no colour profile.
Result<void> writeFile(const Bitmap& bitmap, const std::filesystem::path& file);
// The samples of a PNG at its own depth: palettes and grey below 8 bits come out at 8, grey with
// alpha (or a transparent grey) as RGBA, a transparent colour as an alpha channel.
Result<Bitmap> decodeBitmapFile(const std::filesystem::path& file);

}  // namespace velmora::png
