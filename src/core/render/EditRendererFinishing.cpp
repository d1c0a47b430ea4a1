// The lens and finishing stages: lens vignetting and cleanup early on the decoded photo;
// sharpening, glow, vignette, grain and lens distortion at the end. All sizes scale with the
// photo's long side, so previews and full-size exports look alike.

#include "render/EditRenderer.h"
#include "render/FrameGeometry.h"

#include "image/AreaReduce.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The image clamped, blurred and cropped back, so its edges do not fade into clear.
Image softened(const Image& image, double sigma) {
    return image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(image.extent());
}

}  // namespace

Image EditRenderer::applyLensVignette(const Image& image, const BasicExtras& extra) const {
    if (!(std::fabs(extra.lensVignette) > 0.5)) return image;
    const FrameGeometry f = FrameGeometry::of(image.extent());
    return image.applyColor("lensVignette",
                            {f.centre, f.halfDiagonal, extra.lensVignette / 100, extra.lensVignetteMidpoint / 100});
}

Image EditRenderer::applyCleanup(const Image& image, const BasicExtras& extra) const {
    const Rect extent = image.extent();
    const FrameGeometry f = FrameGeometry::of(extent);
    Image current = image;
    if (extra.colorNoise > 0.5) {
        const Image blur = lowResBlur(current, (0.0035 * extra.colorNoise / 100 + 0.0008) * f.longSide, extent);
        current = current.applyColor("chromaDenoise", {blur, std::min(extra.colorNoise / 60, 1.0)});
    }
    if (extra.defringe > 0.5) {
        const Image soft = softened(current, std::max(f.longSide / 1500, 1.0));
        current = current.applyColor("defringe", {soft, extra.defringe / 100});
    }
    return current;
}

Image EditRenderer::applySharpen(const Image& image, const BasicAdjustments& basic) const {
    if (!(basic.sharpness > 0.5)) return image;
    const BasicExtras& extra = basic.extra;
    const Rect extent = image.extent();
    const FrameGeometry f = FrameGeometry::of(extent);
    const double detail = extra.sharpenDetail / 62.5 + 0.6;  // 1.0 at the default 25
    const double radius = std::max(0.5, f.longSide / 2500 * 1.7 * extra.sharpenRadius);
    const Image sharp = image.applyingFilter(
        "CISharpenLuminance", {{"inputSharpness", basic.sharpness / 100 * 0.9 * detail}, {"inputRadius", radius}});
    if (!(extra.sharpenMasking > 0.5)) return sharp;
    const Image soft = softened(image, std::max(f.longSide / 1200, 1.0));
    return image.applyColor("sharpenMasked", {sharp.cropped(extent), soft, extra.sharpenMasking / 100});
}

Image EditRenderer::applyGlow(const Image& image, const BasicExtras& extra) const {
    if (!(extra.glow > 0.5) && !(extra.halation > 0.5)) return image;
    const Rect extent = image.extent();
    const FrameGeometry f = FrameGeometry::of(extent);
    // A quarter of the linear size keeps the wide blurs cheap.
    const Image small = areaReduced(image, 0.25, 0.25);
    const Rect smallExtent = small.extent();
    const Image bright = small.applyColor("brightPass", {0.75f});
    const Image wide = extra.glow > 0.5 ? softened(bright, 0.25 * f.longSide * 0.015).cropped(smallExtent) : bright;
    const Image narrow =
        extra.halation > 0.5 ? softened(bright, 0.25 * f.longSide * 0.006).cropped(smallExtent) : bright;
    const auto back = [&](const Image& i) { return i.transformed(Affine::scale(4, 4)).cropped(extent); };
    return image.applyColor("addGlow",
                            {back(bright), back(wide), back(narrow), extra.glow / 100 * 1.2, extra.halation / 100 * 3});
}

Image EditRenderer::applyVignette(const Image& image, const BasicAdjustments& basic) const {
    if (!(std::fabs(basic.vignette) > 0.5)) return image;
    const BasicExtras& extra = basic.extra;
    const FrameGeometry f = FrameGeometry::of(image.extent());
    const float4 shape{float(extra.vignetteMidpoint / 100), float(extra.vignetteRoundness / 100),
                       float(extra.vignetteFeather / 100), float(extra.vignetteHighlights / 100)};
    return image.applyColor("vignetteShaped",
                            {f.centre, float2{float(f.width / 2), float(f.height / 2)}, basic.vignette / 100, shape});
}

Image EditRenderer::applyGrain(const Image& image, const BasicExtras& extra) const {
    if (!(extra.grain > 0.5)) return image;
    const FrameGeometry f = FrameGeometry::of(image.extent());
    // Anchored to the output position: the same photo at the same size always gets the same grain.
    const double cell = std::max(0.8, (extra.grainSize / 25 + 0.5) * f.longSide / 2400);
    const float4 prm{float(extra.grain / 100 * 0.16), float(cell), float(extra.grainRoughness / 100), 0};
    return image.applyColor("filmGrain", {prm});
}

Image EditRenderer::applyDistortion(const Image& image, const BasicExtras& extra) const {
    if (!(std::fabs(extra.distortion) > 0.5)) return image;
    const Rect extent = image.extent();
    const FrameGeometry f = FrameGeometry::of(extent);
    const double k = extra.distortion / 100 * 0.25;
    // The kernel's division keeps the frame filled for k < 0.
    const Image warped = Kernels::shared().warp("lensDistort", image, {f.centre, f.halfDiagonal, k});
    if (warped.isEmpty()) return image;
    return warped.cropped(extent);
}

}  // namespace velmora
