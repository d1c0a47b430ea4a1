#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora::heif {

// Decodes the primary image of a HEIF/HEIC file to 8-bit RGB, with the container's rotation and
// mirroring applied (HEIF carries orientation in the container, not in EXIF).
Result<RgbImage> decodeFile(const std::filesystem::path& file);

}  // namespace velmora::heif
