#pragma once

#include "ProcessSpecs.h"
#include "image/PixelBuffer.h"

#include <memory>

namespace velmora {

// Finds heal sources in a picture (the run's proxy): among patches around the spot, the one whose
// surroundings match the spot's surroundings best, so the copied pixels blend in at the edge.
// Positions are normalised photo coordinates (origin top left); the radius is a fraction of the
// width. A spot with no candidate inside the picture takes its own centre.
HealSourceFinder healSourceFinder(std::shared_ptr<const PixelBuffer> picture);

}  // namespace velmora
