#pragma once

#include "io/StoredPicture.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora::png {

// Decodes a PNG of any colour type to RGB at 8 bits, or 16 when the file has 16 (alpha dropped),
// with its iCCP colour profile. Orientation is left at 1: it lives in EXIF, read by the caller.
Result<StoredPicture> decodeFile(const std::filesystem::path& file);

}  // namespace velmora::png
