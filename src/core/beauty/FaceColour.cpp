#include "beauty/FaceColour.h"

#include "beauty/BeautyOperations.h"
#include "beauty/BrowBlushMasks.h"
#include "beauty/Creases.h"
#include "beauty/EyeRegions.h"
#include "beauty/SkinRetouch.h"
#include "image/GeometryNodes.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::beauty {

namespace {

Image blurred(const Image& image, double sigma, const Rect& extent) { return lowResBlur(image, sigma, extent); }

// A wide blur of premultiplied colour, clear outside `lit`, its colour in gamma over its alpha:
// converted on the reduced copy the blur runs on, whose smooth field the scaling up then reads,
// instead of at every full-size pixel. Reduced as lowResBlurOfLit reduces: the clear frame round
// the lit part is never filled and averaged at full size.
Image blurInGamma(const Image& weighted, const std::optional<Rect>& lit, double sigma, const Rect& extent) {
    const ReducedBlur reduced = reducedBlurOfLit(weighted, lit, sigma);
    const Rect small = scaledRect(extent, reduced.scale).outset(2).integral();
    return scaledUp({colorKernel("lowInGamma").apply(small, {reduced.blurred}).clampedToExtent(), reduced.scale},
                    extent);
}

Image product(const Image& a, const Image& b, const Image& c, const Rect& extent) {
    return colorKernel("multiplyMasks").apply(extent, {a, b, c});
}

Image toned(const Image& current, const Image& mask, double amount, const Rect& extent) {
    return colorKernel("toneMask").apply(extent, {current, mask, float(amount)});
}

// A step whose kernel leaves a pixel as it is where its mask is black, computed only where the
// stored mask can be lit: the rest of the photo is read straight from `current`, so a small
// feature costs no frame-sized pass.
Image onlyWhereLit(const Image& current, const Image& changed, const MaskImage& stored, const Rect& extent) {
    return within(current, changed, maskBounds(stored, 0, extent));
}

// The union of every close-up face's soft ellipse.
Image faceEllipses(const PhotoAnalysis& analysis, const Rect& extent) {
    Image all = black(extent);
    for (const auto& face : analysis.faces) {
        const double x = std::trunc(face.bounds.x * extent.width), y = std::trunc(face.bounds.y * extent.height);
        const double w = std::trunc(face.bounds.width * extent.width),
                     h = std::trunc(face.bounds.height * extent.height);
        const PointD centre{x + w / 2, y + h / 2};
        const Image one = ellipse(centre, 0.62 * w, 0.62 * h, 0.8, extent).compositedOver(black(extent));
        all = maximumWithin(one, all, ellipseReach(centre, 0.62 * w, 0.62 * h, extent), extent);
    }
    return all;
}

// Garment folds flattened and the cloth smoothed, below the shoulders, off the skin and face.
Image smoothClothes(const Image& current, const PassValues& v, double amount) {
    const Rect& e = v.extent;
    const auto person = v.mask(v.analysis.personMask);
    const auto below = belowShoulders(v.analysis, e);
    if (!person || !below) return current;
    const Image notSkin = inverted((v.hasSkin ? v.skin : black(e))
                                       .clampedToExtent()
                                       .applyingFilter("CIGaussianBlur", {{"inputRadius", 0.03 * v.faceW}})
                                       .cropped(e));
    const Image notFace = inverted(v.mask(v.analysis.faceMask).value_or(black(e)));
    const Image cloth = product(product(*person, notSkin, notFace, e), *below, white(e), e);
    const double L = std::max(e.width, e.height);
    const Image clothMap = scaled(cloth, v.maps.general);
    const Image p = premultiplied(current, cloth);
    const double s = std::max(0.12 * v.faceW, 0.012 * L);
    const Image folded = colorKernel("flattenFolds")
                             .apply(e, {current, heldLowResBlur(p, s, e), heldLowResBlur(p, 6 * s, e), clothMap,
                                        float(std::min(0.9 * amount, 1.0))});
    return smoothSkin(folded, clothMap, std::max(1.2 * v.faceW, 0.08 * L), std::min(1.4 * amount, 1.0), 0.4, 0.45);
}

}  // namespace

Rect ellipseBounds(PointD centre, double halfX, double halfY, double angle) {
    constexpr double kSampling = 4;
    const double c = std::cos(angle), s = std::sin(angle);
    const double w = std::hypot(halfX * c, halfY * s) + kSampling, h = std::hypot(halfX * s, halfY * c) + kSampling;
    return Rect{centre.x - w, centre.y - h, 2 * w, 2 * h}.integral();
}

