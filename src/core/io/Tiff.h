#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora::tiff {

// Decodes the first page of a TIFF to 8-bit RGB; mirroring orientation tags are applied.
Result<RgbImage> decodeFile(const std::filesystem::path& file);

}  // namespace velmora::tiff
