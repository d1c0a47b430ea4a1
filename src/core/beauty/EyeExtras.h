#pragma once

// The eye steps of the extras: eye whites, red eye, coloured lenses with a darkened limbal ring,
// catchlights on the irises, and eye shadow above the eyes.

#include "analysis/PhotoAnalysis.h"
#include "beauty/BeautyOperations.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "render/stages/StageTools.h"

#include <vector>

namespace velmora::beauty {

// eyes: every eye region, the image's left eyes first; faceW in pixels.
Image applyEyeExtras(const Image& image, const PhotoAnalysis& analysis, const BeautyExtras& x,
                     const std::vector<Disc>& eyes, double faceW, const StrengthMaps& maps);

}  // namespace velmora::beauty
