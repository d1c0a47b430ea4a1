#pragma once

#include "analysis/PhotoAnalysis.h"

namespace velmora::PhotoAnalyzer {

// The automatic tone correction of the analysis working image (linear, extent (0, 0, W, H)):
// exposure from the widest face's skin, or from the scene with a partial white balance when there
// is no face, and the adjustment filters proposed for the exposure-corrected image, red-eye
// correction first when the faces have eye points.
PhotoAnalysis::AutoTone computeAutoTone(const Image& working, const std::vector<PhotoAnalysis::Face>& faces);

// The enhancement filters proposed for an exposure-corrected image, each with every parameter
// but the input image: a gentle "CIToneCurve" stretch when the darkest or brightest half-percent
// stops short of black or white, and "CIVibrance" for dull colours.
std::vector<PhotoAnalysis::AutoTone::Filter> autoAdjustmentFilters(const Image& exposed);

// "CIRedEyeCorrection" for the eyes the face mesh found on a W × H image: each eye point with a
// pupil region of 0.28 of its outline's width; absent when no face has an eye point.
std::optional<PhotoAnalysis::AutoTone::Filter> redEyeFilter(const std::vector<PhotoAnalysis::Face>& faces, double W,
                                                            double H);
// McCamy's correlated colour temperature of a CIE xy chromaticity, clamped to 2000…12000 K;
// absent where the formula breaks down (y within 1e-6 of its pole, or a non-finite result).
std::optional<double> mccamyTemperature(double x, double y);

}  // namespace velmora::PhotoAnalyzer
