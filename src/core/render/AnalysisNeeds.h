#pragma once

#include "analysis/AnalysisDepth.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"

namespace velmora {

// How far the analysis of a photo must go for the render of `settings` to read everything it
// reads: the picture alone for tone, colour, crops, heal spots and drawn masks; faces for auto
// tone; people for portrait work, person and sky masks, background and light effects, and warps.
// Errs towards more.
AnalysisDepth analysisDepthFor(const EditSettings& settings);

// Whether the render of `settings` retouches faces: faces found and portrait settings not neutral.
// At full resolution such a render works in gigabytes of frames of its own sizes.
bool retouchesFaces(const PhotoAnalysis& analysis, const EditSettings& settings);

}  // namespace velmora