// A product per cut over the frame read each cut through a buffer the size of the frame, gigabytes
// for a group photo at 24 MP. Cuts laid apart into one frame cost their own area alone: at any pixel
// at most one of them is below white, and a product with white is exact, so the order of the
// products does not show.
Image timesCuts(const Image& mask, const std::vector<Cut>& cuts, const Rect& extent) {
    const Rect whole = extent.integral();
    const auto meetsAnother = [&](std::size_t i) {
        for (std::size_t j = 0; j < cuts.size(); ++j)
            if (j != i && !cuts[i].bounds.intersected(cuts[j].bounds).isEmpty()) return true;
        return false;
    };
    Image result = mask, apart = white(extent);
    bool anyApart = false;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const Rect inside = cuts[i].bounds.intersected(whole);
        if (inside.isEmpty()) continue;  // white over the whole frame
        if (meetsAnother(i)) {
            result = product(result, cuts[i].shape, white(extent), extent);
        } else {
            apart = within(apart, cuts[i].shape, inside);
            anyApart = true;
        }
    }
    return anyApart ? product(result, apart, white(extent), extent) : result;
}

Image eyeWingsOut(const PhotoAnalysis& analysis, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    const auto pixel = [&](PointD p) { return PointD{extent.minX() + p.x * W, extent.minY() + p.y * H}; };
    std::vector<Cut> wings;
    for (const auto& face : analysis.faces) {
        const std::pair<const std::vector<PointD>*, std::optional<PointD>> eyes[2] = {
            {&face.leftEyePts, face.rightEye}, {&face.rightEyePts, face.leftEye}};
        for (const auto& [contour, other] : eyes) {
            if (contour->size() < 4 || !other) continue;
            PointD c{0, 0};
            for (const PointD& p : *contour) c = {c.x + pixel(p).x, c.y + pixel(p).y};
            c = {c.x / double(contour->size()), c.y / double(contour->size())};
            const PointD o = pixel(*other);
            PointD d{c.x - o.x, c.y - o.y};
            if (const double len = std::hypot(d.x, d.y); len > 1) d = {d.x / len, d.y / len};
            double tmax = -1e300, tmin = 1e300;
            for (const PointD& p : *contour) {
                const PointD q = pixel(p);
                const double t = (q.x - c.x) * d.x + (q.y - c.y) * d.y;
                tmax = std::max(tmax, t), tmin = std::min(tmin, t);
            }
            const double E = tmax - tmin;
            if (!(E > 2)) continue;
            // The wing leans away from the mouth, towards the brow.
            PointD side{-d.y, d.x};
            double turn = 0.2;
            if (face.mouth) {
                const PointD m = pixel(*face.mouth);
                if (side.x * (c.x - m.x) + side.y * (c.y - m.y) < 0) side = {d.y, -d.x}, turn = -0.2;
            }
            const double r = 0.62 * E;
            const Image gradient = Image().applyingFilter("CIRadialGradient", {{"inputCenter", float2{0, 0}},
                                                                               {"inputRadius0", 0.55 * r},
                                                                               {"inputRadius1", r},
                                                                               {"inputColor0", float4{1, 1, 1, 1}},
                                                                               {"inputColor1", float4{0, 0, 0, 1}}});
            const PointD at{c.x + d.x * (tmax + 0.3 * E) + side.x * 0.08 * E,
                            c.y + d.y * (tmax + 0.3 * E) + side.y * 0.08 * E};
            const Affine place = Affine::scale(1, 0.3 * E / r)
                                     .then(Affine::rotation(std::atan2(d.y, d.x) + turn))
                                     .then(Affine::translation(at.x, at.y));
            const Image wing = inverted(gradient.transformed(place).cropped(extent).compositedOver(black(extent)));
            wings.push_back({wing, ellipseBounds(at, r, 0.3 * E, std::atan2(d.y, d.x) + turn)});
        }
    }
    return timesCuts(white(extent), wings, extent);
}

