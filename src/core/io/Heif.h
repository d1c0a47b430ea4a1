#pragma once

#include "io/StoredPicture.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora::heif {

// Decodes the primary image of a HEIF/HEIC file with the container's rotation and mirroring
// applied (HEIF carries orientation in the container, not in EXIF): 8-bit RGB, or 16-bit when the
// image has more than 8 bits, with its ICC colour profile.
Result<StoredPicture> decodeFile(const std::filesystem::path& file);

}  // namespace velmora::heif
