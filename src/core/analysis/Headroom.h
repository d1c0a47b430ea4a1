#pragma once

#include "image/Image.h"

namespace velmora::PhotoAnalyzer {

// How far the bright end of a photo reaches above diffuse white: the 99.9th percentile of each
// pixel's brightest channel, measured on a copy at most 384 pixels on its long side; at least 1.
double measureHeadroom(const Image& photo);

}  // namespace velmora::PhotoAnalyzer
