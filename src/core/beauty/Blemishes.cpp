#include "beauty/Blemishes.h"

#include "beauty/BeautyOperations.h"
#include "beauty/LitTiles.h"
#include "image/Filters.h"
#include "image/GeometryNodes.h"
#include "image/GreySourceNode.h"
#include "image/ImageStore.h"
#include "image/Kernels.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "render/stages/StageHost.h"
#include "render/stages/StageTools.h"

#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora::beauty {

namespace {

constexpr double kDetectionFaceWidth = 380;  // detection runs where faces are at most this wide
// A mask's graph holds a dozen working copies as large as what it renders at once: a wide mask
// (a group's faces) is rendered in bands of at most this many pixels. Smaller bands would work
// out more of the blurs' margins again for little less memory.
constexpr double kMaskBandPixels = 1'000'000;
// Mole spots at most this faint leave the mask black: its contrast step keeps only spots above
// 0.8 / 3.3 after the line rejection, which only lowers them, and a blur, which cannot double them.
constexpr float kFaintSpots = 0.1f;
// The texture a spot's fill carries is blurred on a copy reduced until its radius is at most this.
constexpr double kTextureRadius = 6;
// Far above any colour a photo holds, yet far below what its squares and sums would overflow.
constexpr float kOrdinaryValues = 1e6f;

Image blur(const Image& image, double sigma) {
    return image.applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
}

Image scaledBy(const Image& image, double s) { return image.transformed(Affine::scale(s, s)); }

// A working image read by several steps, rendered once over the working rectangle in full float
// precision, so every reader gets the very pixels the lazy graph would give it.
Image held(const Image& image, const Rect& rect) { return Image::fromPixels(render(image, rect)).clampedToExtent(); }

// The detail above `lo` and its unblurred tensor, computed once for every consumer.
struct Detail {
    Image det;
    Image tensor;
};

Image unblurredTensor(const Image& detail, const Rect& extent) {
    return Kernels::shared().sampled("bumpTensor", extent, 2, {detail}).clampedToExtent();
}

Detail detailOf(const Image& det, const Rect& extent) { return {det, unblurredTensor(det, extent)}; }

// lumaDetail from the gamma values of the blur (and of the image, with `ofGamma`) that the spots
// read anyway: over the extent they hold the very values lumaDetail works out again, so the detail
// has its bits.
Image detailFromGamma(const Image& image, const Image& loGamma, const Rect& extent, bool ofGamma) {
    return Kernels::shared()
        .color(ofGamma ? "bumpDetailOfGamma" : "bumpDetailAboveGamma")
        .apply(extent, {image.cropped(extent), loGamma.cropped(extent)})
        .clampedToExtent();
}

// The gamma values of `image` over `rect`, clamped beyond it: worked out once a pixel for kernels
// that read them at many taps.
Image gammaPlane(const Image& image, const Rect& rect) {
    return Kernels::shared().color("toGamma").apply(rect, {image.cropped(rect)}).clampedToExtent();
}

// loGamma: the gamma values of the blur the detail is above, over the extent and a pixel around it.
// `tensorBlur`: the tensor blurred with sigma r, when the caller has it.
Image bumpsOf(const Detail& d, const Image& loGamma, const Rect& extent, const Image& region, double r,
              const std::optional<Image>& tensorBlur = std::nullopt) {
    const int n = std::max(int(std::round(0.9 * r)), 1);
    // Per channel maximum of the detail, and minimum of the region, over a (2n + 1)² window.
    const Image ext = squareExtremum(d.det, n, true).cropped(extent);
    // The typical detail around a spot: a wide blur, as smooth worked out on a reduced copy.
    const Image typ = lowResBlur(d.det, 4 * r, extent).clampedToExtent();
    const Image reg = squareExtremum(region, n, false).cropped(extent);
    const Image nearby = blur(d.det, 0.5 * r);
    return Kernels::shared()
        .sampled("bumpSpots", extent, 2,
                 {ext, typ, loGamma, tensorBlur ? *tensorBlur : blur(d.tensor, r), reg, nearby, float(r)})
        .cropped(extent);
}

// A decimal that tells different values apart.
std::string number(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// A working mask rendered where it can be lit, and the tiles it lights once scaled up.
struct HeldLit {
    Image pixels;
    HeldMask mask;
    std::optional<Rect> lit;
};

std::string rectText(const Rect& r) {
    return number(r.x) + "," + number(r.y) + "," + number(r.width) + "," + number(r.height);
}

double thresholdFactor(double amount) {
    if (amount < 0.5) return 1;
    return 1 - 0.4 * std::round(5 * std::min(2 * (amount - 0.5), 1.0)) / 5;
}

// How much of the fix a pass blends in.
double blendAmount(double amount) { return std::min(1.1 * amount, 1.0); }

// `image` over `rect` (whole pixels) rendered a tile at a time and rounded to half floats, the very
// pixels a flat copy holds, kept as grey values while every pixel is (v, v, v, 1) as a mask's is: a
// quarter of the working format, with no copy of the rectangle besides. None when one is not.
std::shared_ptr<GreySourceNode> flatGrey(const Image& image, const Rect& rect) {
    auto grey = std::make_shared<GreySourceNode>(rect);
    const double side = std::floor(std::sqrt(kMaskBandPixels));
    PixelBuffer tile(Rect{rect.x, rect.y, std::min(side, rect.width), std::min(side, rect.height)});
    RenderResources resources;  // each tile reuses the last one's blocks
    for (double y = rect.y; y < rect.maxY(); y += side)
        for (double x = rect.x; x < rect.maxX(); x += side) {
            const PixelSpan into{tile.span().data,
                                 Rect{x, y, std::min(side, rect.maxX() - x), std::min(side, rect.maxY() - y)},
                                 tile.span().stride};
            renderInto(image, into, resources);
            roundToHalfPrecision(into);
            if (!grey->store(into.view())) return nullptr;
        }
    return grey;
}

// litBounds of `image` over `rect` (whole pixels), rendered a band of rows at a time: a full-size
// mask's bounds without a full-float copy of it.
std::optional<Rect> litBoundsInBands(const Image& image, const Rect& rect) {
    if (rect.isEmpty()) return std::nullopt;
    const double rows = std::min(rect.height, std::max(16.0, std::floor(kMaskBandPixels / rect.width)));
    PixelBuffer band(Rect{rect.x, rect.y, rect.width, rows});
    RenderResources resources;  // each band reuses the last one's blocks
    std::optional<Rect> lit;
    for (double top = rect.y; top < rect.maxY(); top += rows) {
        const PixelSpan into{band.span().data, Rect{rect.x, top, rect.width, std::min(rows, rect.maxY() - top)},
                             band.span().stride};
        renderInto(image, into, resources);
        if (const auto more = litBounds(into.view())) lit = lit ? lit->united(*more) : *more;
    }
    return lit;
}

// The pass's working scale and the sizes its search works with, in pixels at that scale.
struct PassSizes {
    double s, sigma, rho, dilation, fineDilation, spread, fineSpread, reach, fineReach;
    bool raisedSpots;
};

PassSizes passSizes(const BlemishPass& pass) {
    PassSizes z{};
    z.s = std::min(kDetectionFaceWidth / pass.faceWidth, 1.0);
    const double w = pass.faceWidth * z.s * pass.scale;
    z.sigma = std::max(w / 58, 1.5);
    z.rho = std::max(w / 45 / 2.5, 1.2);
    const double sigma = z.sigma;
    z.dilation = pass.moles ? std::max(0.45 * sigma, 1.0) : std::max(0.15 * sigma, 1.0);
    // Spots lie in the skin. The mask spreads past it by the spots' blur, the dilation, its own
    // blur and a bilinear pixel each way when scaled: nowhere further can the result differ.
    const double keptSigma = std::max(0.3 * sigma, 0.8);
    z.fineDilation = std::max(0.3 * sigma, 1.0);
    z.spread = std::ceil(3 * keptSigma) + std::round(z.dilation) + 3 + 4;
    z.fineSpread = std::round(z.fineDilation) + 3 + 4;  // the finer raised spots'
    // The detail and its tensor are cut at the working rectangle, so a mask value must read them
    // only inside it: through the dilation and the mask's blur to the raised-spot blur (4 sigma,
    // 3 sigma wide) or to the line blur under the spots'. The fill's blur reads the working copy
    // 4.5 sigma around the mask.
    z.raisedSpots = !pass.moles && pass.scale <= 1;
    const double toDetail =
        z.raisedSpots ? std::ceil(12 * sigma) + 2 : std::ceil(3 * keptSigma) + std::ceil(3 * sigma) + 2;
    z.reach = z.spread + std::max(std::round(z.dilation) + 3 + toDetail, std::ceil(4.5 * sigma) + 2) + 4;
    z.fineReach = z.fineSpread + std::round(z.fineDilation) + 3 + std::ceil(12 * sigma) + 2 + 4;
    return z;
}

// What a large unkeyed pass's kept products are named by, when it has a name.
std::optional<std::string> keptNameOf(const BlemishPass& pass) {
    if (!pass.keptUnder) return std::nullopt;
    return *pass.keptUnder + "|" + number(thresholdFactor(pass.amount)) + "|" + number(pass.scale) + "|" +
           number(pass.faceWidth) + (pass.moles ? "|moles|" : "|") +
           (pass.within ? rectText(*pass.within) : std::string("-"));
}

// Kept beside a pass's masks, an empty image: its search ended early, finding nothing.
constexpr const char* kFoundNothing = "|found nothing";

bool hasFinerSpots(const BlemishPass& pass, double s) {
    return std::min(2 * s, 1.0) > 1.2 * s && pass.scale <= 1 && !pass.moles;
}

}  // namespace

bool blemishSearchKept(const StageHost& renderer, const Rect& extent, const BlemishPass& pass) {
    if (!(double(extent.width) * extent.height > kLargePhotoPixels) || !(pass.faceWidth > 0)) return false;
    const std::optional<std::string> name = keptNameOf(pass);
    if (!name) return false;
    ImageStore& products = renderer.stages();
    if (pass.moles && pass.endEarly && products.get(*name + kFoundNothing)) return true;
    return products.get(*name + "|mask") && (!hasFinerSpots(pass, passSizes(pass).s) || products.get(*name + "|fine"));
}

PixelBuffer renderedInBands(const Image& image, const Rect& rect) {
    PixelBuffer pixels(rect.integral());
    const Rect whole = pixels.rect();
    if (whole.isEmpty()) return pixels;
    const double rows = std::max(16.0, std::floor(kMaskBandPixels / whole.width));
    RenderResources resources;  // each band reuses the last one's blocks
    for (double top = whole.y; top < whole.maxY(); top += rows)
        renderInto(image, pixels.span().sub(Rect{whole.x, top, whole.width, std::min(rows, whole.maxY() - top)}),
                   resources);
    return pixels;
}

PartReach blemishPartReach(const BlemishPass& pass) {
    if (!(pass.faceWidth > 0)) return {};
    const PassSizes z = passSizes(pass);
    // The changes reach as far as `changed`, whole pixels round it; the fill's blur (1.5 sigma,
    // read 3 sigma wide) reads the dilated mask a bilinear pixel further round them, and another
    // part's mask spreads towards them as far as the changes do.
    const double changes = z.spread / z.s + 4;
    return {changes, 2 * changes + (std::ceil(4.5 * z.sigma) + 2) / z.s + 4};
}

std::vector<double> blemishPassPrint(const BlemishPass& pass) {
    return {thresholdFactor(pass.amount), blendAmount(pass.amount), pass.scale, pass.moles ? 1.0 : 0.0};
}

std::vector<double> blemishSearchPrint(const BlemishPass& pass) {
    return {thresholdFactor(pass.amount), pass.scale, pass.moles ? 1.0 : 0.0};
}

std::optional<Rect> litWhenScaledUp(const PixelView& held, double scale, const Rect& extent) {
    return litWhenScaledUp(HeldMask{held, scale}, extent);
}

std::optional<Rect> litWhenScaledUp(const HeldMask& held, const Rect& extent) {
    const std::optional<Rect> lit = litBounds(held);
    if (!lit) return std::nullopt;
    const double scale = held.scale;
    const Rect h = held.rect();
    const Rect all = scaledRect(extent, scale).integral().outset(2);
    const Rect grown = Rect::fromEdges(
        lit->minX() > h.minX() ? lit->minX() : all.minX(), lit->minY() > h.minY() ? lit->minY() : all.minY(),
        lit->maxX() < h.maxX() ? lit->maxX() : all.maxX(), lit->maxY() < h.maxY() ? lit->maxY() : all.maxY());
    return Rect{grown.x / scale, grown.y / scale, grown.width / scale, grown.height / scale}
        .outset(1 / scale + 2)
        .integral();
}

Image lumaDetail(const Image& image, const Image& lo, const Rect& extent) {
    return Kernels::shared()
        .color("bumpDetail")
        .apply(extent, {image.cropped(extent), lo.cropped(extent)})
        .clampedToExtent();
}

Image detailTensor(const Image& detail, double r, const Rect& extent) {
    return blur(unblurredTensor(detail, extent), r);
}

Image lineTensor(const Image& image, const Image& lo, double r, const Rect& extent) {
    return detailTensor(lumaDetail(image, lo, extent), r, extent);
}

Image bumps(const Image& image, const Image& lo, const Image& region, double r, const Rect& extent) {
    const Image loGamma = gammaPlane(lo, extent.outset(3).integral());
    return bumpsOf(detailOf(detailFromGamma(image, loGamma, extent, false), extent), loGamma, extent, region, r);
}

namespace {

// The pass, its skin made by `skinOf` on the calling thread when first needed; `skinAtHand` when
// that costs nothing, so the finer spots can start at once.
Image removeBlemishesWith(const StageHost& renderer, const Image& image, const std::function<Image()>& skinOf,
                          bool skinAtHand, const BlemishPass& pass, const std::optional<std::string>& key,
                          const std::optional<std::string>& inputKey) {
    if (renderMemHook) renderMemHook("blemishes");
    std::optional<Image> skinImage;
    const auto skin = [&]() -> const Image& {
        if (!skinImage) skinImage = skinOf();
        return *skinImage;
    };
    if (skinAtHand) (void)skin();
    const Rect extent = image.extent();
    if (!(pass.faceWidth > 0) || extent.isEmpty() || extent.isInfinite()) return image;
    const Kernels& k = Kernels::shared();

    const PassSizes z = passSizes(pass);
    const double s = z.s, sigma = z.sigma, rho = z.rho, dilation = z.dilation, fineDilation = z.fineDilation;
    const double spread = z.spread, fineSpread = z.fineSpread, reach = z.reach, fineReach = z.fineReach;
    const bool raisedSpots = z.raisedSpots;
    const double envelopeMargin = 7 * rho + 2, spotMargin = 3 * sigma + 2;
    const double t = thresholdFactor(pass.amount);
    const double darkMax = pass.scale > 1 ? 0.6 : 0.32;
    if (pass.within && pass.within->isEmpty()) return image;
    const Rect whole = extent.integral();
    const auto workingRect = [&](double scale, double margin) {
        const Rect all = scaledRect(extent, scale).integral();
        if (!pass.within) return all;
        return scaledRect(*pass.within, scale).outset(margin).integral().intersected(all);
    };
    const Rect R = workingRect(s, reach);
    // Where the result can differ from the input: the mask's reach at full size.
    const Rect changed = pass.within ? pass.within->outset(std::max(spread / s, fineSpread / std::min(2 * s, 1.0)) + 2)
                                           .integral()
                                           .intersected(whole)
                                     : whole;
    // Of the working rectangle, where the spots can be (the skin) and where the mask can be lit
    // and the fill is read: the rest of it is only ever read around them.
    const Rect skinR = workingRect(s, 2).intersected(R);
    const Rect maskR = scaledRect(changed, s).outset(2).integral().intersected(R);
    const bool large = !key && double(extent.width) * extent.height > kLargePhotoPixels;
    const auto flatPixels = [&](const Image& img, const Rect& r) {
        return renderer.materializeHeldInBands(img.cropped(r), kMaskBandPixels);
    };
    const auto flat = [&](const Image& img, const Rect& r) { return flatPixels(img, r).clampedToExtent(); };
    // A working image read by several later renders, rendered once: a large one as a flat copy
    // (rounded to half floats, held in full float), a smaller one in full float.
    const auto renderedOnce = [&](const Image& img, const Rect& r) { return large ? flat(img, r) : held(img, r); };

    // The working masks M scales up, held where they can be lit: they say which tiles to blend.
    const auto litAtFullSize = [&](const Image& mask, const Rect& heldR, double scale) {
        const bool inPlace = mask.node() && mask.node()->view(heldR);
        HeldLit held{inPlace ? mask : Image::fromPixels(render(mask, heldR)), {}, std::nullopt};
        held.mask = {*held.pixels.node()->view(heldR), scale};
        held.lit = litWhenScaledUp(held.mask, extent);
        return held;
    };
    // Finer raised spots at twice the working resolution, with the same pixel radius. They read
    // the input and the skin alone: unkeyed, on a pool of cores, they are found beside everything
    // else the pass works out before its masks (the working copies, the envelope, the spots), whose
    // small renders leave most cores idle; on one core, where they are needed.
    const double s2 = std::min(2 * s, 1.0);
    const bool finerSpots = hasFinerSpots(pass, s);
    Image b, bPixels;
    std::optional<HeldLit> fineLit;
    const Rect R2 = workingRect(s2, fineReach);
    const Rect bR = scaledRect(changed, s2).outset(2).integral().intersected(R2);
    const auto fineMask = [&] {
        const Image img2 = scaledBy(image, s2).clampedToExtent();
        const Image lo2 = blur(img2, sigma);
        // Black off the skin, as the working size's raised spots: only the skin's part is computed.
        const Rect skinR2 = workingRect(s2, 2).intersected(R2);
        b = Image(std::make_shared<InsetNode>(
                      black(R2), bumps(img2, lo2, scaledBy(skin(), s2).clampedToExtent(), sigma, R2), skinR2))
                .clampedToExtent();
        b = blur(b.applyingFilter("CIMorphologyMaximum", {{"inputRadius", fineDilation}}), 0.9);
        b = k.color("levelsMask").apply(R2, {b.cropped(R2), 0.0f, 0.35f});
        if (!key) {
            // Nearly the photo's size: held as grey values, it is the only copy the blend reads.
            if (large) {
                if (auto grey = flatGrey(b, bR)) {
                    const HeldMask mask{{}, s2, grey.get()};
                    fineLit = HeldLit{Image(grey), mask, litWhenScaledUp(mask, extent)};
                    bPixels = fineLit->pixels;
                    b = bPixels.clampedToExtent();
                    return;
                }
                bPixels = flatPixels(b, bR);
                b = bPixels.clampedToExtent();
                fineLit = litAtFullSize(b, bR, s2);
                return;
            }
            b = renderedOnce(b, bR);
            fineLit = litAtFullSize(b, bR, s2);
        }
    };
    // The working masks M scales up, held where they can be lit, in the order they were found, and
    // where the full-size mask is lit: everywhere else the blend gives the input's own pixels.
    struct LitMasks {
        std::vector<HeldMask> masks;
        std::vector<Image> images;  // what the masks' pixels sit in
        std::optional<Rect> lit;
    };
    const auto litMasks = [](const std::optional<HeldLit>& working, const std::optional<HeldLit>& fine) {
        LitMasks found;
        for (const std::optional<HeldLit>* held : {&working, &fine})
            if (*held) {
                found.images.push_back((*held)->pixels);
                found.masks.push_back((*held)->mask);
                const std::optional<Rect>& more = (*held)->lit;
                found.lit = !found.lit ? more : !more ? found.lit : std::optional(found.lit->united(*more));
            }
        return found;
    };
    // 14. Blend.
    // Over a large lit rectangle an unkeyed pass blends now, only on the tiles its masks light:
    // spots are small, and most of the rectangle round them keeps the input.
    const auto blended = [&](const Image& fill, const Image& M, const Rect& lit, const std::vector<HeldMask>& masks) {
        const std::optional<std::vector<Rect>> runs =
            !key && pass.inTiles && worthTiling(lit) ? std::optional(litRuns(masks, lit)) : std::nullopt;
        const auto onlyLit = [&](const Image& result) {
            if (runs) return withRuns(image, result, *runs, lit);
            return lit.contains(extent) ? result : Image(std::make_shared<InsetNode>(image, result, lit));
        };
        const Image allWhite = white(extent);
        if (debugBlemishSpots)
            return onlyLit(
                k.color("blendWithMasks")
                    .apply(extent, {image, Image::constant({1, 0.25f, 0.65f, 1}).cropped(extent), M, allWhite, 0.85f}));
        const double rf = sigma / s, textureSigma = 0.6 * rf;
        const Image c = image.clampedToExtent();
        // Each run would reduce and blur the photo round itself again, the blur's reach on every
        // side of a run a tile row high: where that is more than the lit rectangle's, the reduced
        // blur is worked out once over what the runs read of it, shifted as the texture is.
        ReducedBlur texture = reducedBlur(c, textureSigma, kTextureRadius);
        if (runs && cheaperHeld(texture, textureSigma, *runs, lit))
            texture = heldOver(texture, lit.translated(-2.2 * rf, -1.3 * rf).outset(2).integral());
        const Image fix =
            k.color("addDetail")
                .apply(extent, {scaledBy(fill, 1 / s).cropped(extent), c.translated(2.2 * rf, 1.3 * rf).cropped(extent),
                                scaledUp(texture, extent).translated(2.2 * rf, 1.3 * rf).cropped(extent), 1.0f});
        return onlyLit(
            k.color("blendWithMasks").apply(extent, {image, fix, M, allWhite, float(blendAmount(pass.amount))}));
    };
    // A large unkeyed pass with a name keeps its working masks and fill under it: a later pass of
    // the same name and threshold reads them and searches nothing again.
    const std::optional<std::string> keptName = large ? keptNameOf(pass) : std::nullopt;
    ImageStore* products = keptName ? &renderer.stages() : nullptr;
    // A mole pass that found it could find nothing ends as it did, before it looks again.
    if (products && pass.moles && pass.endEarly && products->get(*keptName + kFoundNothing)) return image;
    if (products) {
        const std::optional<Image> keptMask = products->get(*keptName + "|mask");
        const std::optional<Image> keptFine = finerSpots ? products->get(*keptName + "|fine") : std::nullopt;
        if (keptMask && (!finerSpots || keptFine)) {
            // Each mask as grey values, or flat where it is not grey.
            const auto keptLit = [&](const Image& kept, const Rect& heldR, double scale) {
                if (const auto* grey = dynamic_cast<const GreySourceNode*>(kept.node())) {
                    const HeldMask mask{{}, scale, grey};
                    return HeldLit{kept, mask, litWhenScaledUp(mask, extent)};
                }
                return litAtFullSize(kept.clampedToExtent(), heldR, scale);
            };
            std::optional<HeldLit> keptFineLit;
            Image M = scaledBy(keptMask->clampedToExtent(), 1 / s).cropped(extent);
            if (keptFine) {
                keptFineLit = keptLit(*keptFine, bR, s2);
                M = maximum(M, scaledBy(keptFine->clampedToExtent(), 1 / s2).cropped(extent), extent);
            }
            LitMasks found = litMasks(keptLit(*keptMask, maskR, s), keptFineLit);
            if (found.lit) found.lit = found.lit->intersected(changed);
            if (!found.lit || found.lit->isEmpty()) return image;
            const Rect fillR = scaledRect(*found.lit, s).outset(2).integral().intersected(maskR);
            const Rect fillOver = fillR.isEmpty() ? maskR : fillR;
            if (const auto fill = products->get(*keptName + "|fill|" + rectText(fillOver)))
                return blended(fill->clampedToExtent(), M, *found.lit, found.masks);
        }
    }
    // In the arena the pass runs in, as all of its bands: the background work's own, say. Declared
    // after all it reads, so that it is waited for before they go, however the pass ends.
    tbb::task_group fineApart;
    const bool fineBeside = finerSpots && !key && tbb::this_task_arena::max_concurrency() > 1;
    // They read the skin: with the skin still to come, they start once it is made.
    if (fineBeside && skinAtHand) fineApart.run(fineMask);

    // 1–2. Working copies and the healthy-skin envelope. On a large photo the working copy is
    // read by several renders: scaled down once, in full float, over all that they read of it
    // (the envelope's two passes above and below the mask, the spots' taps around the blurred
    // copy's reach); each would otherwise copy the photo around it and scale it down again.
    const Rect smallReads = R.outset(std::max(2 * envelopeMargin, spotMargin + std::ceil(3 * sigma)) + 4)
                                .integral()
                                .intersected(scaledRect(extent, s).integral());
    // In bands: the photo round each band is made, and scaled down, a band at a time.
    Image smallPixels = large ? Image::fromPixels(renderedInBands(scaledBy(image, s), smallReads)) : Image();
    Image small = large ? smallPixels.clampedToExtent() : scaledBy(image, s).clampedToExtent();
    Image lo = blur(small, sigma);
    // The skin at the working size, first asked for by the spots: the copies above and the
    // envelope below read the input alone.
    std::optional<Image> skinSmall;
    const auto skinS = [&] {
        if (!skinSmall) skinSmall = scaledBy(skin(), s).clampedToExtent();
        return *skinSmall;
    };
    // The working copy's gamma values over all that is read of it, for the envelope and the spots.
    Image gammaSmall = gammaPlane(small, smallReads);
    // The spots read gamma values only: the photo's and the envelope's at each pixel, the blur's
    // around it.
    const Rect spotReads = R.outset(spotMargin + 2).integral();
    Image gammaLo = gammaPlane(lo, spotReads);
    // A mole spot is a term of the envelope, at most 1, times terms of the working copies alone:
    // with that term at 1 (an envelope far above the skin) they bound it. Where the bound is faint
    // everywhere the mask is black and the pass changes nothing: it ends before the envelope. Only
    // over a working copy of ordinary numbers, whose line tensor is one too. The test's kernel works
    // out the roundness only where the slope's terms alone pass the faint level.
    const auto findsNoMoles = [&] {
        const std::optional<PixelView> copy = smallPixels.node()->view(smallReads);
        if (!copy || !valuesWithin(*copy, 4, kOrdinaryValues)) return false;
        const Image farAbove = Image::constant({kOrdinaryValues, kOrdinaryValues, kOrdinaryValues, 1});
        const Image bound = k.sampled("moleSpotsBelow", R, spotMargin,
                                      {gammaSmall, gammaLo, farAbove, skinS(), float(sigma), kFaintSpots});
        return valuesWithin(render(bound, skinR).view(), 1, kFaintSpots);
    };
    if (pass.moles && large && pass.endEarly && findsNoMoles()) {
        if (products) products->putProduct(*keptName + kFoundNothing, Image());
        return image;
    }
    // The rows' pass is read only above and below, by the columns' pass. Each pass reads its
    // input's gamma values beside it, worked out once a pixel instead of once a tap.
    const Rect rowsR =
        Rect{maskR.x, maskR.y - envelopeMargin, maskR.width, maskR.height + 2 * envelopeMargin}.integral();
    Image envRows = k.sampled("blemishEnvelope", rowsR, envelopeMargin, {small, gammaSmall, float2{float(rho), 0}})
                        .clampedToExtent();
    // The healthy skin depends on the pass's input alone: a keyed pass keeps it for the next
    // step of its slider.
    ImageStore* store = key ? &renderer.stages() : nullptr;
    const auto envName = [&](const std::string& under) {
        return under + "|env|" + number(s) + "|" + number(rho) + "|" + rectText(maskR);
    };
    const auto envKey = key ? std::optional(envName(*key)) : std::nullopt;
    // A search for a new threshold over an input an earlier search read takes that search's
    // envelope: the threshold is no part of it.
    const auto sharedEnvKey = key && inputKey ? std::optional(envName(*inputKey)) : std::nullopt;
    if (sharedEnvKey && !store->get(*envKey))
        if (const auto shared = store->get(*sharedEnvKey)) store->putProduct(*envKey, *shared);
    const auto envelope = [&] {
        return k.sampled("blemishEnvelope", maskR, envelopeMargin,
                         {envRows, gammaPlane(envRows, rowsR), float2{0, float(rho)}});
    };
    std::optional<Image> keptEnv;
    if (key) {
        bool made = false;
        keptEnv = keptProduct(store, envKey, [&] {
            made = true;
            return envelope();
        });
        if (made && sharedEnvKey) store->putProduct(*sharedEnvKey, *keptEnv);
    }
    Image env = keptEnv ? keptEnv->clampedToExtent() : held(envelope(), maskR);
    if (fineBeside && !skinAtHand) {
        (void)skin();
        fineApart.run(fineMask);
    }
    // Spots and raised spots are black off the skin: only the skin's part is computed.
    const auto onSkin = [&](const Image& spots) { return Image(std::make_shared<InsetNode>(black(R), spots, skinR)); };
    // 3. Cached masks.
    std::optional<std::string> base;
    std::optional<Image> cachedSmall, cachedMask;
    if (key) {
        base = *key + "|" + number(t) + "|" + number(pass.scale) + "|" + number(pass.faceWidth) +
               (pass.moles ? "|moles" : "");
        cachedSmall = renderer.stages().get(*base + "|small");
        cachedMask = renderer.stages().get(*base + "|mask");
    }

    // 4–9. The dilated working mask D.
    Image D;
    if (cachedSmall) {
        D = cachedSmall->clampedToExtent();
    } else {
        // Both gamma planes hold all of R.
        const Detail detail = detailOf(detailFromGamma(gammaSmall, gammaLo, R, true), R);
        const Image lines = blur(detail.tensor, sigma);
        const Image gammaEnv = gammaPlane(env, maskR);
        const Image spots = onSkin(
            pass.moles ? k.sampled("moleSpots", R, spotMargin, {gammaSmall, gammaLo, gammaEnv, skinS(), float(sigma)})
                       : k.sampled("blemishSpots", R, spotMargin,
                                   {gammaSmall, gammaLo, gammaEnv, skinS(), float(sigma), float(darkMax), float(t)}));
        const Image kept = blur(k.color("rejectLines").apply(R, {spots.cropped(R), lines.cropped(R)}).clampedToExtent(),
                                std::max(0.3 * sigma, 0.8));
        const Image contrast =
            kept.applyingFilter("CIColorMatrix", {{"inputRVector", float4{3.3f, 0, 0, 0}},
                                                  {"inputGVector", float4{0, 3.3f, 0, 0}},
                                                  {"inputBVector", float4{0, 0, 3.3f, 0}},
                                                  {"inputBiasVector", float4{-0.8f, -0.8f, -0.8f, 0}}})
                .applyingFilter("CIColorClamp");
        // The raised spots read the lines' very blur: one node, so rendered once.
        const Image raised = raisedSpots ? onSkin(bumpsOf(detail, gammaLo, R, skinS(), sigma, lines)) : black(R);
        D = blur(maximum(contrast, raised, R).applyingFilter("CIMorphologyMaximum", {{"inputRadius", dilation}}), 0.9);
        if (key) {
            // A tile at a time, as grey values: rendered whole, its graph's working copies are
            // each as large as the mask.
            const auto grey = flatGrey(D, maskR);
            const Image stored = grey ? Image(grey) : renderer.materialize(D.cropped(maskR));
            renderer.stages().putProduct(*base + "|small", stored);
            D = stored.clampedToExtent();
        }
    }
    // 12–13. The full-resolution mask M, and where it is lit: everywhere else the blend gives the
    // input's own pixels, so the fill and the blend are computed only there, and a pass that found
    // nothing changes nothing.
    Image m, mPixels;
    std::optional<HeldLit> workingLit;
    // The working size's mask: D feeds the fill, the mask and every later render of this pass's
    // result (a cached one is flat).
    const auto workingMask = [&] {
        if (!key) D = renderedOnce(D, maskR);
        m = k.color("levelsMask").apply(R, {D.cropped(R), 0.0f, 0.35f}).clampedToExtent();
        if (large) {
            mPixels = flatPixels(m, maskR);
            m = mPixels.clampedToExtent();
        }
        if (!key && !cachedMask) workingLit = litAtFullSize(m, maskR, s);
    };
    const bool finer = !cachedMask && finerSpots;
    // Unkeyed, both masks are rendered now, and neither reads the other: the finer one has been
    // under way since the pass began.
    if (fineBeside) {
        workingMask();
        fineApart.wait();
    } else {
        workingMask();
        if (finer) fineMask();
    }
    if (products) {
        // As grey values where it is grey: a quarter of the flat copy's memory, the same values.
        const auto grey = flatGrey(mPixels, maskR);
        products->putProduct(*keptName + "|mask", grey ? Image(grey) : mPixels);
        if (finerSpots) products->putProduct(*keptName + "|fine", bPixels);
    }
    const LitMasks found = litMasks(workingLit, fineLit);
    std::optional<Rect> lit = found.lit;
    Image M;
    if (cachedMask) {
        M = *cachedMask;
    } else {
        M = scaledBy(m, 1 / s).cropped(extent);
        if (finer) M = maximum(M, scaledBy(b, 1 / s2).cropped(extent), extent);
        if (key) {
            M = renderer.materialize(M.cropped(changed));
            renderer.stages().putProduct(*base + "|mask", M);
        }
    }
    if (key) lit = litBoundsInBands(M, changed);
    if (lit) lit = lit->intersected(changed);
    if (!lit || lit->isEmpty()) return image;
    // 11. Fill: the average of the non-spot pixels around, never lighter than the skin right here.
    const Rect fillR = scaledRect(*lit, s).outset(2).integral().intersected(maskR);
    // Like the masks, the fill depends on the input and the threshold only: kept beside them.
    const Rect fillOver = fillR.isEmpty() ? maskR : fillR;
    const Image fill = [&] {
        const Image levels = k.color("levelsMask").apply(R, {D.cropped(R), 0.05f, 0.3f});
        const Image outside = blur(
            k.color("premultiplyByInverseMask").apply(R, {small.cropped(R), levels}).clampedToExtent(), 1.5 * sigma);
        const Image capped =
            k.color("blemishCap")
                .apply(R, {k.color("unpremultiplyOver").apply(R, {outside, env}), pass.moles ? env : lo});
        if (key)
            return keptProduct(store, *base + "|fill|" + rectText(fillOver), [&] { return capped.cropped(fillOver); })
                .clampedToExtent();
        const Image pixels = Image::fromPixels(render(capped, fillOver));
        if (products) products->putProduct(*keptName + "|fill|" + rectText(fillOver), pixels);
        return pixels.clampedToExtent();
    }();
    // Nothing past the fill reads the working copies, the envelope or the dilated mask: they go
    // now, before the blend makes its buffer, instead of lasting through it.
    for (Image* done : {&smallPixels, &small, &lo, &gammaSmall, &gammaLo, &envRows, &env, &D}) *done = Image();
    skinSmall.reset();
    keptEnv.reset();
    return blended(fill, M, *lit, found.masks);
}

}  // namespace

Image textureBlur(const Image& image, double sigma, const Rect& extent) {
    return lowResBlur(image, sigma, extent, kTextureRadius);
}

Image removeBlemishes(const StageHost& renderer, const Image& image, const Image& skin, const BlemishPass& pass,
                      const std::optional<std::string>& key, const std::optional<std::string>& inputKey) {
    return removeBlemishesWith(
        renderer, image, [&skin] { return skin; }, true, pass, key, inputKey);
}

Image removeBlemishes(const StageHost& renderer, const Image& image, const std::function<Image()>& skinOf,
                      const BlemishPass& pass, const std::optional<std::string>& key,
                      const std::optional<std::string>& inputKey) {
    return removeBlemishesWith(renderer, image, skinOf, false, pass, key, inputKey);
}

}  // namespace velmora::beauty