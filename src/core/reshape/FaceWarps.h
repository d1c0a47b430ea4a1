#pragma once

// The warps that reshape every face: head size, face and jaw slimming, jawline, cheekbones,
// chin length, nose, lips and eyes, each face ending with its proportion warps.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "reshape/WarpField.h"

#include <vector>

namespace velmora::reshape {

// The warps of every face in the order of `faces`, each face's sliders scaled by its strength
// (1 beyond the end of `strengths`); empty when no face slider acts or there are no faces.
WarpField faceWarps(const PhotoAnalysis& analysis, const BeautySettings& settings, const std::vector<double>& strengths,
                    const Rect& extent);

}  // namespace velmora::reshape
