#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"

#include <functional>

namespace velmora::PhotoAnalyzer {

// A hand observation as finger chains (wrist towards tip) and palm of its joints with confidence
// above 0.3, each location passed through `map`; absent when no chain keeps two points.
std::optional<PhotoAnalysis::Hand> handShape(const HandObservation& hand, const std::function<PointD(PointD)>& map);

// The hand nearest a body's wrist, searched on a square crop around it that follows the forearm
// (from the elbow when given); normalised to the image. Absent below 64 pixels a side.
std::optional<PhotoAnalysis::Hand> handNearWrist(const Image& image, PointD wrist, std::optional<PointD> elbow,
                                                 const HandPoseDetector& detector);

// The square crop handNearWrist searches, in pixels from the extent's origin.
struct WristCrop {
    double x = 0, y = 0, side = 0;
};
WristCrop wristCrop(const Rect& extent, PointD wrist, std::optional<PointD> elbow);

// The span in y of the joints with confidence above 0.25; 0 without any.
double bodyHeight(const BodyObservation& body);

}  // namespace velmora::PhotoAnalyzer
