// The subject mask: the analysis's person mask brought up to the photo's size along its edges
// and softened by a feather.

#include "render/EditRenderer.h"

#include <algorithm>

namespace velmora {

std::optional<Image> EditRenderer::subjectMask(const Image& image, const PhotoAnalysis& analysis,
                                               double feather) const {
    const MaskImage& stored = analysis.personMask;
    if (!stored || stored->empty()) return std::nullopt;
    const Rect e = image.extent();
    const std::optional<Image> small =
        PhotoAnalysis::mask(stored, Rect{0, 0, double(stored->width), double(stored->height)});
    Image mask = image
                     .applyingFilter("CIEdgePreserveUpsampleFilter",
                                     {{"inputSmallImage", *small}, {"inputSpatialSigma", 3}, {"inputLumaSigma", 0.15}})
                     .cropped(e);
    if (mask.isEmpty()) mask = *PhotoAnalysis::mask(stored, e);  // plain scaling
    // A hard edge at feather 0, the whole ramp at 1.
    const double f = std::clamp(feather, 0.0, 1.0);
    mask = mask.applyColor("levelsMask", {0.45 - 0.4 * f, 0.55 + 0.4 * f});
    if (f > 0.05) {
        const double sigma = std::max(e.width, e.height) * f * 0.0015;
        mask = mask.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(e);
    }
    return mask;
}

}  // namespace velmora
