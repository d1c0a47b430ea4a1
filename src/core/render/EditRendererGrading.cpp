// Colour grading (shadows, midtones, highlights and a global tint) and point colours: each one
// colour-kernel pass, skipped when its settings are neutral.

#include "render/EditRenderer.h"

#include <cmath>

namespace velmora {

namespace {

bool isSet(double slider) { return std::fabs(slider) > 0.5; }

// A range's tint (the hue's colour without its luminance, so it neither brightens nor darkens)
// and its luminance shift.
float4 rangeVector(double hue, double sat, double lum) {
    const EditRenderer::Color c = EditRenderer::hueColor(hue / 360);
    const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    const double k = sat / 100 * 0.22;
    return {float((c.r - y) * k), float((c.g - y) * k), float((c.b - y) * k), float(lum / 100 * 0.35)};
}

Image applyPointColors(const Image& image, const std::vector<PointColor>& points) {
    KernelArgs args;
    int used = 0;
    // Only the first four entries are ever looked at, whether or not they are active.
    for (std::size_t i = 0; i < std::min<std::size_t>(4, points.size()); ++i) {
        const PointColor& p = points[i];
        if (!(isSet(p.hueShift) || isSet(p.satShift) || isSet(p.lumShift))) continue;
        args.emplace_back(float4{float(p.hue), float(p.sat), float(p.lum), float(p.range / 100)});
        args.emplace_back(float3{float(p.hueShift / 100), float(p.satShift / 100), float(p.lumShift / 100)});
        ++used;
    }
    if (used == 0) return image;
    for (; used < 4; ++used) {
        args.emplace_back(float4{0, 0, 0, -1});  // an empty slot
        args.emplace_back(float3{0, 0, 0});
    }
    return image.applyColor("pointColor", std::move(args)).cropped(image.extent());
}

}  // namespace

EditRenderer::Color EditRenderer::hueColor(double hue) {
    const auto channel = [hue](double n) {
        const double k = std::fmod(n + 6 * hue, 6);
        const double m = std::min(k, 4 - k);
        return m > 1 ? 0.0 : 1 - std::max(0.0, m);
    };
    return {channel(5), channel(3), channel(1)};
}

Image EditRenderer::applyGrading(const Image& image, const BasicExtras& extra) const {
    Image current = image;
    if (extra.hasGrading()) {
        current =
            current.applyColor("colorGrade", {rangeVector(extra.shadowsHue, extra.shadowsSat, extra.shadowsLum),
                                              rangeVector(extra.midHue, extra.midSat, extra.midLum),
                                              rangeVector(extra.highHue, extra.highSat, extra.highLum),
                                              rangeVector(extra.globalHue, extra.globalSat, extra.globalLum),
                                              float2{float(extra.gradeBlend / 100), float(extra.gradeBalance / 100)}});
    }
    return applyPointColors(current, extra.points);
}

}  // namespace velmora
