#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"

#include <functional>

namespace velmora {

// The image scaled by (sx, sy) about the origin, as `transformed(Affine::scale(sx, sy))` places it,
// each output pixel the average of the input area it covers: no aliasing, however large the
// reduction. Areas reaching past the input's extent average what lies inside it. Both factors
// must lie in (0, 1].
Image areaReduced(const Image& image, double sx, double sy);

// A reduction by (sx, sy): area-averaged when either axis shrinks more than 2×, where bilinear
// sampling would skip pixels and alias; bilinear otherwise.
Image scaledDown(const Image& image, double sx, double sy);

class Node;

// Fills a strip of an area reduction's input: its rows over the input's columns.
using StripFill = std::function<void(const Rect& strip, PixelSpan dst)>;

// Whether `node` is an area reduction's.
bool isAreaReduction(const Node& node);

// Renders `out` of an area reduction's node into dst as its render would, its input over `bounds`
// (its region of interest there) made a strip of rows at a time, each band of threads' strips by
// a fill `fills` gives it, instead of read from a frame of the whole input. A reduction reads
// each input pixel once, so the frame would only be written and read back.
void renderAreaReductionByStrips(const Node& reduction, const Rect& out, const Rect& bounds,
                                 const std::function<StripFill()>& fills, PixelSpan dst);

}  // namespace velmora
