#pragma once

#include "image/PixelBuffer.h"
#include "io/PictureColor.h"
#include "io/StoredPicture.h"

namespace velmora {

// A stored picture as working pixels: turned upright by its orientation, converted from its
// colour profile (sRGB when it has none, or one lcms2 cannot use) to linear sRGB floats, rows
// bottom-up, at the origin, alpha premultiplied. Colours outside sRGB keep their negative or
// above-1 values.
PixelBuffer linearPixels(const StoredPicture& picture);

}  // namespace velmora
