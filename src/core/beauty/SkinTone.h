#pragma once

// Average skin colours: measuring a masked average, evening blotchy skin towards the face's
// average colour, and giving the body's skin the face's colour.

#include "analysis/PhotoAnalysis.h"
#include "image/Image.h"

#include <optional>
#include <utility>

namespace velmora::beauty {

// The average linear colour over the image's whole-pixel extent; (0, 0, 0, 0) when it is less
// than a pixel wide or high, or endless. For an image premultiplied by a mask, rgb / a is the
// mask-weighted average and a the mask's coverage. `lit`, when given, is where the image can be
// other than clear: only that part is rendered, the average is still over the whole extent.
float4 meanColor(const Image& image, const std::optional<Rect>& lit = std::nullopt);

// The averages tone evening reads of its reference: that of the skin parse's face skin (else, or
// when it has none, that of `skin`), and the face and body skin's apart when the parse has both.
// Their sums run on one core: measured as soon as the reference is known, on a thread of their
// own, they cost the steps before the evening nothing.
struct ToneMeans {
    float4 evening;
    std::optional<std::pair<float4, float4>> faceAndBody;
};
ToneMeans toneMeans(const Image& reference, const PhotoAnalysis& analysis, const Image& skin,
                    const std::optional<Rect>& skinBounds);

// The skin's low-frequency colour moved towards the average colour `mean` (premultiplied, as
// meanColor gives it), keeping each area's brightness and the pixel's own detail. `skinBounds`,
// when given, is where the skin can be lit.
Image evenSkinTone(const Image& image, const Image& skin, float4 mean, double amount,
                   const std::optional<Rect>& skinBounds = std::nullopt);
// The same towards the average colour of `target` (else of the skin) measured in `reference`;
// `targetBounds`, when given, is where the target can be lit.
Image evenSkinTone(const Image& image, const Image& reference, const Image& skin, const std::optional<Image>& target,
                   double amount, const std::optional<Rect>& skinBounds = std::nullopt,
                   const std::optional<Rect>& targetBounds = std::nullopt);

// Per-channel gains that give the body skin the face skin's average colour (toneMeans's pair).
Image matchBodyToFace(const Image& image, const PhotoAnalysis& analysis,
                      const std::optional<std::pair<float4, float4>>& faceAndBody, double amount);

}  // namespace velmora::beauty
