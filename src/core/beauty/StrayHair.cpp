/*
 * Finds thin lines on a reduced copy of the image, keeps those inside a permitted part of the
 * face, and replaces them with blurred surroundings plus borrowed texture. removeStrayHair drives
 * it: the map from strandMap is multiplied by the skin, face and allowedZone masks, so a zero in
 * any of them vetoes a strand. The product then serves twice, once to keep strand pixels out of
 * the fill and once to blend the fill in. Distances follow the face width or the working scale, so
 * the result keeps its proportions across photo sizes.
 */
#include "beauty/StrayHair.h"

#include "beauty/BeautyOperations.h"
#include "beauty/Blemishes.h"
#include "image/Kernels.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>

namespace velmora::beauty {

namespace {

constexpr double kDetectionFaceWidth = 1000;  // detection runs where faces are at most this wide

Image blur(const Image& image, double sigma) {
    return image.applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
}
Image grown(const Image& image, double radius) {
    return image.applyingFilter("CIMorphologyMaximum", {{"inputRadius", radius}});
}
Image shrunk(const Image& image, double radius) {
    return image.applyingFilter("CIMorphologyMinimum", {{"inputRadius", radius}});
}

// Lines at working scale s, back at full size: slightly widened and softened.
Image strandMap(const Image& image, double s, const Rect& extent) {
    const Kernels& k = Kernels::shared();
    const Rect R = scaledRect(extent, s).integral();
    // Edge pixels are repeated outwards so that the blurs near the border do not mix in clear
    // pixels; the final crop ends that endless extent.
    const Image small = image.transformed(Affine::scale(s, s)).clampedToExtent();
    const Image lo4 = blur(small, 4.0);
    const Image detail = lumaDetail(small, lo4, R);
    const Image tensor = detailTensor(detail, 1.6, R);
    const Image strands = k.sampled("strandMask", R, 6.8, {detail, tensor, blur(small, 1.12), 1.6f});
    // The widening and softening are in working pixels and grow on the way back: at s = 0.4 the
    // radius 1.5 covers 3.75 image pixels.
    return blur(grown(strands.clampedToExtent(), 1.5), 1.0).transformed(Affine::scale(1 / s, 1 / s)).cropped(extent);
}

// Away from the eyes, brows, lips, mouth and nose, each grown by its own share of the face width,
// and from the guard discs.
Image allowedZone(const PhotoAnalysis& analysis, const Rect& e, double faceW) {
    const Kernel& multiply = colorKernel("multiplyMasks");
    const Image all = white(e);
    // Starts fully allowed and is only ever multiplied by inverted masks, so the features can be
    // applied in any order, and one without a mask simply leaves the zone as it is.
    Image keep = all;
    const std::pair<const MaskImage*, double> features[] = {{&analysis.eyeMask, 0.11},
                                                            {&analysis.browMask, 0.02},
                                                            {&analysis.lipsMask, 0.05},
                                                            {&analysis.mouthMask, 0.05},
                                                            {&analysis.noseMask, 0.02}};
    for (const auto& [stored, share] : features)
        if (const auto m = PhotoAnalysis::mask(*stored, e))
            keep = multiply.apply(e, {keep, inverted(grown(m->clampedToExtent(), share * faceW).cropped(e)), all});
    if (const auto guard = discs(strayHairGuards(analysis, e), e, 0.5, 1.0))
        keep = multiply.apply(e, {keep, inverted(*guard), all});
    return colorKernel("levelsMask").apply(e, {keep, 0.6f, 0.95f});
}

}  // namespace

std::vector<Disc> strayHairGuards(const PhotoAnalysis& analysis, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    const auto toPixels = [&](PointD n) { return PointD{extent.x + n.x * W, extent.y + n.y * H}; };
    std::vector<Disc> guards;
    for (const auto& face : analysis.faces) {
        // Such a face gets no discs at the eyes but can still get those along its contour below.
        if (!face.leftEye || !face.rightEye) continue;
        const double Fw = face.bounds.width * W;
        const double step = 0.02 * Fw;
        // A face without width has no step to walk with: it adds no discs.
        if (!(step > 0)) continue;
        const PointD L = toPixels(*face.leftEye), Rr = toPixels(*face.rightEye);
        const double half = std::max(0.5 * face.eyeWidth * W, 0.06 * Fw);
        // With Fw = 1000 and an eye 200 pixels wide, half is 100, so the discs run from 80 to at
        // most 250 pixels from the eye point in steps of 20: nine discs, the last at 240.
        const double start = 0.8 * half, end = 0.15 * Fw + half, radius = 0.05 * Fw;
        // At least 1, so eye points that coincide do not divide by zero.
        const double span = std::max(std::hypot(L.x - Rr.x, L.y - Rr.y), 1.0);
        // Points from the right eye to the left one; the left eye walks along it and the right eye
        // against it, so both move outwards.
        const PointD u{(L.x - Rr.x) / span, (L.y - Rr.y) / span};
        for (const auto& [from, sign] : {std::pair{L, 1.0}, std::pair{Rr, -1.0}})
            for (int i = 0;; ++i) {
                const double t = start + i * step;
                // The small tolerance keeps a disc that falls exactly on the end from being lost
                // to rounding.
                if (t > end + 1e-9 * std::max(end, 1.0)) break;
                guards.push_back({{from.x + sign * u.x * t, from.y + sign * u.y * t}, radius});
            }
    }
    for (const auto& face : analysis.faces) {
        if (face.contourPts.size() < 2) continue;
        const double radius = 0.06 * face.bounds.width * W;
        for (std::size_t i = 0; i + 1 < face.contourPts.size(); ++i) {
            const PointD p = toPixels(face.contourPts[i]), q = toPixels(face.contourPts[i + 1]);
            // Stops at 0.75 because the segment's end is the next segment's 0; starting at 1.0 as
            // well would double the discs there.
            for (const double t : {0.0, 0.25, 0.5, 0.75})
                guards.push_back({{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}, radius});
        }
    }
    return guards;
}

Image removeStrayHair(const Image& image, const PhotoAnalysis& analysis, double amount, double faceW) {
    const Rect e = image.extent();
    const auto skin = PhotoAnalysis::mask(analysis.skinMask, e);
    const auto face = PhotoAnalysis::mask(analysis.faceMask, e);
    if (!skin || !face || !(faceW > 0) || e.isEmpty() || e.isInfinite()) return image;
    const Kernel& multiply = colorKernel("multiplyMasks");
    const Kernel& levels = colorKernel("levelsMask");
    // Never above 1, so small faces are not enlarged: a face 2500 pixels wide gives s = 0.4 and
    // rho = 4, one 800 wide gives 1 and 1.6.
    const double s = std::min(kDetectionFaceWidth / faceW, 1.0);
    const double rho = 1.6 / s;  // the strand radius in image pixels

    // The skin with small holes closed and its border pulled in by about 0.012 face widths.
    const Image skinCore =
        blur(shrunk(grown(skin->clampedToExtent(), 0.015 * faceW), 0.027 * faceW), 0.006 * faceW).cropped(e);
    // Pulled in from the face's border, which keeps hair along the outline out of the zone.
    const Image faceCore = blur(shrunk(face->clampedToExtent(), 0.04 * faceW), 0.015 * faceW).cropped(e);
    const Image zone = multiply.apply(e, {skinCore, faceCore, allowedZone(analysis, e, faceW)});
    const Image all = white(e);
    const Image strands = multiply.apply(e, {strandMap(image, s, e), zone, all});
    const Image blend = levels.apply(e, {strands, 0.0f, 0.5f});
    // The debug view paints the found strands in a flat colour and returns before any filling;
    // `amount` has no effect on it.
    if (debugBlemishSpots)
        return colorKernel("blendWithMasks")
            .apply(e, {image, Image::constant({1, 0.85f, 0, 1}).cropped(e), blend, all, 0.9f});

    // Each strand pixel takes the average of the non-strand pixels near it, with the fine skin
    // texture from 7ρ to the left and 4ρ below added back.
    const Image fillMask = levels.apply(e, {strands, 0.05f, 0.3f});
    // Strand pixels are weighted out before the blur and the weight is divided out afterwards, so
    // the hair's own colour does not leak into the average that replaces it.
    const Image around =
        blur(colorKernel("premultiplyByInverseMask").apply(e, {image, fillMask}).clampedToExtent(), 3 * rho).cropped(e);
    const Image fill = colorKernel("unpremultiplyOver").apply(e, {around, image});
    const Image o = image.clampedToExtent();
    const Image a = o.translated(7 * rho, 4 * rho).cropped(e);
    // Must have the same shift as `a`: their difference is then only the detail finer than rho,
    // without the colour of the place it comes from. At rho = 4 the shift is 28 and 16 pixels.
    const Image b = blur(o, rho).translated(7 * rho, 4 * rho).cropped(e);
    const Image textured = colorKernel("addDetail").apply(e, {fill, a, b, 1.0f});
    return colorKernel("blendWithMasks").apply(e, {image, textured, blend, all, float(std::min(amount, 1.0))});
}

}  // namespace velmora::beauty
