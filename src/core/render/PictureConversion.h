#pragma once

#include "image/PixelBuffer.h"
#include "io/RgbImage.h"
#include "io/StoredPicture.h"

namespace velmora {

// A stored picture as working pixels: turned upright by its orientation, converted from its
// colour profile (sRGB when it has none, or one lcms2 cannot use) to linear sRGB floats, rows
// bottom-up, at the origin, alpha premultiplied. Colours outside sRGB keep their negative or
// above-1 values.
PixelBuffer linearPixels(const StoredPicture& picture);

// The stored picture as 8-bit sRGB, as stored (not turned), any coverage flattened on white:
// what thumbnails are made from.
RgbImage srgbPicture(const StoredPicture& picture);

}  // namespace velmora
