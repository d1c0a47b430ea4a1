#pragma once

// The last stretch of the portrait pass: the extended portrait settings in their fixed order
// (skin finish, skin detail, skin colour, tone target, hand smoothing, the eye steps, stray hair
// and the hair steps), then the chin and jaw light and the finishing make-up and hair repairs.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "render/stages/StageTools.h"

namespace velmora::beauty {

// faceW: the working face width of the pass, pixels. Every extra off gives the image object itself.
// holdSteps: the steps that blur the image read it held (heldInput), an export's way.
Image applyBeautyExtras(Image image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                        const StrengthMaps& maps, double faceW, bool holdSteps = false);

// Every point of each hand as a disc of 0.22 × the hand's span (at least 4 pixels).
std::vector<std::pair<PointD, double>> handDiscs(const PhotoAnalysis& analysis, const Rect& extent);

}  // namespace velmora::beauty
