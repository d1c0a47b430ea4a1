#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"

namespace velmora {

// The face record of one observation on a W × H analysis image: points are measured on the
// landmark regions and normalised by (W, H).
PhotoAnalysis::Face buildFace(const FaceObservation& observation, bool closeUp, double width, double height);

// (smallest x, smallest y, largest x − smallest x, largest y − smallest y); (0, 0, 0, 0) when empty.
RectD box(const std::vector<PointD>& points);

// A joint of `joints` in pixels of a width × height mask (origin bottom left); absent when missing.
std::optional<PointD> p(const PhotoAnalysis::Joints& joints, const std::string& joint, double width, double height);

}  // namespace velmora
