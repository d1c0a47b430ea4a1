// The light effects: an on-camera flash, sunlight and shadows falling over the scene, each
// placed on the photo's subject and its first face.

#include "render/EditRenderer.h"
#include "render/FrameGeometry.h"

#include "image/Kernels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

// Per flash style: subject EV, background EV, subject contrast, warmth, cast shadow, vignette,
// hot spot, background coolness. Styles other than 2 to 4 use the first row.
constexpr std::array<std::array<double, 8>, 4> kFlashStyles{{
    {0.7, -0.7, 0.15, -0.5, 0.5, 0.3, 0.12, 0.3},    // "Flash thẳng"
    {0.5, -0.45, 0.05, 0.0, 0.15, 0.15, 0.08, 0.1},  // "Flash mềm"
    {0.7, -0.8, 0.25, 0.8, 0.6, 0.35, 0.15, -0.3},   // "Flash film"
    {0.6, -1.6, 0.2, -0.3, 0.3, 0.45, 0.15, 0.6},    // "Flash đêm"
}};

struct SunPlacement {
    float2 position;
    float3 colour;
    float behind = 0;
};

// The first face in pixels of the extent (its box normalised with the origin at the lower left,
// scaled by the whole-pixel size).
std::optional<RectD> firstFace(const PhotoAnalysis& analysis, const Rect& extent) {
    if (analysis.faces.empty()) return std::nullopt;
    const RectD& b = analysis.faces.front().bounds;
    const double w = double(std::int64_t(extent.width)), h = double(std::int64_t(extent.height));
    return RectD{extent.x + b.x * w, extent.y + b.y * h, b.width * w, b.height * h};
}

SunPlacement sunPlacement(std::int64_t style, const Rect& e, const std::optional<RectD>& face) {
    const double w = e.width, h = e.height;
    switch (style) {
    case 2: return {{float(e.maxX() + 0.1 * w), float(e.maxY() + 0.05 * h)}, {1, 0.646f, 0.3f}};
    case 3: return {{float(e.x + w / 2), float(e.maxY() + 0.25 * h)}, {1, 0.89f, 0.7f}};
    case 4: {
        // Behind the person: above the face when there is one.
        const float2 at = face ? float2{float(face->midX()), float(face->maxY() + 0.6 * face->height)}
                               : float2{float(e.x + w / 2), float(e.y + 0.85 * h)};
        return {at, {1, 0.61f, 0.28f}, 1};
    }
    default: return {{float(e.x - 0.1 * w), float(e.maxY() + 0.05 * h)}, {1, 0.646f, 0.3f}};
    }
}

}  // namespace

Image EditRenderer::applyLightEffects(const Image& image, const PhotoAnalysis& analysis,
                                      const BasicExtras& extra) const {
    const bool flash = extra.flashStyle >= 1 && extra.flash > 0.5;
    const bool sun = extra.sunStyle > 0 && extra.sun > 0.5;
    const bool shadow = extra.shadowStyle > 0 && extra.shadow > 0.5;
    if (!flash && !sun && !shadow) return image;

    const Rect e = image.extent();
    const FrameGeometry f = FrameGeometry::of(e);
    const double shorter = std::min(e.width, e.height);
    // Without a person mask the light falls on a soft centred disc.
    Image mask;
    if (auto subject = subjectMask(image, analysis, 0.4)) mask = *subject;
    else
        mask = Image()
                   .applyingFilter("CIRadialGradient", {{"inputCenter", f.centre},
                                                        {"inputRadius0", 0.18 * shorter},
                                                        {"inputRadius1", 0.45 * shorter},
                                                        {"inputColor0", float4{1, 1, 1, 1}},
                                                        {"inputColor1", float4{0, 0, 0, 1}}})
                   .cropped(e);
    const std::optional<RectD> face = firstFace(analysis, e);

    Image current = image;
    if (flash) {
        const double k = std::min(extra.flash / 100, 1.0);
        const auto& t =
            kFlashStyles[extra.flashStyle >= 2 && extra.flashStyle <= 4 ? std::size_t(extra.flashStyle - 1) : 0];
        const float4 p1{float(std::exp2(t[0] * k)), float(std::exp2(t[1] * k)), float(t[2] * k), float(t[3] * k)};
        const float4 p2{float(t[4] * k), float(t[5] * k), float(t[6] * k), float(t[7] * k)};
        const float4 frame{f.centre.x, f.centre.y, float(e.width * 0.5), float(e.height * 0.5)};
        const double s = f.longSide * (extra.flashStyle == 2 ? 0.02 : 0.012);
        const float3 hot =
            face ? float3{float(face->midX()), float(face->midY() - 0.3 * face->height), float(2.2 * face->height)}
                 : float3{f.centre.x, f.centre.y, float(0.35 * shorter)};
        // The cast shadow reads the mask s pixels away: the region of interest grows by that much.
        current = Kernels::shared()
                      .sampled("fakeFlash", e, s + 2,
                               {current.clampedToExtent(), mask.clampedToExtent(), p1, p2, frame,
                                float2{float(s), float(-s)}, hot})
                      .cropped(e);
    }
    if (sun) {
        const float k = float(std::min(extra.sun / 100, 1.0));
        const SunPlacement placed = sunPlacement(extra.sunStyle, e, face);
        current = current.applyColor("fakeSun", {mask, placed.position, std::hypot(e.width, e.height),
                                                 withAlpha(placed.colour, k), placed.behind});
    }
    if (shadow)
        current =
            current.applyColor("shadowPattern", {float(extra.shadowStyle), std::min(extra.shadow / 100, 1.0) * 0.85,
                                                 float2{float(e.width), float(e.height)}});
    return current;
}

}  // namespace velmora
