// The retouch view's spot visualisation: fine detail and blemishes bright on black.

#include "render/EditRenderer.h"

#include "render/BitmapImage.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::optional<Bitmap> EditRenderer::visualizeSpots(const Bitmap& picture, double level) const {
    const auto image = workingImage(picture);
    if (!image) return std::nullopt;
    const Rect extent = image->extent();

    const Image grey = image->applyingFilter("CIColorControls", {{"inputSaturation", 0.0f}});
    // The radius follows the photo's size so that detail of the same relative size shows: 6.7 for
    // a 6000-pixel side, never below 1.2.
    const double sigma = std::max(std::max(extent.width, extent.height) / 900, 1.2);
    // Edges are extended before blurring, otherwise transparency would bleed in and the border
    // would show up as detail.
    const Image blur =
        grey.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", float(sigma)}}).cropped(extent);
    const Image detail = grey.applyingFilter("CIColorAbsoluteDifference", {{"inputImage2", blur}});

    const double clamped = std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0);
    // Squaring makes low levels finer to adjust: 0 gives 4, 0.5 gives 14 and 1 gives 44.
    const auto gain = float(40 * clamped * clamped + 4);
    // The bias hides differences below 0.08 / gain, which is 0.02 at level 0. Alpha is forced to
    // 1, since the difference image's own alpha is not wanted.
    const Image amplified =
        detail
            .applyingFilter("CIColorMatrix", {{"inputRVector", float4{gain, 0, 0, 0}},
                                              {"inputGVector", float4{0, gain, 0, 0}},
                                              {"inputBVector", float4{0, 0, gain, 0}},
                                              {"inputAVector", float4{0, 0, 0, 0}},
                                              {"inputBiasVector", float4{-0.08f, -0.08f, -0.08f, 1}}})
            .applyingFilter("CIColorClamp")
            .cropped(extent);
    return m_context.createBitmap(amplified, extent, PixelFormat::RGBA8, ColorSpace::sRGB);
}

}  // namespace velmora
