#pragma once

// The proportion warps inside one face: symmetry, eye distance, height and tilt, nose length and
// bridge, mouth width, forehead height and the double-chin tuck.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "reshape/WarpField.h"

#include <optional>

namespace velmora::reshape {

// Adds the face's proportion warps, settings scaled by the face's strength; the analysis (may be
// null) gives the masks the double chin probes for free room below the jaw.
void addFaceProportions(WarpField& field, const PhotoAnalysis::Face& face, const BeautySettings& s, const Rect& extent,
                        const PhotoAnalysis* analysis);

// The first channel of a mask stretched over `extent`, at an image point, 0…1; none outside it.
std::optional<double> maskValueAt(const Bitmap8& mask, const Rect& extent, PointD p);

}  // namespace velmora::reshape
