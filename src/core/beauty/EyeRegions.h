#pragma once

// The eyes of every face as discs: those on the image's left and those on its right, each with
// the eye's width as radius (never under a fifth of the face width).

#include "analysis/PhotoAnalysis.h"
#include "beauty/BeautyOperations.h"

#include <vector>

namespace velmora::beauty {

struct EyeDiscs {
    std::vector<Disc> left;  // a face's only eye goes here
    std::vector<Disc> right;
};

EyeDiscs eyes(const PhotoAnalysis& analysis, const Rect& extent);

// Sorts by ascending x; equal x keep their order.
void sortByX(std::vector<PointD>& points);

}  // namespace velmora::beauty
