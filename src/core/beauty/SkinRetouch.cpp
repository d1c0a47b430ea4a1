#include "beauty/SkinRetouch.h"

#include "beauty/BeautyOperations.h"
#include "beauty/HeldMasks.h"
#include "beauty/LitTiles.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velmora::beauty {

namespace {

Image blur(const Image& image, double sigma, const Rect& extent) {
    return image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}}).cropped(extent);
}

// Halved n times, on whole pixels.
Image down(const Image& image, int n) {
    if (n <= 0) return image;
    Image out = image;
    for (int i = 0; i < n; ++i) out = out.transformed(Affine::scale(0.5, 0.5));
    return out.cropped(out.extent().integral());
}

// down(within(clear, weighted, lit), n) over the same extent: each halving averages pixel pairs
// alone, so a level pixel reads one block of 2^n × 2^n pixels and is clear where its block misses
// `lit`. Only the blocks that reach it are halved, not the whole rectangle's frame of clear.
Image downWithin(const Image& weighted, int n, const Rect& lit) {
    const Rect e = weighted.extent();
    const Image clear = Image::constant({0, 0, 0, 0}).cropped(e);
    const Image whole = down(within(clear, weighted, lit), n);
    const double block = std::ldexp(1.0, n);
    const Rect blocks = Rect::fromEdges(std::floor(lit.minX() / block) * block, std::floor(lit.minY() / block) * block,
                                        std::ceil(lit.maxX() / block) * block, std::ceil(lit.maxY() / block) * block)
                            .intersected(e);
    if (blocks.isEmpty()) return Image::constant({0, 0, 0, 0}).cropped(whole.extent());
    const Image halved = down(within(clear, weighted, lit).cropped(blocks), n);
    return Image(std::make_shared<InsetNode>(Image::constant({0, 0, 0, 0}).cropped(whole.extent()), halved,
                                             halved.extent().intersected(whole.extent())));
}

// A level-n image back at full resolution over `rect`.
Image up(const Image& image, int n, const Rect& rect) {
    const double f = std::ldexp(1.0, n);
    return image.clampedToExtent().transformed(Affine::scale(f, f)).cropped(rect);
}

}  // namespace

float4 bandParameters(double texture) {
    const float t = float(std::clamp(texture, 0.0, 1.0));
    return {0.6f + 0.4f * t, 0.3f + 0.5f * t, 1.6f, 1.3f};
}

double grainNormalisation(double gamma) {
    if (!(gamma > 0.5)) return 1;
    const int r = int(std::ceil(3 * gamma));
    std::vector<double> w;
    double sum = 0;
    for (int i = -r; i <= r; ++i) {
        w.push_back(std::exp(-double(i * i) / (2 * gamma * gamma)));
        sum += w.back();
    }
    double squares = 0;
    for (double v : w) squares += (v / sum) * (v / sum);
    return 1 / squares;
}

