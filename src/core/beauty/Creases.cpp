#include "beauty/Creases.h"

#include "beauty/Blemishes.h"
#include "beauty/LitTiles.h"
#include "image/BesideWork.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"
#include "image/Node.h"
#include "image/Render.h"
#include "image/SourceNodes.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace velmora::beauty {

namespace {

constexpr double kCreaseFaceWidth = 380;  // creases are found where faces are at most this wide

Image clampedBlur(const Image& image, double sigma) {
    return image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
}

// A dodge's blurs before they are scaled up to the photo: the crease mask found at the detection
// size, and the narrow and wide blurs of the photo whose difference is the lift.
struct DodgeParts {
    ReducedBlur creases, narrow, wide;
    double narrowSigma, wideSigma;  // at full size
};

// The crease mask a dodge of `width` finds in the image, at the detection size.
ReducedBlur creasesOf(const Image& image, double faceWidth, double width) {
    const Rect E = image.extent();
    const double s = std::min(kCreaseFaceWidth / faceWidth, 1.0);
    const double t = std::max(faceWidth * s / 90, 1.2) * width;
    const Image small = image.transformed(Affine::scale(s, s)).clampedToExtent();
    const Rect Er = Rect{E.x * s, E.y * s, E.width * s, E.height * s}.integral();
    // The base the detail is taken above: a wide blur, as smooth worked out on a reduced copy.
    const Image lo = lowResBlur(small.cropped(Er), 2.5 * t, Er).clampedToExtent();
    // One luma detail for both readers: the blurred detail and the structure tensor.
    const Image detail = lumaDetail(small, lo, Er);
    const Image det = clampedBlur(detail, 0.5 * t).cropped(Er);
    const Image tensor = detailTensor(detail, t, Er);
    const Image creases =
        clampedBlur(colorKernel("creaseMask")
                        .apply(Er, {det, tensor})
                        .clampedToExtent()
                        .applyingFilter("CIMorphologyMaximum", {{"inputRadius", std::max(0.6 * t, 1.0)}}),
                    0.6 * t);
    return {creases, s};
}

DodgeParts dodgeParts(const Image& image, double faceWidth, double width, std::optional<ReducedBlur> creases = {}) {
    const double s = std::min(kCreaseFaceWidth / faceWidth, 1.0);
    const double t = std::max(faceWidth * s / 90, 1.2) * width;
    const double narrow = 0.6 * t / s, wide = 4 * t / s;
    return {creases ? *creases : creasesOf(image, faceWidth, width), reducedBlur(image, narrow),
            reducedBlur(image, wide), narrow, wide};
}

// Where the dodge acts: the creases inside the zones and the skin, never on nose wings and nostrils.
Image dodgeMask(const Image& creases, const Image& zones, const Image& skin, const Image& nose, const Rect& E) {
    return times(colorKernel("multiplyMasks").apply(E, {creases, zones, skin}), inverted(nose).cropped(E));
}

Image dodged(const Image& image, const Image& narrow, const Image& wide, const Image& mask) {
    return colorKernel("dodgeCreases").apply(image.extent(), {image, narrow, wide, mask, 2.4f});
}

// Whether the blur reads the photo further round a tile than the tile is wide: worked out again
// round every tile, it would cost more than once over the whole bounds.
bool readsFarAround(const ReducedBlur& blur, double sigma) {
    return (std::ceil(3 * blur.scale * sigma) + 2) / blur.scale > kLitTile;
}

}  // namespace

Image dodgeCreases(const Image& image, const Image& zones, const Image& skin, const Image& nose, double faceWidth,
                   double width) {
    const Rect E = image.extent();
    const DodgeParts parts = dodgeParts(image, faceWidth, width);
    const Image m = dodgeMask(scaledUp(parts.creases, E), zones, skin, nose, E);
    if (debugBlemishSpots)
        return colorKernel("blendWithMasks")
            .apply(E, {image, Image::constant({0.2f, 0.9f, 1.0f, 1}).cropped(E), m, white(E), 0.85f});
    return dodged(image, scaledUp(parts.narrow, E), scaledUp(parts.wide, E), m);
}

Image foundCreases(const Image& image, double faceWidth, double width, const Rect& bounds) {
    const ReducedBlur creases = creasesOf(image, faceWidth, width);
    const Rect B = bounds.integral().intersected(image.extent().integral());
    return Image::fromPixels(render(creases.blurred, scaledUpReads(creases, B)));
}

Image dodgeFoundCreases(const Image& image, const Image& found, const Image& zones, const Image& skin,
                        const Image& nose, double faceWidth, double width, const Rect& bounds) {
    const Rect E = image.extent();
    const double s = std::min(kCreaseFaceWidth / faceWidth, 1.0);
    const DodgeParts parts = dodgeParts(image, faceWidth, width, ReducedBlur{found.clampedToExtent(), s});
    const Image m = dodgeMask(scaledUp(parts.creases, E), zones, skin, nose, E);
    return within(image, dodged(image, scaledUp(parts.narrow, E), scaledUp(parts.wide, E), m), bounds);
}

