#pragma once

#include "image/Image.h"
#include "render/RendererContext.h"

#include <optional>

namespace velmora {

// A rendered bitmap back as working (linear) pixels at the origin: encoded formats are decoded
// with the sRGB curve; rows are flipped into the image's bottom-up order. Absent for an empty bitmap.
std::optional<Image> workingImage(const Bitmap& bitmap);

}  // namespace velmora
