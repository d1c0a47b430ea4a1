#pragma once

#include "image/PixelBuffer.h"

#include <vector>

namespace velmora {

// The half-width of each row of the disc of `radius` (row dy = i - radius, -1 where the row is
// empty), as OpenCV's ellipse element of 2·radius + 1 draws it: every row a run centred on the
// middle column.
std::vector<int> discRowHalfWidths(int radius);

// Per channel, the largest (`maximum`) or smallest value of `src` within the disc round each pixel
// of `out`, written to dst. `src` covers `out` grown by the radius; `halfWidths` is the disc's.
void discExtremum(const PixelView& src, const Rect& out, const std::vector<int>& halfWidths, bool maximum,
                  PixelSpan dst);

}  // namespace velmora
