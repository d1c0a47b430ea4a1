/*
 * Passes an image through the "rawLook" colour step without any parameters.
 */
#include "render/EditRenderer.h"

namespace velmora {

Image EditRenderer::rawLook(const Image& image) { return image.applyColor("rawLook"); }

}  // namespace velmora
