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

}  // namespace velmora
