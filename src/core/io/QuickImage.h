#pragma once

#include "io/RgbImage.h"
#include "util/Error.h"

#include <filesystem>

namespace velmora {

// A small upright picture of a photo file, longer side at most `maxEdge`, made as cheaply as the
// format allows: JPEGs decode at a reduced DCT scale, RAW files give their embedded preview.
// Other formats are not read here yet and fail.
Result<RgbImage> quickImage(const std::filesystem::path& file, int maxEdge);

}  // namespace velmora
