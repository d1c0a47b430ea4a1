// The stages before basic tone: automatic tone from the analysis, the RAW base look, and the
// local masks' tone folded into maps the basic tone stage reads in one pass.

#include "render/EditRenderer.h"

#include "image/Filters.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Image EditRenderer::rawLook(const Image& image) {
    if (image.isEmpty()) return {};
    return image.applyColor("rawLook");
}

Image EditRenderer::applyAuto(const Image& image, const PhotoAnalysis::AutoTone& autoTone, bool includeWhiteBalance,
                              bool filters) const {
    const Rect extent = image.extent();
    Image current = image;
    if (includeWhiteBalance) {
        const auto& g = autoTone.gains;
        if (g.r != 1 || g.g != 1 || g.b != 1)
            current = current.applyingFilter("CIColorMatrix", {{"inputRVector", float4{float(g.r), 0, 0, 0}},
                                                               {"inputGVector", float4{0, float(g.g), 0, 0}},
                                                               {"inputBVector", float4{0, 0, float(g.b), 0}}});
        if (const auto& wb = autoTone.whiteBalance)
            current = current.applyingFilter("CITemperatureAndTint",
                                             {{"inputNeutral", float2{float(wb->neutral), float(wb->tint)}},
                                              {"inputTargetNeutral", float2{float(wb->target), 0}}});
    }
    if (std::fabs(autoTone.ev) > 0.02) current = current.applyingFilter("CIExposureAdjust", {{"inputEV", autoTone.ev}});
    current = current.cropped(extent);
    return filters ? applyAutoFilters(current, autoTone, includeWhiteBalance) : current;
}

Image EditRenderer::applyAutoFilters(const Image& image, const PhotoAnalysis::AutoTone& autoTone,
                                     bool includeWhiteBalance) const {
    const Rect extent = image.extent();
    if (autoTone.filters.empty()) return image.cropped(extent);
    // Radii were measured on the analysis image; scale them to the image being rendered.
    const double k = std::max(extent.width, extent.height) / std::max(1.0, autoTone.referenceSide);
    const Filters& table = Filters::shared();
    Image current = image;
    for (const auto& filter : autoTone.filters) {
        if (!includeWhiteBalance && filter.name == "CIFaceBalance") continue;
        if (!table.contains(filter.name)) continue;  // a filter this platform does not have
        FilterParams params = filter.params;
        if (const auto radius = params.find("inputRadius");
            radius != params.end() && radius->second.kind() == KernelArg::Kind::Float)
            radius->second = KernelArg(double(radius->second.scalar()) * k);
        Image output = table.apply(filter.name, current, params);
        if (!output.isEmpty()) current = std::move(output);
    }
    return current.cropped(extent);
}

std::optional<EditRenderer::MaskTone> EditRenderer::maskTone(const MaskedLocal& masked, const Rect& extent) const {
    if (masked.empty()) return std::nullopt;
    const Kernel& addMasked = Kernels::shared().color("addMasked");
    const Image black = Image::constant({0, 0, 0, 1}).cropped(extent);
    MaskTone tone{black, black, {}, false, 0};
    bool anyEffect = false;
    for (const auto& [adjustment, mask] : masked) {
        const double exposure = adjustment.exposure, highlights = adjustment.highlights, shadows = adjustment.shadows;
        const double contrast = adjustment.contrast, whites = adjustment.whites, blacks = adjustment.blacks;
        if (std::fabs(exposure) > 0.005 || std::fabs(highlights) > 0.5 || std::fabs(shadows) > 0.5) {
            const float3 toneVector{float(exposure), float(highlights / 100), float(shadows / 100)};
            tone.m1 = addMasked.apply(extent, {tone.m1, mask, toneVector});
            anyEffect = true;
        }
        if (std::fabs(contrast) > 0.5 || std::fabs(whites) > 0.5 || std::fabs(blacks) > 0.5) {
            const float3 rangeVector{float(contrast / 100), float(whites / 100), float(blacks / 100)};
            tone.m2 = addMasked.apply(extent, {tone.m2, mask, rangeVector});
            anyEffect = true;
        }
        if (const auto gains = whiteBalanceGains(adjustment.temperature, adjustment.tint)) {
            tone.gains.emplace_back(mask, float3{float(gains->r), float(gains->g), float(gains->b)});
            anyEffect = true;
        }
        if (std::fabs(highlights) > 0.5 || std::fabs(shadows) > 0.5) tone.hasHighlightsShadows = true;
        tone.lift = std::max(tone.lift, std::max(exposure, 0.0) + std::max(highlights / 100, 0.0));
    }
    if (!anyEffect) return std::nullopt;
    return tone;
}

}  // namespace velmora
