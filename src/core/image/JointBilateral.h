#pragma once

#include <opencv2/core.hpp>

namespace velmora {

// A cross bilateral filter: each pixel of `colour` (three float channels) becomes the mean of its
// neighbours within a disc of diameter `diameter`, each weighted by its distance (a Gaussian of
// `sigmaSpace`) and by how far the guide's value there differs from the guide's value at the centre
// (a Gaussian of `sigmaColor`, read from a table spanning the guide's range). Borders repeat the
// edge pixels. A flat guide gives a plain Gaussian blur. `guide` holds one float channel and has
// the size of `colour`.
cv::Mat jointBilateralFilter(const cv::Mat& guide, const cv::Mat& colour, int diameter, double sigmaColor,
                             double sigmaSpace);

}  // namespace velmora
