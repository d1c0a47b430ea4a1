#pragma once

// Whole-figure reshaping: longer legs, a taller figure and a longer neck, as horizontal bands of
// the image each stretched by its own factor.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "reshape/WarpField.h"

#include <vector>

namespace velmora::reshape {

// The bands the figure is redrawn from (output rows from input rows), in pixels of `extent`
// measured upwards; empty when nothing can be lengthened. Settings are already scaled by the
// main shape strength. Bands of half a pixel or less are left out: the input shows there.
std::vector<Band> figureBands(const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent);

// True when the figure's bands include lengthened legs (or a taller figure) for these settings.
bool legsLengthen(const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent);

}  // namespace velmora::reshape
