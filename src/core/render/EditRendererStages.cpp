// The stage entry points of the pipeline. Stages whose own work is not built yet hand their input
// on unchanged (a stage that cannot do its work returns its input), so the pipeline's order, gates
// and values are in place for each of them to be filled here.

#include "render/EditRenderer.h"

#include <cmath>

namespace velmora {

Image EditRenderer::rawLook(const Image& image) {
    if (image.isEmpty()) return {};
    return image.applyColor("rawLook");
}

Image EditRenderer::applyLensVignette(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applyCleanup(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applyAuto(const Image& image, const PhotoAnalysis::AutoTone&, bool, bool) const { return image; }

Image EditRenderer::applyAutoFilters(const Image& image, const PhotoAnalysis::AutoTone&, bool) const { return image; }

std::optional<EditRenderer::MaskTone> EditRenderer::maskTone(const MaskedLocal&, const Rect&) const { return std::nullopt; }

Image EditRenderer::applyBasic(const Image& image, const BasicAdjustments&, const std::optional<PhotoAnalysis::AsShot>&,
                               double, bool, const std::optional<MaskTone>&,
                               const std::function<Image(const Image&)>& afterTone) const {
    // The auto filters of scene-linear photos follow the tone curve; with no curve yet they
    // follow the input.
    return afterTone ? afterTone(image) : image;
}

EditRenderer::StrengthMaps EditRenderer::strengthMaps(const PhotoAnalysis&, const BeautySettings&, const Rect&) const {
    return {};
}

Image EditRenderer::applyBeauty(const Image& image, const PhotoAnalysis&, const BeautySettings&, const StrengthMaps&,
                                const std::optional<std::string>&, const std::optional<std::string>&, bool) const {
    return image;
}

Image EditRenderer::applyBackground(const Image& image, const PhotoAnalysis&, const BackgroundSettings&,
                                    const std::optional<Image>&) const {
    return image;
}

Image EditRenderer::applyLightEffects(const Image& image, const PhotoAnalysis&, const BasicExtras&) const { return image; }

Image EditRenderer::applyShapeWarps(const Image& image, const PhotoAnalysis&, const EditSettings&, const StrengthMaps&) const {
    return image;
}

std::pair<Image, bool> EditRenderer::reshapeBody(const Image& image, const PhotoAnalysis&, const BeautySettings&) const {
    return {image, false};
}

Image EditRenderer::applyLUT(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applySharpen(const Image& image, const BasicAdjustments&) const { return image; }

Image EditRenderer::applyGlow(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applyVignette(const Image& image, const BasicAdjustments&) const { return image; }

Image EditRenderer::applyGrain(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applyDistortion(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applyCalibrationAndProfile(const Image& image, const BasicExtras&) const { return image; }

Image EditRenderer::applyGrading(const Image& image, const BasicExtras&) const { return image; }

std::optional<EditRenderer::Gains> EditRenderer::whiteBalanceGains(double temperature, double tint) {
    if (std::abs(temperature) <= 0.5 && std::abs(tint) <= 0.5) return std::nullopt;
    const double a = temperature / 100 * 0.22;
    const double b = tint / 100 * 0.16;
    Gains gains{1 + a, 1 - b, 1 - a};
    const double luminance = 0.2126 * gains.r + 0.7152 * gains.g + 0.0722 * gains.b;
    return Gains{gains.r / luminance, gains.g / luminance, gains.b / luminance};
}

}  // namespace velmora
