#pragma once

#include "io/RgbImage.h"

namespace velmora {

// The picture scaled down by area averaging so its longer side is at most `maxEdge`; a picture
// that already fits comes back unchanged (never enlarged).
RgbImage fitWithin(const RgbImage& image, int maxEdge);

}  // namespace velmora
