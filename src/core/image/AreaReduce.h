#pragma once

#include "image/Image.h"

namespace velmora {

// The image scaled by (sx, sy) about the origin, as `transformed(Affine::scale(sx, sy))` places it,
// each output pixel the average of the input area it covers: no aliasing, however large the
// reduction. Areas reaching past the input's extent average what lies inside it. Both factors
// must lie in (0, 1].
Image areaReduced(const Image& image, double sx, double sy);

// A reduction by (sx, sy): area-averaged when either axis shrinks more than 2×, where bilinear
// sampling would skip pixels and alias; bilinear otherwise.
Image scaledDown(const Image& image, double sx, double sy);

}  // namespace velmora
