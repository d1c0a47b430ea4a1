#pragma once

#include "image/PixelBuffer.h"

#include <filesystem>
#include <optional>

namespace velmora {

// Develops a camera RAW file with LibRaw into scene-linear sRGB floats, upright, at the origin:
// camera white balance, no automatic brightening, and highlights kept above 1 (LibRaw develops at
// half brightness into 16 bits and the result is doubled in float, so nothing clips at the
// 16-bit ceiling). Absent when LibRaw cannot open or develop the file.
std::optional<PixelBuffer> decodeRawLinear(const std::filesystem::path& file);

}  // namespace velmora
