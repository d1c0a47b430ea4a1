#pragma once

#include "analysis/Bitmap8.h"
#include "image/Image.h"

#include <cstdint>
#include <functional>

namespace velmora::PhotoAnalyzer {

// The whole-pixel rectangle `rect` of a linear image as an 8-bit sRGB RGBA picture, top row first.
Bitmap8 renderRGBA8(const Image& image, const Rect& rect);

// renderRGBA8 of `image` (at the origin) through CILanczosScaleTransform at `scale`, the same
// bytes: where the scale averages areas of pixels held in memory, made a band of rows at a time
// instead of through a frame of floats.
Bitmap8 scaledRGBA8(const Image& image, float scale);

// The same picture rendered a band of rows at a time through one small buffer, its rows handed to
// `row` top first (row index from 0, `rect.width` pixels of RGBA) and never held whole: for an
// image without wide filters (a tile of a placed picture), whose frame-sized float buffer would
// cost more in first-touch page faults than its pixels. A filter wider than a band would render
// again for every band.
using RGBA8RowSink = std::function<void(int row, const std::uint8_t* rgba)>;
void forEachRGBA8Row(const Image& image, const Rect& rect, const RGBA8RowSink& row);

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
