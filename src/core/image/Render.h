#pragma once

#include "image/Image.h"
#include "image/PixelBuffer.h"

namespace velmora {

// Pulls dst.rect through the graph and writes every pixel of dst: the image's pixels inside its
// extent, clear outside. Row bands run in parallel; chains of colour kernels run as one pass.
void renderInto(const Image& image, PixelSpan dst);

// The pixels of `rect` (made whole-pixel) in a new buffer.
PixelBuffer render(const Image& image, const Rect& rect);

}  // namespace velmora
