#pragma once

#include "edit/CubeParser.h"
#include "image/Image.h"

namespace velmora {

// The table as "CIColorCubeWithColorSpace" reads it: entry (r, g, b) at pixel (r, g + n·b), which
// is the file's order of entries, row after row. Empty for a malformed table.
Image lutTableImage(const LUTCube& cube);

}  // namespace velmora