BlemishArea blemishArea(const Image& aiResult, const PassValues& v) {
    const Rect& e = v.extent;
    const PhotoAnalysis& a = v.analysis;
    const Image colourSkin = v.mask(a.colourSkinMask).value_or(v.skin);
    const auto faceSkin = skinChannel(a, 0, e);
    const Image maxSkin = faceSkin ? maximum(*faceSkin, colourSkin, e) : colourSkin;

    std::optional<Image> region;
    // With several faces, the stored spot region is one piece a face: spots are found face by face.
    std::vector<Rect> parts;
    const bool allCloseUp =
        !a.faces.empty() && std::all_of(a.faces.begin(), a.faces.end(), [](const auto& f) { return f.closeUp; });
    if (allCloseUp && faceSkin) region = product(*faceSkin, faceEllipses(a, e), white(e), e);
    else if (auto stored = v.mask(a.blemishMask)) {
        region = *stored;
        if (a.faces.size() > 1 && a.blemishMask->channels == 1) parts = maskPartBounds(a.blemishMask, 0, e);
    } else if (v.skinOnly && faceSkin) region = *faceSkin;
    const Image blemishSkin = region ? product(*region, maxSkin, white(e), e) : maxSkin;

    const Image hair = blurred(aiResult.applyColor("darkHairs"), 0.025 * v.faceW, e);
    Image mouthGuard = white(e);
    if (auto mouth = v.mask(a.lipsMask) ? v.mask(a.lipsMask) : v.mask(a.mouthMask))
        mouthGuard = inverted(colorKernel("levelsMask").apply(e, {blurred(*mouth, 0.03 * v.faceW, e), 0.02f, 0.2f}));
    std::vector<Cut> profileMouths;
    for (const auto& face : a.faces) {
        if (!face.mouth || !face.leftEye || !face.rightEye) continue;
        if (!(std::abs(face.rightEye->x - face.leftEye->x) < 0.28 * face.bounds.width)) continue;
        // A face turned to the side: keep the mouth seen in profile out.
        const double p = face.bounds.width * e.width;
        const PointD at{e.minX() + face.mouth->x * e.width, e.minY() + face.mouth->y * e.height + 0.04 * p};
        const Image cut = inverted(ellipse(at, 0.14 * p, 0.13 * p, 0.7, e).compositedOver(black(e)));
        profileMouths.push_back({cut, ellipseBounds(at, 0.14 * p, 0.13 * p, 0)});
    }
    mouthGuard = timesCuts(mouthGuard, profileMouths, e);
    const Image noHair = inverted(colorKernel("levelsMask").apply(e, {hair, 0.08f, 0.22f}));
    const Image area = product(blemishSkin, noHair, product(mouthGuard, eyeWingsOut(a, e), white(e), e), e);
    // The area lies inside the skin masks' union, whatever the rest multiplies in.
    std::optional<Rect> bounds =
        maskBounds(a.colourSkinMask && !a.colourSkinMask->empty() ? a.colourSkinMask : a.skinMask, 0, e);
    if (bounds && faceSkin) bounds = bounds->united(maskBounds(a.skinParse, 0, e).value_or(e));
    if (bounds)
        for (Rect& part : parts) part = part.intersected(*bounds);
    std::erase_if(parts, [](const Rect& part) { return part.isEmpty(); });
    // Black past those bounds, so no reader computes the hair, mouth and eye-wing masks there.
    return {blemishSkin, within(black(e), area, bounds), bounds, std::move(parts)};
}

Image reduceRedness(const Image& current, const PassValues& v, double redness) {
    const Rect& e = v.extent;
    const Image low = blurInGamma(premultiplied(current, v.skin, v.skinBounds), v.skinBounds, 0.05 * v.faceW, e);
    const Image clear = colorKernel("clearSkinWeight").apply(e, {current, low, v.skin});
    const Image clearLow = blurInGamma(premultiplied(current, clear, v.skinBounds), v.skinBounds, 0.07 * v.faceW, e);
    // Untouched where the skin is clear: computed only where it can be lit.
    return within(
        current,
        colorKernel("reduceRedness").apply(e, {current, clearLow, v.skinS, float(std::min(1.6 * redness, 1.0))}),
        v.skinBounds);
}

Image lightenDarkCircles(const Image& current, const PassValues& v, double darkCircles) {
    const auto underEye = v.mask(v.analysis.underEyeMask);
    if (!underEye) return current;
    const Rect& e = v.extent;
    const Image m = product(*underEye, v.skinS, white(e), e);
    const Image p = premultiplied(current, v.skinS, v.skinBounds);
    return onlyWhereLit(current,
                        colorKernel("regionMatch")
                            .apply(e, {current, lowResBlurOfLit(p, v.skinBounds, 0.02 * v.faceW, e),
                                       lowResBlurOfLit(p, v.skinBounds, 0.09 * v.faceW, e), m,
                                       float(std::min(1.5 * darkCircles, 1.0))}),
                        v.analysis.underEyeMask, e);
}

Image removeShine(const Image& current, const PassValues& v, double shine) {
    const Rect& e = v.extent;
    const Image low = lowResBlurOfLit(premultiplied(current, v.skinS, v.skinBounds), v.skinBounds, 0.06 * v.faceW, e);
    return colorKernel("deshine").apply(e, {current, low, v.skinS, float(std::min(1.2 * shine, 1.0))});
}