SkinBandSplit skinBandSplit(const Image& image, const Image& mask, double fw, const Rect& rect,
                            const std::optional<Rect>& lit) {
    const Kernels& k = Kernels::shared();
    SkinBandSplit split;
    const double sigmaF = std::max(0.5, 0.003 * fw), sigmaM = std::max(0.9, 0.015 * fw),
                 sigmaL = std::max(2.5, 0.035 * fw);
    const int L1 = std::max(0, int(std::floor(std::log2(sigmaM / 2))));
    const int L2 = std::max(L1, int(std::floor(std::log2(sigmaL / 2))));
    const double s1 = sigmaM / std::ldexp(1.0, L1), s2 = sigmaL / std::ldexp(1.0, L2);
    split.L1 = L1, split.L2 = L2, split.sigmaM = sigmaM;

    const Image g = k.color("toGamma").apply(rect, {image});
    split.fine = sigmaF > 0.55 ? blur(g, sigmaF, rect) : g;
    const Image m = mask.cropped(rect);
    // Weighted by the mask, the statistics' inputs are clear where it is: computed only where it
    // can be lit, so the photo's gamma values and their fine blur are worked out only around it.
    const auto downOnMask = [&](const Image& weighted, int n) {
        return lit ? downWithin(weighted, n, *lit) : down(weighted, n);
    };

    // Level 1: the middle base and the local statistics.
    const Image P1 = downOnMask(k.color("premultiplyByMask").apply(rect, {g, m}), L1);
    const Rect E1 = P1.extent();
    const Image A1 = blur(P1, s1, E1);
    const Image mean1 = up(k.color("maskedMean").apply(E1, {A1}), L1, rect);
    const Image B1 = blur(downOnMask(k.color("packMoments").apply(rect, {g, split.fine, m, mean1}), L1), s1, E1);
    const Image coef1 = blur(k.color("gfCoef").apply(E1, {A1, B1, P1, 0.0049f}), s1, E1);
    split.final1 = k.color("gfFinal").apply(E1, {coef1, A1});
    split.stats1 = k.color("gfStats").apply(E1, {A1, B1});

    // Level 2: the low base and the regional texture level.
    const Image P2 = down(P1, L2 - L1);
    const Rect E2 = P2.extent();
    const Image A2 = blur(P2, s2, E2);
    const Image mean2 = up(k.color("maskedMean").apply(E2, {A2}), L2 - L1, E1);
    const Image B2 = blur(down(k.color("packMomentsLow").apply(E1, {P1, mean2, split.stats1}), L2 - L1), s2, E2);
    const Image coef2 = blur(k.color("gfCoef").apply(E2, {A2, B2, P2, 0.0144f}), s2, E2);
    split.final2 = k.color("gfFinal").apply(E2, {coef2, A2});
    split.regional = k.color("gfRegional").apply(E2, {B2});

    // Grain of unit deviation whatever its blur.
    const double gamma = 0.5 * sigmaF;
    split.noise = k.color("grainNoise").apply(rect, {});
    if (gamma > 0.5) split.noise = blur(split.noise, gamma, rect);
    split.grainScale = float(grainNormalisation(gamma));

    // Strands and lashes keep their contrast.
    const double h = std::max(1.0, 0.7 * sigmaF);
    const Image f = blur(g, 0.6 * h, rect).clampedToExtent();
    split.strand = blur(k.sampled("strandMap", rect, 1.5 * h + 1, {f, float(h), float2{0.004f, 0.011f}}), 1.2 * h, rect)
                       .applyingFilter("CIColorMatrix", {{"inputRVector", float4{2.2f, 0, 0, 0}},
                                                         {"inputBiasVector", float4{-0.35f, 0, 0, 0}}});
    return split;
}

Image recombinedBands(const Image& image, const SkinBandSplit& split, const Image& ctrl, const Rect& rect, float4 p,
                      const std::optional<Rect>& lit) {
    p.g *= split.grainScale;
    const Image control = ctrl.cropped(rect);
    const Image soft = lowResBlurOfLit(control, lit, 2 * split.sigmaM, rect);
    // The bands' own gamma values, read by them alone: worked out span by span from the pixels they
    // read anyway, the same bits as the split's frame of them without a second frame read.
    const Kernels& k = Kernels::shared();
    const Image gamma = k.color("toGamma").apply(rect, {image});
    return k.color("skinBands")
        .apply(rect, {image.cropped(rect), split.fine, up(split.final1, split.L1, rect),
                      up(split.final2, split.L2, rect), up(split.stats1, split.L1, rect),
                      up(split.regional, split.L2, rect), control, split.noise, split.strand, soft, gamma, p});
}

Image multiBand(const Image& image, const Image& mask, const Image& ctrl, double fw, const Rect& rect, float4 p) {
    return recombinedBands(image, skinBandSplit(image, mask, fw, rect), ctrl, rect, p);
}