namespace {

// A dodge over the tiles its crease mask can light: the dodged photo and those tiles' runs.
struct TileDodge {
    Image dodge;
    std::vector<Rect> runs;
};

// The dodge inside `B` (whole pixels, inside the extent) over the tiles that need it.
TileDodge tileDodge(const Image& image, const Image& zones, const Image& skin, const Image& nose, double faceWidth,
                    double width, const Rect& B) {
    const Rect E = image.extent();
    const DodgeParts parts = dodgeParts(image, faceWidth, width);
    // A blur that reads far round a tile is worked out once, at its reduced size, over the bounds.
    // It reads the photo alone, as the crease mask does: held beside the mask's render, whose
    // small steps at the detection size leave most cores idle.
    std::optional<BesideWork<ReducedBlur>> heldNarrow, heldWide;
    if (readsFarAround(parts.narrow, parts.narrowSigma)) heldNarrow.emplace([&] { return heldOver(parts.narrow, B); });
    if (readsFarAround(parts.wide, parts.wideSigma)) heldWide.emplace([&] { return heldOver(parts.wide, B); });
    // The crease mask, found once over all the tiles read it, says which tiles to work out. In
    // bands: it reads the photo at full size, and in one piece a group portrait's frame of it was
    // as large as the bounds.
    PixelBuffer found = renderedInBands(parts.creases.blurred, scaledUpReads(parts.creases, B));
    std::vector<Rect> runs = litRuns(found.view(), parts.creases.scale, B);
    if (runs.empty()) return {image, {}};
    const ReducedBlur creases{Image::fromPixels(std::move(found)).clampedToExtent(), parts.creases.scale};
    // The dodge keeps each pixel where its own mask is dark: of the tiles the creases can light,
    // only those the zones and the skin light too are worked out. A portrait's creases along the
    // bounds' edges lay mostly outside the zones.
    const Image mask = dodgeMask(scaledUp(creases, E), zones, skin, nose, E);
    runs = litRunsWithin(mask, runs);
    if (runs.empty()) return {image, {}};
    const auto blurOver = [&](std::optional<BesideWork<ReducedBlur>>& held, const ReducedBlur& blur) {
        return scaledUp(held ? held->get() : blur, E);
    };
    return {dodged(image, blurOver(heldNarrow, parts.narrow), blurOver(heldWide, parts.wide), mask), std::move(runs)};
}

// Where a dodge of `width` inside `B` reads the image: its crease search and its blurs reach far
// round the bounds. Whole pixels, inside the extent.
Rect dodgeReads(const Image& image, double faceWidth, double width, const Rect& B) {
    const DodgeParts parts = dodgeParts(image, faceWidth, width);
    Rect reads = B;
    for (const ReducedBlur* blur : {&parts.creases, &parts.narrow, &parts.wide}) {
        if (!blur->blurred.node() || !image.node()) continue;
        if (const auto more = readsOf(*blur->blurred.node(), scaledUpReads(*blur, B), *image.node()))
            reads = reads.united(*more);
    }
    return reads.integral().intersected(image.extent().integral());
}

// Whether the dodge inside `bounds` is worked out tile by tile.
std::optional<Rect> tiledBounds(const Image& image, const Rect& bounds) {
    const Rect E = image.extent();
    const Rect B = bounds.integral().intersected(E.integral());
    if (debugBlemishSpots || B.isEmpty() || E.isInfinite() || !worthTiling(B)) return std::nullopt;
    return B;
}

}  // namespace

Image dodgeCreasesInTiles(const Image& image, const Image& zones, const Image& skin, const Image& nose,
                          double faceWidth, double width, const Rect& bounds) {
    const std::optional<Rect> B = tiledBounds(image, bounds);
    if (!B) return within(image, dodgeCreases(image, zones, skin, nose, faceWidth, width), bounds);
    const TileDodge d = tileDodge(image, zones, skin, nose, faceWidth, width, *B);
    return withRuns(image, d.dodge, d.runs, *B);
}

Image dodgeCreasesTwiceInTiles(const Image& image, const Image& zones, const Image& skin, const Image& nose,
                               double faceWidth, double first, double second, const Rect& bounds) {
    return placed(dodgeCreasesTwiceInTilesApart(image, zones, skin, nose, faceWidth, first, second, bounds));
}

Image placed(DodgedInTiles dodged) {
    return dodged.pixels ? withPixels(dodged.under, std::move(*dodged.pixels)) : dodged.under;
}

