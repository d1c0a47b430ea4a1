#pragma once

// The hair steps of the extras: smoothing along the strands, colour and shine, on the skin
// parser's hair class.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautyExtras.h"
#include "image/Image.h"

namespace velmora::beauty {

// faceW in pixels. The image itself when no hair step is on or there is no parser map.
Image applyHairExtras(const Image& image, const PhotoAnalysis& analysis, const BeautyExtras& x, double faceW);

}  // namespace velmora::beauty
