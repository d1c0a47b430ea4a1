#pragma once

#include "io/StoredPicture.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora::tiff {

// Decodes the first page of a TIFF with its orientation tag (not applied) and its colour profile.
// Strip-organised RGB or grey of 8 or 16 bits keeps its depth; every other layout libtiff knows
// (palette, YCbCr, CMYK, tiles, other depths) comes as 8-bit RGB.
Result<StoredPicture> decodeFile(const std::filesystem::path& file);

}  // namespace velmora::tiff
