#pragma once

// Hair repairs inside the parsed hair: grey hairs coloured like the hair around them (a whole
// grey head towards a natural dark brown), skin-coloured scalp showing through thin hair above a
// face darkened to the hair's colour, and a narrow light parting filled from the strands beside it.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautyExtras.h"
#include "image/Image.h"

namespace velmora::beauty {

// faceW: the working face width, pixels. The image itself when every repair is off or the
// analysis has no hair channel.
Image applyHairRepair(const Image& image, const PhotoAnalysis& analysis, const BeautyExtras& extras, double faceW);

// Where bare scalp is looked for above each face (`parting` false) or a parting (true): one
// feathered rectangle per face, hard at the top, merged; black without faces.
Image hairSearchRegions(const PhotoAnalysis& analysis, const Rect& extent, bool parting);

}  // namespace velmora::beauty
