/*
 * Averages mask-premultiplied images and turns the results into two corrections: one moves the
 * skin's low-frequency colour towards a mean, the other multiplies body skin by per-channel gains.
 * Means travel premultiplied, with alpha as the mask's coverage; each correction first checks that
 * alpha, then divides by it. toneMeans measures by rendering pixels on the spot, so its results
 * can be handed to the corrections later, while the evenSkinTone overload that takes a reference
 * measures for itself.
 */
#include "beauty/SkinTone.h"

#include "beauty/BeautyOperations.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "render/stages/GPUGate.h"
#include "render/stages/StageTools.h"

#include <algorithm>

#include <tbb/parallel_invoke.h>

namespace velmora::beauty {

namespace {

constexpr int kBandRows = 256;  // rows rendered at a time, so a large photo never needs one buffer

// Adds the band's pixels to the sums, row by row, left to right.
void addPixels(const PixelBuffer& pixels, double sum[4]) {
    const PixelView view = pixels.view();
    for (int row = view.y0(); row < view.y0() + view.height(); ++row) {
        const float4* p = view.row(row);
        for (int x = view.x0(); x < view.x0() + view.width(); ++x) {
            sum[0] += p[x].r, sum[1] += p[x].g, sum[2] += p[x].b, sum[3] += p[x].a;
        }
    }
}

}  // namespace

float4 meanColor(const Image& image, const std::optional<Rect>& lit) {
    const Rect R = image.extent().integral();
    // Written as a negated test so that a NaN size is rejected too, not only one below a pixel.
    if (R.isInfinite() || !(R.width >= 1 && R.height >= 1)) return {0, 0, 0, 0};
    GPUGate::waitForeground();
    // Clear pixels add nothing to the sums: only the lit part is rendered, in the same order.
    const Rect summed = lit ? lit->integral().intersected(R) : R;
    // The last band is cut to what is left: 600 rows render as 256, 256 and 88.
    const auto band = [&](double y) {
        return Rect{summed.x, y, summed.width, std::min<double>(kBandRows, summed.maxY() - y)};
    };
    double sum[4] = {0, 0, 0, 0};
    // The sums run on one core, band after band in order (the same sums to the bit); the next
    // band renders on the others meanwhile.
    PixelBuffer pixels;
    if (summed.y < summed.maxY()) pixels = render(image, band(summed.y));
    for (double y = summed.y; y < summed.maxY(); y += kBandRows) {
        PixelBuffer next;
        const double after = y + kBandRows;
        // The two tasks share no buffer: one reads `pixels` and alone writes `sum`, the other
        // fills `next`. Both have finished when the call returns, so the move below cannot race
        // with either.
        tbb::parallel_invoke([&] { addPixels(pixels, sum); },
                             [&] {
                                 if (after < summed.maxY()) next = render(image, band(after));
                             });
        pixels = std::move(next);
    }
    // Divided by the whole extent even when only the lit part was summed, which makes alpha a
    // coverage: 2,000 fully lit pixels in a 100 × 100 extent give 0.2.
    const double n = R.width * R.height;
    return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n), float(sum[3] / n)};
}

namespace {

// The average of `target` in the reference, else (or when it is nearly clear) of the skin.
float4 eveningMean(const Image& reference, const Image& skin, const std::optional<Image>& target,
                   const std::optional<Rect>& skinBounds, const std::optional<Rect>& targetBounds) {
    float4 mean = target ? meanColor(premultiplied(reference, *target), targetBounds)
                         : meanColor(premultiplied(reference, skin), skinBounds);
    // Coverage of at most 0.5 % of the extent counts as no target. The bounds change together with
    // the mask, since each describes where its own mask is lit.
    if (target && mean.a <= 0.005f) mean = meanColor(premultiplied(reference, skin), skinBounds);
    return mean;
}

}  // namespace

ToneMeans toneMeans(const Image& reference, const PhotoAnalysis& analysis, const Image& skin,
                    const std::optional<Rect>& skinBounds) {
    const Rect e = reference.extent();
    const auto face = skinChannel(analysis, 0, e), body = skinChannel(analysis, 1, e);
    ToneMeans means{eveningMean(reference, skin, face, skinBounds, maskBounds(analysis.skinParse, 0, e)), std::nullopt};
    if (face && body)
        means.faceAndBody = std::pair{meanColor(premultiplied(reference, *face), maskBounds(analysis.skinParse, 0, e)),
                                      meanColor(premultiplied(reference, *body), maskBounds(analysis.skinParse, 1, e))};
    return means;
}

Image evenSkinTone(const Image& image, const Image& skin, float4 mean, double amount,
                   const std::optional<Rect>& skinBounds) {
    // Also keeps the division by alpha below away from zero.
    if (mean.a <= 0.005f) return image;
    const Rect e = image.extent();
    const Image pm = premultiplied(image, skin, skinBounds);
    const float4 M{mean.r / mean.a, mean.g / mean.a, mean.b / mean.a, 1};
    const Image low = lowResBlurOfLit(pm, skinBounds, 0.025 * std::max(e.width, e.height), e);
    // The full setting reaches the kernel as 0.8, so an amount of 1 is not a complete replacement.
    return Kernels::shared().color("evenTone").apply(e, {image, low, skin, M, float(0.8 * amount)});
}

Image evenSkinTone(const Image& image, const Image& reference, const Image& skin, const std::optional<Image>& target,
                   double amount, const std::optional<Rect>& skinBounds, const std::optional<Rect>& targetBounds) {
    return evenSkinTone(image, skin, eveningMean(reference, skin, target, skinBounds, targetBounds), amount,
                        skinBounds);
}

Image matchBodyToFace(const Image& image, const PhotoAnalysis& analysis,
                      const std::optional<std::pair<float4, float4>>& faceAndBody, double amount) {
    const Rect e = image.extent();
    const auto body = skinChannel(analysis, 1, e);
    if (!faceAndBody || !body) return image;
    const auto& [F, B] = *faceAndBody;
    // Both coverages must exceed 0.2 % of the extent; `gain` divides by each of them.
    if (!(F.a > 0.002f && B.a > 0.002f)) return image;
    const auto gain = [&](float f, float b) {
        const double fc = f / F.a, bc = b / B.a;
        // Face 0.12 at coverage 0.2 is 0.6, body 0.15 at coverage 0.3 is 0.5, so q is 1.2, and an
        // amount of 0.5 gives a gain of 1.1. A nearly black body channel is divided by 0.0001
        // instead, and the clamp bounds the outcome.
        const double q = std::clamp(bc <= 0.0001 ? fc / 0.0001 : fc / bc, 0.5, 2.5);
        return float((q - 1) * amount + 1);
    };
    const float3 gains{gain(F.r, B.r), gain(F.g, B.g), gain(F.b, B.b)};
    // The mask is blurred in proportion to the face width, so the gains fade across the skin's
    // border rather than ending in a step.
    const Image mask = lowResBlur(*body, 0.03 * faceWidth(analysis, e), e);
    return Kernels::shared().color("gainMasked").apply(e, {image, mask, gains});
}

}  // namespace velmora::beauty
