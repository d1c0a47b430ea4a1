// The detail and colour-intensity sliders of local adjustments (vibrance, saturation, texture,
// clarity, dehaze, sharpness, noise): each adjustment processes the area its mask covers and is
// blended in through the mask. Its tone and white-balance sliders already acted inside the basic tone stage.

#include "render/EditRenderer.h"

#include "image/GeometryNodes.h"

#include <cmath>

namespace velmora {

Image EditRenderer::applyLocal(const Image& image, const MaskedLocal& masked) const {
    const Rect e = image.extent();
    if (masked.empty() || e.isEmpty()) return image;
    const double longSide = std::max(e.width, e.height);
    const double blurUnit = 0.004 * longSide;
    const double sharpenRadius = std::max(longSide / 2500 * 1.7, 1.0);

    Image current = image;
    for (const auto& [adjustment, mask] : masked) {
        LocalAdjustment detail = adjustment;
        detail.exposure = detail.contrast = detail.highlights = detail.shadows = 0;
        detail.whites = detail.blacks = detail.temperature = detail.tint = 0;
        const auto& keys = LocalAdjustment::adjustmentKeys();
        if (std::none_of(keys.begin(), keys.end(), [&](const auto& s) { return std::fabs(detail.*s.field) > 0.5; }))
            continue;
        const Rect area = mask.extent().intersected(e);
        if (area.isEmpty()) continue;  // a mask that selects nothing

        Image processed = applyBasic(current, detail.basic(), std::nullopt, 1, false, std::nullopt, {});
        if (detail.noise > 0.5)
            processed = processed
                            .applyingFilter("CINoiseReduction", {{"inputNoiseLevel", detail.noise * 0.05 / 100 + 0.004},
                                                                 {"inputSharpness", 0.4}})
                            .cropped(e);
        if (detail.sharpness > 0.5)
            processed = processed
                            .applyingFilter("CISharpenLuminance", {{"inputSharpness", detail.sharpness / 100 * 1.2},
                                                                   {"inputRadius", sharpenRadius}})
                            .cropped(e);
        else if (detail.sharpness < -0.5)  // negative sharpness softens
            processed =
                processed.clampedToExtent()
                    .applyingFilter("CIGaussianBlur", {{"inputRadius", std::fabs(detail.sharpness) * blurUnit / 100}})
                    .cropped(e);
        const Image blended =
            processed.applyingFilter("CIBlendWithMask", {{"inputBackgroundImage", current}, {"inputMaskImage", mask}})
                .cropped(e);
        // Beyond its mask's area the adjustment leaves the photo as it is: the processing runs only
        // inside it, so a small mask costs its area, not the photo's.
        current = area.contains(e) ? blended : Image(std::make_shared<InsetNode>(current, blended, area));
    }
    return current;
}

}  // namespace velmora