namespace {

std::string rectText(const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

// The split with its images kept under the key, made together (they share the gamma image and the
// level bases), those at full size only over `shown`, where the bands are recombined; as it is
// without a key.
SkinBandSplit keptSplit(SkinBandSplit split, ImageStore* store, const std::optional<std::string>& key,
                        const Rect& shown) {
    if (!store || !key) return split;
    for (Image SkinBandSplit::*const full : {&SkinBandSplit::fine, &SkinBandSplit::noise, &SkinBandSplit::strand})
        split.*full = (split.*full).cropped(shown);
    Image SkinBandSplit::*const parts[] = {&SkinBandSplit::fine,   &SkinBandSplit::final1,   &SkinBandSplit::stats1,
                                           &SkinBandSplit::final2, &SkinBandSplit::regional, &SkinBandSplit::noise,
                                           &SkinBandSplit::strand};
    std::vector<std::pair<std::string, Image>> named;
    for (std::size_t i = 0; i < std::size(parts); ++i)
        named.emplace_back(*key + "|" + std::to_string(i), split.*parts[i]);
    const std::vector<Image> kept = keptProducts(store, named);
    for (std::size_t i = 0; i < std::size(parts); ++i) split.*parts[i] = kept[i];
    return split;
}

}  // namespace

Image retouchSkin(const Image& image, const PhotoAnalysis& analysis, const SkinRetouch& r) {
    const Rect E = image.extent();
    const double W = E.width, H = E.height;
    const Image zones = r.zones ? *r.zones : black(E);
    Image ctrl = colorKernel("packCtrl").apply(E, {r.skin, r.skinW, zones, float(r.amount)});
    // Clear of skin the controls ask for nothing: only there are they worked out, for the wide
    // blur that reads them over each level's whole rectangle. Clear, not black: the bands read
    // the controls' red and green alone, and the blur then reduces only what reaches the skin.
    if (r.lit) ctrl = within(Image::constant({0, 0, 0, 0}).cropped(E), ctrl, *r.lit);
    const float4 p = bandParameters(r.texture);

    std::vector<PhotoAnalysis::SkinScale> scales = analysis.skinScales;
    if (scales.empty()) scales.push_back({r.fallbackFaceW / std::max(1.0, W), nullptr, {0, 0, 1, 1}});
    const auto toPixels = [&](const RectD& n) { return Rect{W * n.x, H * n.y, W * n.width, H * n.height}; };
    const Rect skinRect = toPixels(analysis.skinRect);

    Image result = image;
    for (const auto& scale : scales) {
        const double fw = std::max(8.0, W * scale.faceWidth);
        // Without skin in the level there is nothing to grow.
        const Rect skinned = toPixels(scale.rect).intersected(skinRect);
        if (skinned.isEmpty()) continue;
        const Rect rect = skinned.outset(fw / 4).integral().intersected(E);
        if (!(rect.width > 4 && rect.height > 4)) continue;
        // Over the input, not the running result: each level mixes in by its own weight. The bands
        // change a pixel only where the skin is lit: they are recombined, and their split computed,
        // only there (the rectangle, whose edges the blurs clamp to, stays as it is). The split is
        // kept for the next slider step.
        const Rect shown = r.lit ? rect.intersected(r.lit->integral()) : rect;
        if (shown.isEmpty()) continue;
        std::optional<std::string> key;
        if (r.key)
            key = *r.key + "|bands|" + std::to_string(&scale - scales.data()) + "|" + rectText(rect) + "|" +
                  rectText(shown) + "|" + std::to_string(fw);
        const SkinBandSplit split =
            keptSplit(skinBandSplit(image, r.skinBase, fw, rect, r.lit ? std::optional(shown) : std::nullopt), r.store,
                      key, shown);
        const Image band = within(
            image, recombinedBands(image, split, ctrl, rect, p, r.lit).cropped(rect).compositedOver(image), shown);
        if (auto weight = PhotoAnalysis::mask(scale.weight, E))
            result = colorKernel("blendByMask").apply(E, {result, band, *weight});
        else result = band;
        if (r.heldBetweenLevels && &scale != &scales.back()) result = r.heldBetweenLevels(result);
    }
    return result;
}

namespace {

// The smoothing's two blurs before they are scaled up: the photo's fine one and the wide one of
// the photo weighted by the mask.
struct SmoothingBlurs {
    ReducedBlur fine, big;
    double bigSigma;
};

SmoothingBlurs smoothingBlurs(const Image& image, const Image& skin, double faceWidth) {
    const Rect E = image.extent();
    const double bigSigma = 0.016 * faceWidth;
    return {reducedBlur(image, std::max(0.7, 0.0025 * faceWidth)),
            reducedBlur(colorKernel("premultiplyByMask").apply(E, {image, skin}), bigSigma), bigSigma};
}

Image smoothed(const Image& image, const SmoothingBlurs& blurs, const Image& skin, double amount, double texture,
               double edgeGuard) {
    const Rect E = image.extent();
    return colorKernel("smoothSkin")
        .apply(E, {image, scaledUp(blurs.fine, E), scaledUp(blurs.big, E), skin, float(amount), float(texture),
                   float(edgeGuard)});
}

// Whether the mask's pixels over `rect` are in memory: in the working format, or as grey values
// under the graph around them (skinHeldForTiles).
bool heldOver(const Image& mask, const Rect& rect) {
    if (!mask.node()) return false;
    if (mask.node()->view(rect)) return true;
    const auto* inset = dynamic_cast<const InsetNode*>(mask.node());
    return inset && inset->rect().contains(rect) && dynamic_cast<const GreySourceNode*>(inset->inputs()[1].node());
}

}  // namespace

Image smoothSkin(const Image& image, const Image& skin, double faceWidth, double amount, double texture,
                 double edgeGuard) {
    return smoothed(image, smoothingBlurs(image, skin, faceWidth), skin, amount, texture, edgeGuard);
}

Image skinHeldForTiles(const Image& skin, const Rect& bounds, const Rect& extent, double faceWidth) {
    const Rect B = bounds.integral().intersected(extent.integral());
    if (B.isEmpty() || !skin.node()) return skin;
    // Over what the wide blur of the weighted photo reads round the bounds too: the weighting then
    // reads the grey values span by span, where across the rectangle's edge it read a frame of the
    // mask in the working format first, its graph rendered again round it (a portrait's zone
    // smoothing, a millisecond of 7.5 on 4 cores).
    const SmoothingBlurs blurs = smoothingBlurs(Image::constant({0, 0, 0, 1}).cropped(extent), skin, faceWidth);
    Rect held = B;
    if (const auto reads = readsOf(*blurs.big.blurred.node(), scaledUpReads(blurs.big, B), *skin.node()))
        held = held.united(*reads).integral().intersected(extent.integral());
    // A group's bounds span most of the frame: held as grey values, the mask takes a quarter of
    // the working format's memory.
    return Image(std::make_shared<InsetNode>(skin, heldMaskPixels(skin.cropped(held), held), held));
}

Image smoothSkinInTiles(const Image& image, const Image& skin, const Rect& bounds, double faceWidth, double amount,
                        double texture, double edgeGuard) {
    const Rect E = image.extent();
    const Rect B = bounds.integral().intersected(E.integral());
    if (B.isEmpty() || E.isInfinite() || !worthTiling(B))
        return within(image, smoothSkin(image, skin, faceWidth, amount, texture, edgeGuard), bounds);
    // Where the mask is dark the smoothing mixes in none of its blurs: the mask, rendered once,
    // says which tiles to work out, and every tile reads it from there. A mask already held over
    // the bounds is read in place.
    const Image held = heldOver(skin, B) ? skin : skinHeldForTiles(skin, bounds, E, faceWidth);
    const std::vector<Rect> runs = litRuns(held, B);
    SmoothingBlurs blurs = smoothingBlurs(image, held, faceWidth);
    // The wide blur reads the weighted photo far round each run: over many runs it is worked out
    // once over the bounds instead.
    if (cheaperHeld(blurs.big, blurs.bigSigma, runs, B)) blurs.big = heldOver(blurs.big, B);
    return withRuns(image, smoothed(image, blurs, held, amount, texture, edgeGuard), runs, B);
}

bool smoothSkinInTilesInPlace(PixelBuffer& pixels, const Image& under, const Image& skin, const Rect& bounds,
                              double faceWidth, double amount, double texture, double edgeGuard) {
    const Rect E = under.extent();
    const Rect B = bounds.integral().intersected(E.integral());
    if (B.isEmpty() || E.isInfinite() || !worthTiling(B) || !pixels.rect().contains(B)) return false;
    const auto shown = std::make_shared<PixelViewNode>(pixels.view());
    const Image image(std::make_shared<InsetNode>(under, Image(shown), pixels.rect()));
    // As smoothSkinInTiles works it out: every blur held here reads the pixels before any is written.
    const Image held = heldOver(skin, B) ? skin : skinHeldForTiles(skin, bounds, E, faceWidth);
    const std::vector<Rect> runs = litRuns(held, B);
    SmoothingBlurs blurs = smoothingBlurs(image, held, faceWidth);
    if (cheaperHeld(blurs.big, blurs.bigSigma, runs, B)) blurs.big = heldOver(blurs.big, B);
    return renderRunsInPlace(pixels, *shown, smoothed(image, blurs, held, amount, texture, edgeGuard), runs);
}

}  // namespace velmora::beauty
