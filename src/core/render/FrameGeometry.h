#pragma once

#include "image/Rect.h"
#include "image/VectorTypes.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The sizes a stage derives from its input's extent, so every effect scales with the photo.
struct FrameGeometry {
    float2 centre;
    double width = 0, height = 0;
    double longSide = 0;      // L = max(width, height)
    double halfDiagonal = 0;  // R = ½·√(width² + height²)

    static FrameGeometry of(const Rect& extent) {
        return {{float(extent.x + extent.width / 2), float(extent.y + extent.height / 2)},
                extent.width,
                extent.height,
                std::max(extent.width, extent.height),
                0.5 * std::hypot(extent.width, extent.height)};
    }
};

}  // namespace velmora
