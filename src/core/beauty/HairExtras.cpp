/*
 * Smooths, recolours and brightens hair, each step confined by the parser's hair channel. The
 * steps run in that order on one another's results, so colour lies on smoothed strands and shine
 * is judged from the recoloured hair. With no step on, or no hair channel, the input comes back
 * untouched.
 */
#include "beauty/HairExtras.h"

#include "beauty/BeautyOperations.h"
#include "image/Kernels.h"
#include "render/stages/StageTools.h"

#include <algorithm>

namespace velmora::beauty {

namespace {

Image smoothHair(const Image& image, const Image& hair, double amountSetting, double faceW) {
    const Rect e = image.extent();
    const Kernels& k = Kernels::shared();
    const Image tensor = k.sampled("lumTensor", e, 1, {image.clampedToExtent()});
    // Single-pixel directions are noisy; blurring the tensor gives neighbouring strands a common
    // direction to smooth along.
    const Image smoothTensor = tensor.clampedToExtent()
                                   .applyingFilter("CIGaussianBlur", {{"inputRadius", std::max(0.012 * faceW, 1.5)}})
                                   .cropped(e);
    // A face 500 px wide gives a length of 11 px; below about 91 px the floor of 2 holds.
    const double len = std::max(0.022 * faceW, 2.0);
    const Image flowed = k.sampled("flowSmooth", e, len + 1,
                                   {image.clampedToExtent(), smoothTensor.clampedToExtent(), hair.clampedToExtent(),
                                    float(len), float(std::min(0.8 * amountSetting, 0.7))});
    // The skin's two-scale smoothing at half the face width.
    const double half = 0.5 * faceW;
    const Rect f = flowed.extent();
    const Image fine = lowResBlur(flowed, std::max(0.0025 * half, 0.7), f);
    const Image big = lowResBlur(colorKernel("premultiplyByMask").apply(f, {flowed, hair}), 0.016 * half, f);
    return colorKernel("smoothSkin")
        .apply(f, {flowed, fine, big, hair, float(std::min(1.4 * amountSetting, 1.0)), 0.35f, 0.5f});
}

}  // namespace

Image applyHairExtras(const Image& input, const PhotoAnalysis& analysis, const BeautyExtras& x, double faceW) {
    // An amount without a chosen colour does nothing, which also makes the dereference of the
    // colour below valid.
    const bool colour = x.hairColor && x.hairColorAmount > 0.01;
    if (!colour && !(x.hairShine > 0.01) && !(x.hairSmooth > 0.01)) return input;
    const Rect e = input.extent();
    const auto parsed = skinChannel(analysis, 2, e);
    if (!parsed) return input;
    const Image& hair = *parsed;
    Image image = input;
    if (x.hairSmooth > 0.01) image = smoothHair(image, hair, x.hairSmooth, faceW);
    if (colour)
        image =
            colorKernel("colorize").apply(e, {image, hair, tint(*x.hairColor), float(0.75 * x.hairColorAmount), 0.0f});
    if (x.hairShine > 0.01) {
        // The same luma weights in all three rows give a grey image that can serve as a mask.
        const float4 w{0.2126f, 0.7152f, 0.0722f, 0};
        const Image luma =
            image.applyingFilter("CIColorMatrix", {{"inputRVector", w}, {"inputGVector", w}, {"inputBVector", w}})
                .cropped(e);
        // Shine follows the light already on the hair, so the darkest strands are left out instead
        // of being lifted evenly.
        const Image lit = colorKernel("levelsMask").apply(e, {luma, 0.015f, 0.12f});
        image = colorKernel("toneMask").apply(e, {image, times(hair, lit), float(1.2 * x.hairShine)});
    }
    return image;
}

}  // namespace velmora::beauty
