#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"

#include <vector>

namespace velmora::PhotoAnalyzer {

// The thirteen soft zone masks of the faces (lips, brows, under-eyes, crow's feet, forehead, smile
// lines, neck, cheeks, contour shadow and highlight, face, blemish area, nose), drawn from the
// landmarks in analysis pixels (origin bottom left, y up) and stored in `record`. Reads the
// record's hands and joints. Without faces the record keeps its masks.
void drawRetouchMasks(const std::vector<FaceObservation>& faces, PhotoAnalysis& record, int width, int height);

}  // namespace velmora::PhotoAnalyzer
