#pragma once

// Average skin colours: measuring a masked average, evening blotchy skin towards the face's
// average colour, and giving the body's skin the face's colour.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"

#include <optional>

namespace velmora::beauty {

// The average linear colour over the image's whole-pixel extent; (0, 0, 0, 0) when it is less
// than a pixel wide or high, or endless. For an image premultiplied by a mask, rgb / a is the
// mask-weighted average and a the mask's coverage. `lit`, when given, is where the image can be
// other than clear: only that part is rendered, the average is still over the whole extent.
float4 meanColor(const Image& image, const std::optional<Rect>& lit = std::nullopt);

// The skin's low-frequency colour moved towards the average colour of `target` (else of the
// skin) measured in `reference`, keeping each area's brightness and the pixel's own detail.
// `skinBounds` and `targetBounds`, when given, are where those masks can be lit.
Image evenSkinTone(const Image& image, const Image& reference, const Image& skin, const std::optional<Image>& target,
                   double amount, const std::optional<Rect>& skinBounds = std::nullopt,
                   const std::optional<Rect>& targetBounds = std::nullopt);

// Per-channel gains that give the body skin the face skin's average colour.
Image matchBodyToFace(const Image& image, const PhotoAnalysis& analysis, const Image& reference, double amount);

}  // namespace velmora::beauty