DodgedInTiles dodgeCreasesTwiceInTilesApart(const Image& image, const Image& zones, const Image& skin,
                                            const Image& nose, double faceWidth, double first, double second,
                                            const Rect& bounds) {
    const std::optional<Rect> B = tiledBounds(image, bounds);
    if (!B) {
        const Image once = dodgeCreasesInTiles(image, zones, skin, nose, faceWidth, first, bounds);
        return {dodgeCreasesInTiles(once, zones, skin, nose, faceWidth, second, bounds), std::nullopt};
    }
    // The image held over all that the second dodge reads, before the first dodge: each dodge's
    // search and blurs read these pixels in place, and each writes its own over them. Read from
    // the images stacked below, each of the first dodge's renders made a copy of them round the
    // bounds, and the first dodge then made one more for the second to read.
    PixelBuffer pixels = pixelsWithRuns(image, image, {}, dodgeReads(image, faceWidth, second, *B));
    bool changed = false;
    for (const double width : {first, second}) {
        std::optional<PixelBuffer> copied;
        {
            const Rect held = pixels.rect();
            const auto shown = std::make_shared<PixelViewNode>(pixels.view());
            const Image base(std::make_shared<InsetNode>(image, Image(shown), held));
            const TileDodge d = tileDodge(base, zones, skin, nose, faceWidth, width, *B);
            changed = changed || !d.runs.empty();
            if (!renderRunsInPlace(pixels, *shown, d.dodge, d.runs))
                copied = pixelsWithRuns(base, d.dodge, d.runs, held);
        }
        if (copied) pixels = std::move(*copied);
    }
    if (!changed) return {image, std::nullopt};
    return {image, std::move(pixels)};
}

Image lift(const Image& image, const Image& region, const Image& skin, const Image& strength, double amount,
           double faceW, const std::optional<Rect>& skinLit) {
    if (amount <= 0.005) return image;
    const Rect E = image.extent();
    const Image m = colorKernel("multiplyMasks").apply(E, {region, strength, white(E)});
    const Image P = premultiplied(image, skin, skinLit);
    const Image small = lowResBlurOfLit(P, skinLit, 0.012 * faceW, E);
    const Image large = lowResBlurOfLit(P, skinLit, 0.05 * faceW, E);
    return colorKernel("regionMatch").apply(E, {image, small, large, m, float(amount)});
}

Image lift(const Image& image, const MaskImage& region, const Image& skin, const Image& strength, double amount,
           double faceW, const std::optional<Rect>& skinLit) {
    if (amount <= 0.005) return image;
    const auto m = PhotoAnalysis::mask(region, image.extent());
    if (!m) return image;
    // Computed only where the region can be lit: the rest of the photo stays as it is.
    return within(image, lift(image, *m, skin, strength, amount, faceW, skinLit),
                  maskBounds(region, 0, image.extent()));
}

MouthSides mouthSides(const PhotoAnalysis& analysis, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    MouthSides sides;
    for (const auto& face : analysis.faces) {
        if (!face.mouth) continue;
        const double fw = face.bounds.width * W;
        const PointD c{face.mouth->x * W, face.mouth->y * H};
        sides.left.push_back({{c.x - 0.22 * fw, c.y + 0.08 * fw}, 0.28 * fw});
        sides.right.push_back({{c.x + 0.22 * fw, c.y + 0.08 * fw}, 0.28 * fw});
    }
    return sides;
}

std::optional<Image> belowShoulders(const PhotoAnalysis& analysis, const Rect& extent) {
    const double H = extent.height;
    std::vector<double> heights;
    for (const char* name : {joint::kLeftShoulder, joint::kRightShoulder})
        if (const auto it = analysis.joints.find(name); it != analysis.joints.end()) heights.push_back(it->second.y);
    const PhotoAnalysis::Face* largest = nullptr;
    for (const auto& face : analysis.faces)
        if (!largest || face.bounds.width > largest->bounds.width) largest = &face;
    double y0 = 0;
    if (!heights.empty()) {
        double sum = 0;
        for (double h : heights) sum += h;
        y0 = H * sum / double(heights.size());
    } else if (largest) {
        const double chin = largest->chin ? largest->chin->y : largest->bounds.y;
        y0 = H * (chin - 0.3 * largest->bounds.height);
    } else {
        return std::nullopt;
    }
    const Image ramp = Image().applyingFilter("CILinearGradient", {{"inputPoint0", float2{0, float(y0 - 0.03 * H)}},
                                                                   {"inputColor0", float4{1, 1, 1, 1}},
                                                                   {"inputPoint1", float2{0, float(y0)}},
                                                                   {"inputColor1", float4{0, 0, 0, 1}}});
    if (ramp.isEmpty()) return std::nullopt;
    return ramp.cropped(extent);
}

}  // namespace velmora::beauty
