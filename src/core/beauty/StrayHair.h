#pragma once

// Fly-away hairs across the skin of the face: thin dark lines with lighter skin on both sides are
// found where the face is at most 1000 pixels wide, kept away from the eyes, brows, lips, nose and
// face outline, and filled with the skin around them carrying nearby texture.

#include "analysis/PhotoAnalysis.h"
#include "beauty/BeautyOperations.h"
#include "image/Image.h"

#include <vector>

namespace velmora::beauty {

// faceW: the working face width, pixels. The image itself without a skin or face mask.
Image removeStrayHair(const Image& image, const PhotoAnalysis& analysis, double amount, double faceW);

// Where lines are real features: discs outward from each eye's outer corner and along each face
// outline, in pixels of the extent.
std::vector<Disc> strayHairGuards(const PhotoAnalysis& analysis, const Rect& extent);

}  // namespace velmora::beauty
