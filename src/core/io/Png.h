#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora::png {

// Decodes a PNG of any colour type and depth to 8-bit RGB (alpha dropped).
Result<RgbImage> decodeFile(const std::filesystem::path& file);

}  // namespace velmora::png
