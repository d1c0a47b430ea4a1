#pragma once

// Eye make-up drawn from the eye contours: an eyeliner band with a pointed wing along each upper
// lid (three styles) or a fan of lashes; and round-capped strokes along given points.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"
#include "util/Geometry.h"

#include <optional>
#include <vector>

namespace velmora::beauty {

// Every face passed has both eye centres. Absent when no eye was drawn.
std::optional<Image> eyeMakeupMask(const std::vector<PhotoAnalysis::Face>& faces, const Rect& extent, bool lashes,
                                   int liner);

// A polyline of `width` pixels through the points (pixels of the extent); absent for fewer than
// two points or a box of two pixels or less.
std::optional<Image> strokeMask(const std::vector<PointD>& points, double width, const Rect& extent);
// The box that stroke is drawn in: black outside it.
Rect strokeBounds(const std::vector<PointD>& points, double width, const Rect& extent);

}  // namespace velmora::beauty
