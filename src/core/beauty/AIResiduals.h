#pragma once

// Neural retouch results put back on the photo: the on-device blemish model's per-face residuals
// (where its spot probability passes a threshold that falls as the strength rises) and the stored
// AI skin results of the settings, each weighted by a feathered rectangle round its crop and by
// the skin.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautyExtras.h"
#include "image/Image.h"

namespace velmora::beauty {

Image applyAIRetouch(const Image& image, const PhotoAnalysis& analysis, const BeautyExtras& extras, const Image& skin,
                     const PhotoAnalysis::AIFaceModel& model);

// The spot probability threshold of a blemish strength.
double aiBlemishThreshold(double aiBlemish);

}  // namespace velmora::beauty
