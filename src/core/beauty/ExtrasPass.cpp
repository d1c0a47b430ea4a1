/*
 * Applies the optional beauty extras as one chain in which each step reads the image the step
 * before it returned. Skin comes first, then eyes, stray hair, hair, chin and jaw, and last the
 * steps of applyBeautyMore. The skin and hand steps are worked out here, while the other groups
 * are called with the same analysis and settings. Steps here whose setting does not pass its small
 * threshold are skipped.
 */
#include "beauty/ExtrasPass.h"

#include "beauty/BeautyOperations.h"
#include "beauty/ChinJaw.h"
#include "beauty/EyeExtras.h"
#include "beauty/EyeRegions.h"
#include "beauty/HairExtras.h"
#include "beauty/MakeupPass.h"
#include "beauty/StrayHair.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>

namespace velmora::beauty {

namespace {

// Skin finish, detail, colour, tone target and hands: the steps that work on the skin mask.
Image skinExtras(Image image, const PhotoAnalysis& analysis, const BeautyExtras& x, const std::optional<Image>& mapSkin,
                 double faceW) {
    // Without a skin mask nothing here runs, the hands included, since their mask is multiplied by
    // the raw skin.
    const Rect e = image.extent();
    const auto raw = PhotoAnalysis::mask(analysis.skinMask, e);
    if (!raw) return image;
    const Image skin = scaled(*raw, mapSkin);
    // Gloss is signed, hence the absolute value. The base is a wide blur weighted by the skin
    // mask, 40 pixels for a face 500 wide.
    if (std::abs(x.gloss) > 0.01) {
        const Image low = heldLowResBlur(colorKernel("premultiplyByMask").apply(e, {image, skin}), 0.08 * faceW, e);
        const Image base = colorKernel("unpremultiplyOver").apply(e, {low, image});
        image = colorKernel("skinGloss").apply(e, {image, base, skin, float(1.1 * x.gloss)});
    }
    // The sharpened copy is made from the glossed image and blended in through the skin mask; its
    // radius stays at 1 pixel or more for small faces.
    if (x.skinDetail > 0.01) {
        const Image sharp = image
                                .applyingFilter("CISharpenLuminance", {{"inputSharpness", 2.2 * x.skinDetail},
                                                                       {"inputRadius", std::max(0.006 * faceW, 1.0)}})
                                .cropped(e);
        image = colorKernel("blendByMask").apply(e, {image, sharp, skin});
    }
    if (std::abs(x.skinTint) > 0.01 || std::abs(x.rosy) > 0.01)
        image = colorKernel("skinColor").apply(e, {image, skin, float(0.6 * x.skinTint), float(x.rosy)});
    if (x.toneTarget && x.toneAmount > 0.01)
        image = colorKernel("colorize").apply(e, {image, skin, tint(*x.toneTarget), float(0.45 * x.toneAmount), 0.0f});
    if (x.handSmooth > 0.01)
        if (const auto d = discs(handDiscs(analysis, e), e, 0.6, 1.0)) {
            // The raw skin: the skin map does not reach the hands.
            const Image hands = times(*d, *raw);
            // The 0.7 floor takes over for faces under 280 pixels wide.
            const Image fine = lowResBlur(image, std::max(0.0025 * faceW, 0.7), e);
            const Image big = lowResBlur(colorKernel("premultiplyByMask").apply(e, {image, hands}), 0.016 * faceW, e);
            // The strength reaches its cap of 1 once the setting is two thirds.
            image = colorKernel("smoothSkin")
                        .apply(e, {image, fine, big, hands, float(std::min(1.5 * x.handSmooth, 1.0)), 0.45f, 0.6f});
        }
    return image;
}

}  // namespace

// Puts a disc on every finger and palm point, in pixels. All discs of a hand share a radius taken
// from the longer side of its bounding box: points spanning 100 by 200 give 44, and a lone point
// gets the minimum of 4.
std::vector<std::pair<PointD, double>> handDiscs(const PhotoAnalysis& analysis, const Rect& extent) {
    std::vector<std::pair<PointD, double>> all;
    for (const auto& hand : analysis.hands) {
        std::vector<PointD> points;
        for (const auto& finger : hand.fingers)
            for (const PointD& p : finger) points.push_back({p.x * extent.width, p.y * extent.height});
        for (const PointD& p : hand.palm) points.push_back({p.x * extent.width, p.y * extent.height});
        // The box below starts from the first point, so a hand without points has to be skipped.
        if (points.empty()) continue;
        double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (const PointD& p : points)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        const double r = std::max(0.22 * std::max(x1 - x0, y1 - y0), 4.0);
        for (const PointD& p : points) all.push_back({p, r});
    }
    return all;
}

Image applyBeautyExtras(Image image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                        const StrengthMaps& maps, double faceW, bool holdSteps) {
    const BeautyExtras& x = settings.extra;
    const EyeDiscs sides = eyes(analysis, image.extent());
    std::vector<Disc> eyeList = sides.left;
    eyeList.insert(eyeList.end(), sides.right.begin(), sides.right.end());
    // Each group's steps that read the image through a blur; its colour steps read it pixel by pixel.
    const bool skinBlurs = std::abs(x.gloss) > 0.01 || x.skinDetail > 0.01 || x.handSmooth > 0.01;
    // These flags repeat the thresholds of the steps they stand for; a changed threshold or a new
    // blurring step has to be matched here, or its input is not held.
    const bool irisesRead = (x.lensColor && x.lensAmount > 0.01) || (x.catchlight >= 1 && x.catchlightAmount > 0.01);
    // Stray hair removal needs a positive face width, and its call is left out altogether without
    // one.
    const bool strayHair = x.strayHair > 0.01 && faceW > 0;
    const bool hairBlurs = x.hairSmooth > 0.01;
    // The same limits as the early return in applyChinAndJawLight, so no hold is requested when
    // that step would hand the image straight back.
    const bool chinOrJaw = x.doubleChin > 0.01 || x.jawDefine > 0.01;
    image = skinExtras(heldInput(std::move(image), holdSteps && skinBlurs), analysis, x, maps.skin, faceW);
    image = applyEyeExtras(heldInput(std::move(image), holdSteps && irisesRead), analysis, x, eyeList, faceW, maps);
    if (strayHair) image = removeStrayHair(heldInput(std::move(image), holdSteps), analysis, x.strayHair, faceW);
    image = applyHairExtras(heldInput(std::move(image), holdSteps && hairBlurs), analysis, x, faceW);
    image = applyChinAndJawLight(heldInput(std::move(image), holdSteps && chinOrJaw), analysis, settings, maps);
    return applyBeautyMore(std::move(image), analysis, settings, maps, faceW, holdSteps);
}

}  // namespace velmora::beauty
