// The portrait stages of the pipeline, built in the beauty library and run by this renderer.

#include "render/EditRenderer.h"

#include "beauty/BeautyPass.h"

namespace velmora {

EditRenderer::StrengthMaps EditRenderer::strengthMaps(const PhotoAnalysis& analysis, const BeautySettings& beauty,
                                                      const Rect& extent) const {
    return beauty::strengthMaps(analysis, beauty, extent);
}

Image EditRenderer::applyBeauty(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                                const StrengthMaps& maps, const std::optional<std::string>& key,
                                const std::optional<std::string>& family, bool approximate,
                                const std::optional<std::string>& products) const {
    return beauty::applyBeauty(*this, image, analysis, settings, maps, key, family, approximate, products);
}

}  // namespace velmora
