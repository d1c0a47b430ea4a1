// The portrait stages of the pipeline, built in the beauty library and run by this renderer.

#include "render/EditRenderer.h"

#include "beauty/BeautyPass.h"
#include "render/PortraitBeside.h"

#include <tbb/task_arena.h>

namespace velmora {

EditRenderer::StrengthMaps EditRenderer::strengthMaps(const PhotoAnalysis& analysis, const BeautySettings& beauty,
                                                      const Rect& extent) const {
    return beauty::strengthMaps(analysis, beauty, extent);
}

Image EditRenderer::applyBeauty(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                                const StrengthMaps& maps, const std::optional<std::string>& key,
                                const std::optional<std::string>& family, bool approximate,
                                const std::optional<std::string>& products, PortraitBeside* beside) const {
    if (beside && beside->result()) return *beside->result();
    // Beside the caller only where they work within a rectangle, and with threads to share.
    const auto reach = beside && tbb::this_task_arena::max_concurrency() > 1
                           ? beauty::uncachedReach(analysis, settings, maps, image.extent())
                           : std::nullopt;
    if (reach)
        return beside->start(image, *reach, [this, image, &analysis, settings, maps, products] {
            return beauty::applyBeauty(*this, image, analysis, settings, maps, std::nullopt, std::nullopt, false,
                                       products);
        });
    return beauty::applyBeauty(*this, image, analysis, settings, maps, key, family, approximate, products);
}

}  // namespace velmora
