#pragma once

#include "analysis/Bitmap8.h"
#include "image/Image.h"

namespace velmora::PhotoAnalyzer {

// The whole-pixel rectangle `rect` of a linear image as an 8-bit sRGB RGBA picture, top row first.
Bitmap8 renderRGBA8(const Image& image, const Rect& rect);

// The same picture rendered a band of rows at a time through one small buffer, for an image
// without wide filters (a placed picture): a frame-sized float buffer would cost more in
// first-touch page faults than its pixels. A filter wider than a band would render again for
// every band.
Bitmap8 renderRGBA8InBands(const Image& image, const Rect& rect);

// An 8-bit sRGB RGBA picture as a linear image at the origin.
Image imageFromRGBA8(const Bitmap8& picture);

// The red channel of the whole-pixel rectangle `rect` as a stored mask (0…1 to 0…255, no transfer
// curve), top row first.
Bitmap8 renderGrey8(const Image& image, const Rect& rect);

// A map of class scores (one or four channels, no transfer curve) as an opaque image at the
// origin; a one-channel map lands in red, green and blue.
Image imageOfMap(const Bitmap8& map);

// A one-channel mask stretched to width × height (bilinear); the first channel of a wider bitmap.
Bitmap8 stretchedMask(const Bitmap8& mask, int width, int height);

}  // namespace velmora::PhotoAnalyzer