Image toneSkin(const Image& current, const PassValues& v, double brighten, double warmth) {
    const float shift = float(0.5 * warmth);
    const Image toned = shift == 0
                            ? colorKernel("skinBrighten").apply(v.extent, {current, v.skinS, float(brighten)})
                            : colorKernel("skinTone").apply(v.extent, {current, v.skinS, float(brighten), shift});
    return within(current, toned, v.skinBounds);
}

Image faceFeatures(const Image& input, const PassValues& v, const BeautySettings& s) {
    const Rect& e = v.extent;
    const PhotoAnalysis& a = v.analysis;
    const auto& maps = v.maps;
    Image current = input;
    if (std::abs(s.faceLight) > 0.01)
        if (auto face = v.mask(a.faceMask))
            current = toned(current, scaled(blurred(*face, 0.07 * v.faceW, e), maps.general), 0.32 * s.faceLight, e);
    if (s.contour > 0.01) {
        const auto& style =
            BeautyExtras::contourStyles()[std::size_t(std::clamp<std::int64_t>(s.extra.contourStyle, 0, 6))];
        if (auto shadow = v.mask(a.contourShadowMask))
            current = toned(current, scaled(*shadow, maps.makeup), -0.62 * s.contour * style.shadow, e);
        if (auto highlight = v.mask(a.contourHighlightMask))
            current = toned(current, scaled(*highlight, maps.makeup), 0.52 * s.contour * style.highlight, e);
    }
    if (s.browDarken > 0.01) {
        if (auto brow = v.mask(a.browMask))
            current = toned(current, scaled(*brow, maps.makeup), -0.42 * s.browDarken, e);
        if (s.extra.browStyle > 0)
            if (auto shape = browShapeMask(a, e, int(std::min<std::int64_t>(s.extra.browStyle, 1000))))
                current =
                    colorKernel("browTint")
                        .apply(e, {current, scaled(*shape, maps.makeup), float(std::min(s.browDarken, 1.0) * 0.85)});
    }
    if (s.lipColor > 0.01)
        if (auto lips = v.mask(a.lipsMask))
            current =
                colorKernel("colorize")
                    .apply(e, {current, scaled(*lips, maps.makeup), tint(s.lipTint), float(0.62 * s.lipColor), 1.0f});
    if (s.blush > 0.01) {
        const auto placement = s.extra.blushStyle < 1
                                   ? v.mask(a.cheekMask)
                                   : blushStyleMask(a, e, int(std::min<std::int64_t>(s.extra.blushStyle, 1000)));
        if (placement) {
            const Image onSkin = v.hasSkin ? product(*placement, v.skin, white(e), e) : *placement;
            current = colorKernel("colorize")
                          .apply(e, {current, scaled(blurred(onSkin, 0.04 * v.faceW, e), maps.makeup),
                                     tint(s.blushTint), float(0.26 * s.blush), 0.0f});
        }
    }
    if (s.clothesSmooth > 0.01) current = smoothClothes(current, v, s.clothesSmooth);
    if (auto eye = v.mask(a.eyeMask)) {
        const auto& right = s.extra.eyeBrightenR;
        if (right && std::abs(*right - s.eyeBrighten) > 0.005) {
            // Each eye its own amount: the image's left eyes take the main slider.
            const EyeDiscs sides = eyes(a, e);
            const std::pair<const std::vector<Disc>*, double> amounts[2] = {{&sides.left, s.eyeBrighten},
                                                                            {&sides.right, *right}};
            for (const auto& [points, amount] : amounts) {
                if (!(amount > 0.01)) continue;
                std::vector<Disc> grown = *points;
                for (auto& disc : grown) disc.second *= 1.3;
                if (const auto d = discs(grown, e, 0.5, 1))
                    current = onlyWhereLit(
                        current,
                        colorKernel("eyeBrighten")
                            .apply(e, {current, scaled(times(*eye, *d), maps.general), float(1.3 * amount)}),
                        a.eyeMask, e);
            }
        } else if (s.eyeBrighten > 0.01) {
            current = onlyWhereLit(
                current,
                colorKernel("eyeBrighten").apply(e, {current, scaled(*eye, maps.general), float(1.3 * s.eyeBrighten)}),
                a.eyeMask, e);
        }
    }
    if (s.teethWhiten > 0.01)
        if (auto mouth = v.mask(a.mouthMask))
            current = onlyWhereLit(
                current,
                colorKernel("teethWhiten").apply(e, {current, scaled(*mouth, maps.general), float(s.teethWhiten)}),
                a.mouthMask, e);
    return current;
}

}  // namespace velmora::beauty
