#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace velmora::jpeg {

// Decodes a JPEG. With `atLeast` > 0 the decoder scales by the smallest DCT factor (1/8 .. 1)
// that keeps the longer side at least `atLeast` pixels, which is far faster than a full decode.
Result<RgbImage> decode(std::span<const std::uint8_t> bytes, int atLeast = 0);
Result<RgbImage> decodeFile(const std::filesystem::path& file, int atLeast = 0);

// Encodes with 4:2:0 subsampling; quality 1-100.
Result<std::vector<std::uint8_t>> encode(const RgbImage& image, int quality);
// Writes through a temporary file in the same folder, so readers never see half a picture.
Result<void> writeFile(const RgbImage& image, const std::filesystem::path& file, int quality);

}  // namespace velmora::jpeg
