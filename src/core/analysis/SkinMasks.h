#pragma once

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"

#include <vector>

namespace velmora::PhotoAnalyzer {

// The whole-image skin masks of the analysis image `working` (linear, W × H at the origin). Both
// read the record's faces, joints, hands, person mask and parse maps, multiply in `protect` (the
// feature protection mask, white when absent) and are absent without faces and person mask.

// Skin by colour: near the widest face's own skin colour, or by fixed ranges without faces.
MaskImage buildColourSkinMask(const Image& working, const PhotoAnalysis& record, const MaskImage& protect, int width,
                              int height);

// Skin by the skin parser's maps, hands folded in, refined by the colours of up to twelve faces;
// absent without both parse maps.
MaskImage buildParsedSkinMask(const Image& working, const PhotoAnalysis& record, const MaskImage& protect, int width,
                              int height);

// The detected hands drawn as thick fingers and palms, softened; absent without hands.
MaskImage handsMask(const std::vector<PhotoAnalysis::Hand>& hands, int width, int height);

}  // namespace velmora::PhotoAnalyzer
