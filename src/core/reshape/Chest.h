#pragma once

// Chest shaping of the women of a person's analysis: lift, turn shift, fuller bust, and the
// soft shadow under it.

#include "reshape/BodyShape.h"

namespace velmora::reshape {

// Adds the chest warps and shadow bands of every shoulder pair whose face resolves to a woman's
// group; men, children and unmatched bodies add nothing.
void addChest(BodyPlan& plan, const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent);

// The image with the shadow bands darkened inside the person mask (everywhere without one).
Image withChestShadows(const Image& image, const PhotoAnalysis& analysis, const std::vector<ShadowBand>& shadows);

}  // namespace velmora::reshape
