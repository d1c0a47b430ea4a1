#pragma once

#include "image/PixelBuffer.h"

#include <functional>

namespace velmora {

// Shrinks RGBA float rows (the first of `from` to the first of `into`, row for row in memory
// order) to the size of `into`, averaging the area each output pixel covers, to the bit what
// cv::resize with INTER_AREA makes of them: the same cells, weights and order of float sums, four
// channels in one vector instead of one at a time. Returns false, writing nothing, for the sizes
// OpenCV takes another path for (an axis that grows, or whole-number ratios on both axes): the
// caller then asks OpenCV.
bool shrinkByArea(const PixelView& from, const PixelSpan& into);

// The rows shrinkByArea makes for an `into` of width × height, handed over a band of at most
// `bandRows` rows at a time instead of written into one frame-sized span: take(first, end, rows)
// gets rows [first, end), `width` pixels each from `rows`, from several threads at once. Returns
// false, calling nothing, where shrinkByArea does.
using BandSink = std::function<void(int first, int end, const float4* rows)>;
bool shrinkRowsInBands(const PixelView& from, int width, int height, int bandRows, const BandSink& take);

}  // namespace velmora
