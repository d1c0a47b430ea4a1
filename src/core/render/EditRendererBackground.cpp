// Background replacement: the backdrop behind the refined person mask cleaned, then kept,
// blurred, replaced by a flat colour or a picture, or made transparent.

#include "render/EditRenderer.h"

#include "image/Kernels.h"
#include "util/Srgb.h"

#include <algorithm>

namespace velmora {

namespace {

// The average of the backdrop alone around each pixel; the pixel itself where none is near.
Image backdropAverage(const Image& image, const Image& subject, double sigma, const Rect& e) {
    const Image outside =
        EditRenderer::lowResBlur(colorKernel("premultiplyByInverseMask").apply(e, {image, subject}), sigma, e);
    return colorKernel("unpremultiplyOver").apply(e, {outside, image});
}

}  // namespace

Image EditRenderer::applyBackground(const Image& image, const PhotoAnalysis& analysis,
                                    const BackgroundSettings& background,
                                    const std::optional<Image>& backgroundImage) const {
    using Mode = BackgroundSettings::Mode;
    if (background.mode == Mode::Original && !(background.clean > 0.01)) return image;
    const auto subject = subjectMask(image, analysis, background.feather);
    if (!subject) return image;
    const Rect e = image.extent();
    const Image& m = *subject;
    const double S = std::max(e.width, e.height);

    Image R = image;
    if (background.clean > 0.01) {
        const float c = float(background.clean);
        const Image w = m.applyingFilter(
            "CIColorMatrix", {{"inputRVector", float4{-c, 0, 0, 0}}, {"inputBiasVector", float4{c, 0, 0, 1}}});
        R = colorKernel("blendByMask").apply(e, {image, backdropAverage(image, m, 0.015 * S, e), w});
    }
    switch (background.mode) {
    case Mode::Original: return R;
    case Mode::Blur: {
        // Only background pixels feed the blur, so the subject leaves no halo.
        const Image B = backdropAverage(R, m, S * (0.03 * background.blur + 0.004), e);
        return colorKernel("blendByMask").apply(e, {B, R, m});
    }
    case Mode::Color: {
        const auto at = [&](std::size_t i) { return i < background.color.size() ? float(background.color[i]) : 1.0f; };
        const Image flat = Image::constant({srgbDecode(at(0)), srgbDecode(at(1)), srgbDecode(at(2)), 1}).cropped(e);
        return colorKernel("blendByMask").apply(e, {flat, R, m});
    }
    case Mode::Image: {
        if (!backgroundImage || backgroundImage->isEmpty() || backgroundImage->extent().isInfinite()) return R;
        const Rect b = backgroundImage->extent();
        // Fills the frame and is cut, never letterboxed.
        const double s = std::max(e.width / b.width, e.height / b.height);
        const Image placed = backgroundImage
                                 ->transformed(Affine::translation(-(b.x + b.width / 2), -(b.y + b.height / 2))
                                                   .then(Affine::scale(s, s))
                                                   .then(Affine::translation(e.x + e.width / 2, e.y + e.height / 2)))
                                 .cropped(e);
        return colorKernel("blendByMask").apply(e, {placed, R, m});
    }
    case Mode::Transparent: return colorKernel("cutout").apply(e, {R, m});
    }
    return R;
}

}  // namespace velmora
