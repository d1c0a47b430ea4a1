#pragma once

#include "analysis/PhotoAnalysis.h"

#include <vector>

namespace velmora::PhotoAnalyzer {

inline constexpr int kScaleColumns = 160;  // the assignment grid's width, whatever the photo

// Rows of the assignment grid for an analysis image of width × height: 160 × aspect, at least 8.
int scaleGridRows(int width, int height);

// The face-size levels of the record's faces (or, without faces, of its person instances or
// person mask), each with the weight that says where it applies, for sequential mixing in list
// order; the first level has no weight. Empty when nothing gives a size.
std::vector<PhotoAnalysis::SkinScale> buildSkinScales(const PhotoAnalysis& record, int width, int height);

}  // namespace velmora::PhotoAnalyzer
