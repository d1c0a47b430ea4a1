/*
 * Evens out pale flecks on the skin, and separately builds the zones for frown and mouth lines.
 * Flecks are found by comparing a slightly blurred photo with the average skin colour around, and
 * the resulting mask steers a blend in the final kernel. The zone mask and its bounds both come
 * from the same zone list, so a change to a zone's shape must hold for both.
 */
#include "beauty/Flakes.h"

#include "beauty/BeautyOperations.h"
#include "beauty/Blemishes.h"
#include "image/Kernels.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::beauty {

namespace {

struct Zone {
    PointD centre;  // pixels
    double radius = 0;
    double strength = 0;
    double aspect = 1;
};

}  // namespace

Image removeFlakes(const Image& image, const Image& skin, double fw, double amount) {
    const Rect E = image.extent();
    const Image fine = lowResBlur(image, std::max(0.004 * fw, 1.0), E);
    const Image med = lowResBlur(image, std::max(0.009 * fw, 1.0), E);
    // Weighting by the skin before this wide blur keeps hair and background colours out of the
    // surrounding average.
    const Image local = lowResBlur(colorKernel("premultiplyByMask").apply(E, {image, skin}), 0.065 * fw, E);
    const Image lines = lineTensor(image, med, 0.015 * fw, E);
    // Fine linear detail is taken out of the mask, so that it is not treated as flakes.
    const Image found =
        colorKernel("rejectLines").apply(E, {colorKernel("flakeMask").apply(E, {med, local, skin}), lines});
    const Image mask = found.clampedToExtent()
                           .applyingFilter("CIGaussianBlur", {{"inputRadius", 0.006 * fw}})
                           .applyingFilter("CIMorphologyMaximum", {{"inputRadius", std::max(0.006 * fw, 1.0)}})
                           .cropped(E);
    // The setting acts 1.2 times as strongly, up to full: 0.5 gives 0.6, and about 0.83 already
    // gives 1.
    return colorKernel("flakeFix").apply(E, {image, fine, local, mask, float(std::min(1.2 * amount, 1.0))});
}

namespace {

std::vector<Zone> extraZones(const PhotoAnalysis& analysis, const BeautyExtras& extras, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    std::vector<Zone> zones;
    for (const auto& face : analysis.faces) {
        if (extras.glabella > 0.01 && face.leftEye && face.rightEye) {
            const double e = std::abs(face.rightEye->x - face.leftEye->x) * W;
            // Eyes 200 px apart put the centre 76 px above their midpoint with a radius of 56;
            // aspect 0.8 narrows the half-width to 44.8. The mouth zone below is instead wider
            // than high.
            zones.push_back({{(face.leftEye->x + face.rightEye->x) / 2 * W,
                              (face.leftEye->y + face.rightEye->y) / 2 * H + 0.38 * e},
                             0.28 * e,
                             extras.glabella,
                             0.8});
        }
        if (extras.mouthLines > 0.01 && face.mouth)
            zones.push_back(
                {{face.mouth->x * W, face.mouth->y * H}, 0.26 * face.bounds.width * W, extras.mouthLines, 1.35});
    }
    return zones;
}

}  // namespace

std::optional<Image> extraWrinkleZones(const PhotoAnalysis& analysis, const BeautyExtras& extras, const Rect& extent) {
    std::optional<Image> acc;
    for (const Zone& z : extraZones(analysis, extras, extent)) {
        const auto d = discs({{z.centre, z.radius}}, extent, 0.6, z.aspect);
        if (!d) continue;
        // The weight is 1.1 times the setting, capped at 1, so 0.5 becomes 0.55.
        acc = colorKernel("maxScaled")
                  .apply(extent, {acc ? *acc : black(extent), *d, float(std::min(1.1 * z.strength, 1.0))});
    }
    return acc;
}

std::optional<Rect> extraWrinkleZoneBounds(const PhotoAnalysis& analysis, const BeautyExtras& extras,
                                           const Rect& extent) {
    std::optional<Rect> bounds;
    for (const Zone& z : extraZones(analysis, extras, extent)) {
        if (!(z.radius > 0.5)) continue;
        // A disc is black from its radius out, a bilinear pixel past it at most.
        const Rect disc =
            Rect{z.centre.x - z.radius * z.aspect, z.centre.y - z.radius, 2 * z.radius * z.aspect, 2 * z.radius}.outset(
                2);
        bounds = bounds ? bounds->united(disc) : disc;
    }
    // Rounded to whole pixels before the cut, so the result stays inside the extent.
    if (bounds) bounds = bounds->integral().intersected(extent);
    return bounds;
}

}  // namespace velmora::beauty
