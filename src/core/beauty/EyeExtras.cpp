#include "beauty/EyeExtras.h"

#include "beauty/Irises.h"
#include "image/Kernels.h"

#include <algorithm>

namespace velmora::beauty {

namespace {

std::vector<Disc> grownBy(std::vector<Disc> list, double factor) {
    for (auto& d : list) d.second *= factor;
    return list;
}

Image lenses(const Image& image, const std::vector<Disc>& irisList, const Image& eyeMask, const BeautyExtras& x) {
    const Rect e = image.extent();
    const auto iris = discs(irisList, e, 0.35, 1.0);
    const auto pupil = discs(grownBy(irisList, 0.42), e, 0.5, 1.0);
    if (!iris || !pupil) return image;
    const double amount = std::min(1.5 * x.lensAmount, 1.0);
    const Image lens = times(times(*iris, inverted(*pupil)), eyeMask);
    double largest = 0;
    for (const auto& d : irisList) largest = std::max(largest, d.second);
    const Image blur =
        image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 0.35 * largest}}).cropped(e);
    Image out = colorKernel("lensTint").apply(e, {image, blur, lens, tint(*x.lensColor), float(0.85 * amount)});
    // The outer fifth of the iris darkened: the limbal ring.
    if (const auto outer = discs(irisList, e, 0.25, 1.0))
        if (const auto inner = discs(grownBy(irisList, 0.8), e, 0.5, 1.0))
            out = colorKernel("toneMask")
                      .apply(e, {out, times(times(*outer, inverted(*inner)), eyeMask), float(-0.3 * amount)});
    return out;
}

}  // namespace

Image applyEyeExtras(const Image& input, const PhotoAnalysis& analysis, const BeautyExtras& x,
                     const std::vector<Disc>& eyes, double faceW, const StrengthMaps& maps) {
    const Rect e = input.extent();
    Image image = input;
    const auto rawEye = PhotoAnalysis::mask(analysis.eyeMask, e);
    if (rawEye) {
        if (x.eyeWhiten > 0.01)
            image = colorKernel("eyeWhites")
                        .apply(e, {image, scaled(*rawEye, maps.general), float(std::min(1.2 * x.eyeWhiten, 1.0))});
        if (x.redEye) image = colorKernel("redEye").apply(e, {image, *rawEye});
        const bool lens = x.lensColor && x.lensAmount > 0.01;
        const bool catchlight = x.catchlight >= 1 && x.catchlightAmount > 0.01;
        const std::vector<Disc> irisList = lens || catchlight ? irises(image, eyes, *rawEye) : std::vector<Disc>{};
        if (lens) image = lenses(image, irisList, *rawEye, x);
        if (catchlight)
            image = addCatchlights(image, irisList, *rawEye, int(std::min<std::int64_t>(x.catchlight, 1000)),
                                   x.catchlightAmount);
    }
    if (x.eyeShadow > 0.01 && !eyes.empty()) {
        std::vector<Disc> above;
        for (const auto& [c, r] : eyes) above.push_back({{c.x, c.y + 0.42 * r}, 0.42 * r});
        if (auto shadow = discs(above, e, 0.7, 2.0)) {
            if (rawEye)
                shadow = times(*shadow, inverted(rawEye->clampedToExtent()
                                                     .applyingFilter("CIGaussianBlur", {{"inputRadius", 0.01 * faceW}})
                                                     .cropped(e)));
            if (const auto brow = PhotoAnalysis::mask(analysis.browMask, e)) shadow = times(*shadow, inverted(*brow));
            image = colorKernel("colorize")
                        .apply(e, {image, scaled(*shadow, maps.makeup), tint(x.eyeShadowTint),
                                   float(0.55 * x.eyeShadow), 0.0f});
        }
    }
    return image;
}

}  // namespace velmora::beauty
