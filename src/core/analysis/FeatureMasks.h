#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"

#include <vector>

namespace velmora::PhotoAnalyzer {

// The masks drawn from the face landmarks, at the analysis size W × H.
struct FeatureMasks {
    MaskImage protect;  // white except eyes, brows, lips and under the nose; for the skin masks only
    MaskImage eyes;     // the eye outlines filled
    MaskImage mouth;    // the mouth opening
};

// All absent without faces. Landmarks are in analysis pixels, origin bottom left, y up.
FeatureMasks drawFeatureMasks(const std::vector<FaceObservation>& faces, int width, int height);

// The main person's armpits from the shoulder and hip joints: writes `armpitMask`, `armpits` and
// `armpitRadius`, or leaves them as they are without both shoulders apart by more than 8 pixels.
void drawArmpitMask(PhotoAnalysis& record, int width, int height);

}  // namespace velmora::PhotoAnalyzer
