#pragma once

// Make-up shapes drawn from face landmarks: an idealised brow over every detected brow (a band
// with an arch, a tapered tail and an opacity profile, chosen by style) and soft blush ellipses
// below and beside the eyes (chosen by style). Both absent when nothing was drawn.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"

#include <optional>

namespace velmora::beauty {

std::optional<Image> browShapeMask(const PhotoAnalysis& analysis, const Rect& extent, int style);
std::optional<Image> blushStyleMask(const PhotoAnalysis& analysis, const Rect& extent, int style);

// A face's length unit for eye and brow shapes: its eye width, never under 16 % of its width.
double eyeScale(const PhotoAnalysis::Face& face, double width);

}  // namespace velmora::beauty
