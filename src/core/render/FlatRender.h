#pragma once

#include "image/Image.h"
#include "image/PixelPool.h"
#include "image/Render.h"
#include "render/EditRenderer.h"

#include <optional>

namespace velmora {

// The graph rendered now over its whole-pixel extent into float pixels from the resources' pool,
// rounded to half floats: the very values `renderer.materialize` keeps, for reading several times
// in place (flatImage) without converting them back. Absent when materialize would render in tiles
// or bands, for an empty or endless extent, and when rendering fails.
std::optional<PixelPool::Lease> renderFlat(const EditRenderer& renderer, const Image& image,
                                           RenderResources& resources);

// The pixels as an image that reads them in place: the lease must outlive every render of it.
Image flatImage(const PixelPool::Lease& pixels);

}  // namespace velmora
