#pragma once

#include "util/Geometry.h"

#include <vector>

namespace cv {
class Mat;
}

namespace velmora {

// Paints white, antialiased, into an 8-bit grey canvas: the disc of `halfWidth` around a single
// point, or the polyline of width 2 × `halfWidth` through several, with round caps and round joins.
// Points are in the canvas's continuous frame: (0, 0) is the outer corner of its first pixel, pixel
// (i, j) covers [i, i + 1) × [j, j + 1).
void fillRoundStroke(cv::Mat& canvas, const std::vector<PointD>& points, double halfWidth);

}  // namespace velmora
