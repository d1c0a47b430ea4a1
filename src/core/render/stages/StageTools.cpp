/*
 * Supplies wide blurs at a bounded cost and the key material of cached stages. A blur shrinks the
 * image, blurs it with an equally shrunken sigma and enlarges the result, so the scale has to
 * travel with the reduced image.
 */
#include "render/stages/StageTools.h"

#include "edit/AIResultRef.h"
#include "image/AreaReduce.h"
#include "util/Uuid.h"

#include <algorithm>

namespace velmora {

std::function<void(const std::string&)> renderMemHook;
std::atomic<bool> debugBlemishSpots{false};

Image lowResBlur(const Image& image, double sigma, const Rect& extent, double mostRadius) {
    return scaledUp(reducedBlur(image, sigma, mostRadius), extent);
}

double reducedBlurScale(double sigma, double mostRadius) {
    // Sigma 48 with a most of 12 gives 0.25, a radius of 12 at quarter size. A sigma near 0 skips
    // the division, and the minimum rules out enlarging.
    return sigma <= 0.001 ? 1 : std::min(1.0, mostRadius / sigma);
}

Image blurOfReduced(const Image& reduced, double scale, double sigma) {
    // Repeating the edge pixels outwards keeps transparency from bleeding in at the borders; the
    // endless result is why scaledUp crops.
    return reduced.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", scale * sigma}});
}

ReducedBlur reducedBlur(const Image& image, double sigma, double mostRadius) {
    const double s = reducedBlurScale(sigma, mostRadius);
    return {blurOfReduced(scaledDown(image, s, s), s, sigma), s};
}

Image scaledUp(const ReducedBlur& blur, const Rect& extent) {
    return blur.blurred.transformed(Affine::scale(1 / blur.scale, 1 / blur.scale)).cropped(extent);
}

std::string stageFingerprintOf(const Result<std::string>& encoded) {
    // A fresh random identifier matches no earlier key.
    return encoded ? *encoded : Uuid::random().string();
}

SkinStage skinStage(const BeautySettings& b) {
    // An unset smileLinesR enters as -9, so the later numbers keep their positions.
    const BeautyExtras& x = b.extra;
    return {{b.blemish, b.redness, x.aiBlemish, x.aiSmooth, x.moleRemove, AIResultRef::fingerprint(x.aiSkin)},
            {b.eyeBags, b.crowsFeet, b.foreheadLines, b.smileLines, x.smileLinesR.value_or(-9), b.neckLines, b.armpit,
             x.glabella, x.mouthLines, b.skinSmooth, b.skinTexture, b.evenTone, b.darkCircles, b.shine, b.skinBrighten,
             b.skinWarmth}};
}

}  // namespace velmora
