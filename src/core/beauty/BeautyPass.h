#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"
#include "image/Image.h"
#include "render/stages/StageHost.h"
#include "render/stages/StageTools.h"

#include <optional>
#include <string>

namespace velmora::beauty {

// The per-face portrait profiles of `beauty` turned into strength maps over `extent`, and the
// per-face shape strengths of the warps.
StrengthMaps strengthMaps(const PhotoAnalysis& analysis, const BeautySettings& beauty, const Rect& extent);

// The beauty stage of the pipeline over `image`, run by `renderer`: its skin stages are kept in
// the renderer's stage cache under `key` (and `family`, the carry-over while a slider moves).
// Without a key, `products` names the input for the products of its large spot passes alone
// (see BlemishPass::keptUnder).
Image applyBeauty(const StageHost& renderer, const Image& image, const PhotoAnalysis& analysis,
                  const BeautySettings& settings, const StrengthMaps& maps, const std::optional<std::string>& key,
                  const std::optional<std::string>& family, bool approximate,
                  const std::optional<std::string>& products = std::nullopt);

// Where an uncached render's beauty stage can change a large photo (over kLargePhotoPixels): the
// rectangle its skin stages hold their checkpoints over, which the face's own steps lie inside.
// Absent for a smaller photo, or one whose skin stages have nothing to do. A render that relies on
// it checks the stage's result (see changedOver).
std::optional<Rect> uncachedReach(const PhotoAnalysis& analysis, const BeautySettings& settings,
                                  const StrengthMaps& maps, const Rect& extent);

}  // namespace velmora::beauty
