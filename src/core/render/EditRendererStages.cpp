// The stage entry points of the pipeline. Stages whose own work is not built yet hand their input
// on unchanged (a stage that cannot do its work returns its input), so the pipeline's order, gates
// and values are in place for each of them to be filled here.

#include "render/EditRenderer.h"

#include "reshape/BodyWarps.h"
#include "reshape/Chest.h"
#include "reshape/FaceWarps.h"
#include "reshape/FieldWarpNode.h"
#include "reshape/FigureBands.h"

#include <cmath>

namespace velmora {

// Each reshaping pass gathers its warps into one field and resamples the image once.
Image EditRenderer::applyFaceWarps(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& beauty,
                                   const std::vector<double>& faceShapes) const {
    return reshape::warpedByField(image, reshape::faceWarps(analysis, beauty, faceShapes, image.extent()));
}

Image EditRenderer::applyPeopleBodyWarps(const Image& image, const PhotoAnalysis& analysis,
                                         const BeautySettings& beauty, double mainShape) const {
    reshape::BodyPlan plan = reshape::peopleBodyWarps(analysis, beauty, mainShape, image.extent());
    const Image warped = reshape::warpedByField(image, std::move(plan.field));
    return reshape::withChestShadows(warped, analysis, plan.shadows);
}

std::pair<Image, bool> EditRenderer::reshapeBody(const Image& image, const PhotoAnalysis& analysis,
                                                 const BeautySettings& beauty) const {
    const Rect extent = image.extent();
    const std::vector<reshape::Band> bands = reshape::figureBands(analysis, beauty, extent);
    if (bands.empty()) return {image, false};
    reshape::WarpField field;
    field.add(reshape::bandStep(bands, extent));
    return {reshape::warpedByField(image, std::move(field)), true};
}

std::optional<EditRenderer::Gains> EditRenderer::whiteBalanceGains(double temperature, double tint) {
    if (std::abs(temperature) <= 0.5 && std::abs(tint) <= 0.5) return std::nullopt;
    const double a = temperature / 100 * 0.22;
    const double b = tint / 100 * 0.16;
    Gains gains{1 + a, 1 - b, 1 - a};
    const double luminance = 0.2126 * gains.r + 0.7152 * gains.g + 0.0722 * gains.b;
    return Gains{gains.r / luminance, gains.g / luminance, gains.b / luminance};
}

}  // namespace velmora
