#pragma once

// The shoulder, hip, chest and belly patches of one person, and the small body measures the
// body warps share: hips, the shoulder test and the room beside the arms.

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "reshape/WarpField.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmora::reshape {

// A soft ellipse under a shaped bust, darkened after the stage's warps (pixels, y up).
struct ShadowBand {
    PointD centre;
    double halfWidth = 0, halfHeight = 0;
    double amount = 0;  // the tone amount under it (negative darkens)
};

// What the body stage does to the image: its warps, then the chest shadows.
struct BodyPlan {
    WarpField field;
    std::vector<ShadowBand> shadows;
};

// The person's two hip points in pixels: the pose's, one mirrored about the shoulders' middle,
// or estimated below the shoulders; none without shoulders.
std::optional<std::pair<PointD, PointD>> estimatedHips(const PhotoAnalysis& analysis, const Rect& extent);
// True when p lies too high or too close to the face's chin to be one of its shoulders.
bool shoulderIsWrong(PointD p, const PhotoAnalysis::Face& face, const Rect& extent);
// A pinch radius around c (half-height h) that keeps clear of arms beside it, at least 0.42 × S.
double besideArms(const PhotoAnalysis& analysis, const Rect& extent, PointD c, double h, double want, double shoulderW);

// The shoulder, hip, chest and belly patches of one person (settings resolved and scaled).
void addBodyShape(BodyPlan& plan, const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent);

}  // namespace velmora::reshape
