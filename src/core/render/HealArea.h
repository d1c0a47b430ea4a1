#pragma once

#include "edit/HealSpot.h"
#include "image/Rect.h"

namespace velmora {

// The part of `extent` a heal spot changes: the box of its points grown by three working radii
// (radius × width, at least 1.5 pixels), in whole pixels. Empty for a spot off the photo.
Rect healArea(const HealSpot& spot, const Rect& extent);

}  // namespace velmora
