#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"
#include "io/PictureColor.h"
#include "io/StoredPicture.h"

namespace velmora {

// A stored picture as working pixels: turned upright by its orientation, converted from its
// colour profile (sRGB when it has none, or one lcms2 cannot use) to linear sRGB floats, rows
// bottom-up, at the origin, alpha premultiplied. Colours outside sRGB keep their negative or
// above-1 values.
PixelBuffer linearPixels(const StoredPicture& picture);

// The same pixels as an image. An upright, opaque 8-bit picture without a profile keeps its bytes
// and converts them as they are read, in a sixth of the memory of working pixels: for a render
// that reads the picture once or a few times, as an export does.
Image linearImage(StoredPicture picture);
// Whether linearImage keeps the picture's bytes.
bool keepsBytes(const StoredPicture& picture);
// A picture linearImage keeps as bytes, read as materialize would keep its linear image: each value
// rounded to half floats, to the bit, in three eighths of the half floats' memory.
Image halfRoundedBytesImage(StoredPicture picture);

}  // namespace velmora
