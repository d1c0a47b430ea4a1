/*
 * Builds a chain of image steps in which each enabled one takes the result so far and hands on its
 * replacement. An amount of 0.01 or less leaves a step out, and so does an analysis without what
 * the step needs, such as a skin mask or a face with both eyes. The order matters, since later
 * steps blur or paint over what earlier ones produced.
 */
#include "beauty/MakeupPass.h"

#include "beauty/BeautyOperations.h"
#include "beauty/BrowBlushMasks.h"
#include "beauty/EyeMakeup.h"
#include "beauty/FaceLight.h"
#include "beauty/HairRepair.h"
#include "image/Kernels.h"

#include <algorithm>

namespace velmora::beauty {

namespace {

// The skin's two skin-only local averages at 0.006 and 0.035 face widths, their difference evened.
Image dodgeAndBurn(const Image& image, const Image& skin, const std::optional<Image>& map, double amount,
                   double faceW) {
    const Rect e = image.extent();
    // The skin weighting goes in before the blur and is divided out after it, so hair and
    // background beside the skin don't tint the averages. For a face 500 pixels wide the two
    // sigmas are 3 and 17.5 pixels.
    const Image premultiplied = colorKernel("premultiplyByMask").apply(e, {image, skin});
    const auto average = [&](double sigma) {
        return colorKernel("unpremultiplyOver").apply(e, {lowResBlur(premultiplied, sigma, e), image});
    };
    // Local strength goes in through the mask, the overall one as a number: an amount of 1 reaches
    // the kernel as 0.85.
    return colorKernel("dodgeBurn")
        .apply(e, {image, average(0.006 * faceW), average(0.035 * faceW), scaled(skin, map), float(0.85 * amount)});
}

// Sharpens the whole frame and mixes it in by the eye mask, so the mask alone decides where it
// shows. The radius follows the face width down to a floor of 0.6, reached below about 214 pixels.
Image eyeDetail(const Image& image, const Image& eyes, double amount, double faceW) {
    const Rect e = image.extent();
    const Image sharp = image
                            .applyingFilter("CISharpenLuminance", {{"inputSharpness", 0.8 * amount},
                                                                   {"inputRadius", std::max(0.0028 * faceW, 0.6)}})
                            .cropped(e);
    return colorKernel("blendByMask").apply(e, {image, sharp, eyes});
}

// A glare veil is brighter and greyer than the colour around the lens; it comes off inside a soft
// ellipse around each eye.
Image glassesGlare(const Image& image, const std::vector<PhotoAnalysis::Face>& faces, const MaskImage& eyeMask,
                   double amount) {
    const Rect e = image.extent();
    double lensMax = 0;
    std::optional<Image> lenses;
    // Every face passed in must have both eyes set: they are read without a check.
    for (const auto& face : faces) {
        const double es = eyeScale(face, e.width);
        lensMax = std::max(lensMax, es);
        for (const PointD& c : {*face.leftEye, *face.rightEye}) {
            // Eye points are fractions of the frame and y runs up, so an eye scale of 100 puts the
            // centre 5 pixels above the eye.
            const PointD centre{c.x * e.width, c.y * e.height + 0.05 * es};
            const Image lens = ellipse(centre, 1.35 * es, es, 0.75, e).compositedOver(black(e));
            uniteWithin(lenses, lens, ellipseReach(centre, 1.35 * es, es, e), e);
        }
    }
    if (!lenses) return image;
    const Image lens = lenses->cropped(e);
    // Without an eye mask the whole lens is sampled. With one, the eye is cut out with a soft
    // edge, its blur sized by the largest eye scale among the faces.
    Image notEye = white(e);
    if (const auto eyes = PhotoAnalysis::mask(eyeMask, e))
        notEye = inverted(
            eyes->clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", 0.15 * lensMax}}).cropped(e));
    const Kernel& levels = colorKernel("levelsMask");
    const Kernel& premultiply = colorKernel("premultiplyByMask");
    const Image lensNoEye =
        colorKernel("multiplyMasks").apply(e, {levels.apply(e, {lens, 0.5f, 0.9f}), notEye, white(e)});
    // The veil is sampled in the lens's core away from the eye, the reference from beyond the
    // lens's faint rim. The reference blur is the wider one, to carry the surrounding colour in
    // across the lens: at a largest eye scale of 100 the sigmas are 30 and 70.
    const Image field = lowResBlur(premultiply.apply(e, {image, lensNoEye}), 0.3 * lensMax, e);
    const Image outside = inverted(levels.apply(e, {lens, 0.0f, 0.1f}));
    const Image ref = lowResBlur(premultiply.apply(e, {image, outside}), 0.7 * lensMax, e);
    return colorKernel("deglare").apply(e, {image, field, ref, lens, float(std::min(amount, 1.0))});
}

}  // namespace

Image applyBeautyMore(Image image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                      const StrengthMaps& maps, double faceW, bool holdSteps) {
    const BeautyExtras& x = settings.extra;
    const bool hairOn = x.grayHair > 0.01 || x.hairRootFill > 0.01 || x.hairPartFill > 0.01;
    // Negated comparisons make a NaN amount count as off.
    if (!(x.dodgeBurn > 0.01) && !(x.noseLift > 0.01) && !(x.underEyeLight > 0.01) && !(x.eyeDetail > 0.01) &&
        !(x.glassesGlare > 0.01) && !(x.eyeliner > 0.01) && !(x.lashes > 0.01) && !hairOn)
        return image;
    const Rect e = image.extent();
    std::vector<PhotoAnalysis::Face> eyed;
    for (const auto& face : analysis.faces)
        if (face.leftEye && face.rightEye) eyed.push_back(face);
    const auto skin = PhotoAnalysis::mask(analysis.skinMask, e);

    // Each step reads the one before it held, but the eye make-up, one colour step each. The
    // contour and the under-eye light tone through blurred masks alone, yet held apart they keep a
    // group portrait's hold of them and dodge and burn 0.5 GB lower than held together.
    const auto held = [&] { return heldInput(std::move(image), holdSteps); };
    // Calling held moves the running image away, so its step's result must be assigned back to
    // image in the same statement, and only once the step's conditions are met.
    if (x.dodgeBurn > 0.01 && skin) image = dodgeAndBurn(held(), *skin, maps.skin, x.dodgeBurn, faceW);
    if (x.noseLift > 0.01 && !eyed.empty() && skin)
        image = applyNoseContour(held(), eyed, *skin, maps.makeup, x.noseLift);
    if (x.underEyeLight > 0.01 && !eyed.empty() && skin)
        image = applyUnderEyeLight(held(), eyed, *skin, maps.makeup, x.underEyeLight);
    if (x.eyeDetail > 0.01)
        if (const auto eyes = PhotoAnalysis::mask(analysis.eyeMask, e))
            image = eyeDetail(held(), *eyes, x.eyeDetail, faceW);
    if (x.glassesGlare > 0.01 && !eyed.empty()) image = glassesGlare(held(), eyed, analysis.eyeMask, x.glassesGlare);
    if ((x.eyeliner > 0.01 || x.lashes > 0.01) && !eyed.empty()) {
        // The style is clamped at 64 bits before it is narrowed, so an oversized value becomes 2
        // instead of wrapping.
        if (x.eyeliner > 0.01)
            if (const auto m = eyeMakeupMask(eyed, e, false, int(std::clamp<std::int64_t>(x.linerStyle, 0, 2))))
                image = colorKernel("darkenMask")
                            .apply(e, {image, scaled(*m, maps.makeup), float(std::min(0.95 * x.eyeliner, 1.0))});
        // Lashes go over the liner in a near-black, at no more than 0.8 however high the amount.
        if (x.lashes > 0.01)
            if (const auto m = eyeMakeupMask(eyed, e, true, 0))
                image = colorKernel("paintMask")
                            .apply(e, {image, scaled(*m, maps.makeup), float3{0.06f, 0.045f, 0.045f},
                                       float(std::min(x.lashes, 1.0) * 0.8)});
    }
    if (hairOn) image = applyHairRepair(held(), analysis, x, faceW);
    return image;
}

}  // namespace velmora::beauty
