#pragma once

// The portrait's finishing steps, in a fixed order: dodge and burn of the skin, the nose contour,
// the under-eye light, eye sharpening, the glare veil on spectacle lenses, drawn eyeliner and
// lashes, and the hair repairs.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "render/stages/StageTools.h"

namespace velmora::beauty {

// faceW: the working face width, pixels. Every amount off gives the image object itself.
// holdSteps: the steps that blur the image read it held (heldInput).
Image applyBeautyMore(Image image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                      const StrengthMaps& maps, double faceW, bool holdSteps = false);

}  // namespace velmora::beauty
