#pragma once

#include "analysis/Bitmap8.h"
#include "image/Image.h"

namespace velmora::PhotoAnalyzer {

// The whole-pixel rectangle `rect` of a linear image as an 8-bit sRGB RGBA picture, top row first.
Bitmap8 renderRGBA8(const Image& image, const Rect& rect);

// An 8-bit sRGB RGBA picture as a linear image at the origin.
Image imageFromRGBA8(const Bitmap8& picture);

// A one-channel mask stretched to width × height (bilinear); the first channel of a wider bitmap.
Bitmap8 stretchedMask(const Bitmap8& mask, int width, int height);

}  // namespace velmora::PhotoAnalyzer
