#pragma once

#include "analysis/AIResultStore.h"
#include "analysis/Bitmap8.h"
#include "image/Image.h"
#include "util/Geometry.h"

#include <optional>

namespace velmora {

class EditRenderer;
class PhotoAnalysis;
struct EditSettings;

// The image work around the AI service's skin and sky tasks: the face crop that is sent, the
// residual kept from the skin answer and the sky mask found from the sky answer. Pictures are
// 8-bit sRGB, rows top first; rectangles are normalised with the origin at the bottom left.
namespace CloudAI {

inline constexpr int skinSide = 1024;  // largest side of a skin crop
inline constexpr int skinMinSide = 256;
inline constexpr int skySide = 1536;  // largest long side of the photo sent for the sky task

// The square, twice the face's larger side, centred on the face; it may reach past 0…1.
RectD skinSquare(const RectD& face, double imageWidth, double imageHeight);

struct SkinCrop {
    Bitmap8 image;  // RGBA, n × n with n in 256…1024
    RectD square;
};
// The photo rendered with only its global tone, colour and local adjustments, cut to the face's
// square (edge pixels repeating beyond the photo); absent when nothing renders.
std::optional<SkinCrop> skinCrop(const EditRenderer& renderer, const Image& source, const PhotoAnalysis& analysis,
                                 const EditSettings& settings, const RectD& face);

// What the service changed, as a 16-bit RGBA residual over the crop: 0.5 + the middle band of
// the change plus its fine band where that is a solid spot. Absent for unusable pictures.
std::optional<AIResultImage> skinResidual(const Bitmap8& original, const Bitmap8& ai);

// The sky the service replaced: where the answer differs from the sent picture, grown from the top
// edge, at `side` pixels on the long side, as an 8-bit grey mask; absent when that region covers
// 2 % of the mask or less, or for unusable pictures.
std::optional<AIResultImage> skyMask(const Bitmap8& original, const Bitmap8& ai, int side);

}  // namespace CloudAI

}  // namespace velmora
