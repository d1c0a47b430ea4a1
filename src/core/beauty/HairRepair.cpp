/*
 * Repairs grey hair, scalp showing at the roots and light partings, in that order, each on the
 * result of the one before. The hair channel is required, while the face channel only helps to
 * keep fills off the face. Grey and root repairs share one map of the surrounding hair colour,
 * made before either changes the photo. The root and parting fills are also limited to rectangles
 * placed from each face's bounds.
 */
#include "beauty/HairRepair.h"

#include "beauty/BeautyOperations.h"
#include "image/Kernels.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>

namespace velmora::beauty {

namespace {

Image blur(const Image& image, double sigma) {
    return image.applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
}

Image rootFill(const Image& image, const PhotoAnalysis& analysis, const Image& hair, const Image& local, double amount,
               double faceW) {
    const Rect e = image.extent();
    Image notFace = white(e);
    // The face is grown before it is blurred and inverted, so the fill fades out short of the
    // hairline instead of running onto the forehead. Without a face channel the mask stays white
    // and holds nothing back.
    if (const auto face = skinChannel(analysis, 0, e))
        notFace =
            inverted(blur(face->applyingFilter("CIMorphologyMaximum", {{"inputRadius", std::max(0.03 * faceW, 1.0)}})
                              .clampedToExtent(),
                          0.015 * faceW)
                         .cropped(e));
    const Image solidHair = colorKernel("levelsMask").apply(e, {hair, 0.45f, 0.85f});
    // A product, so scalp is filled only where solid hair, a search rectangle and the area off the
    // face all meet.
    const Image region = times(times(solidHair, hairSearchRegions(analysis, e, false)), notFace);
    const Image fine = blur(image.clampedToExtent(), std::max(0.004 * faceW, 0.8)).cropped(e);
    const Image skinP = colorKernel("skinProbability").apply(e, {image});
    return colorKernel("scalpFill").apply(e, {image, local, fine, region, skinP, float(std::min(amount, 1.0))});
}

Image partingFill(const Image& image, const PhotoAnalysis& analysis, const Image& hair, double amount, double faceW) {
    const Rect e = image.extent();
    const Kernels& k = Kernels::shared();
    // A closing at quarter scale shuts narrow gaps in the hair mask, such as a parting.
    const double r = std::max(0.05 * faceW * 0.25, 1.0);
    const Image closed = blur(hair.transformed(Affine::scale(0.25, 0.25))
                                  .applyingFilter("CIMorphologyMaximum", {{"inputRadius", r}})
                                  .applyingFilter("CIMorphologyMinimum", {{"inputRadius", r}})
                                  .clampedToExtent(),
                              0.5 * r)
                             .transformed(Affine::scale(4, 4))
                             .cropped(e);
    const Image skinP = colorKernel("skinProbability").apply(e, {image});
    const auto face = skinChannel(analysis, 0, e);
    // Black stands for no face anywhere, so the parting search still runs without a face channel.
    const Image faceSoft = face ? lowResBlur(*face, 0.03 * faceW, e) : black(e);
    const double d = std::max(0.03 * faceW, 2.0);
    // Uses the closed mask, since the raw hair mask may have a hole exactly where the parting
    // lies.
    const Image inside = times(closed, hairSearchRegions(analysis, e, true));
    const Image parting = k.sampled("partMask", e, 3 * d,
                                    {image.clampedToExtent(), inside.clampedToExtent(), faceSoft.clampedToExtent(),
                                     skinP.clampedToExtent(), float(d)});
    // Growing and softening the found parting takes in its half-light edges, which would otherwise
    // remain as thin outlines beside the fill.
    const Image widened =
        blur(parting.clampedToExtent().applyingFilter("CIMorphologyMaximum", {{"inputRadius", std::max(0.2 * d, 1.0)}}),
             std::max(0.1 * d, 0.8))
            .cropped(e);
    return k.sampled("partFill", e, 3 * d,
                     {image.clampedToExtent(), widened.clampedToExtent(), skinP.clampedToExtent(), float(d),
                      float(std::min(1.8 * amount, 1.0))});
}

}  // namespace

Image hairSearchRegions(const PhotoAnalysis& analysis, const Rect& e, bool parting) {
    const Kernel& rectWeight = colorKernel("rectWeight");
    const double W = std::trunc(e.width), H = std::trunc(e.height);
    Image merged = black(e);
    for (const auto& face : analysis.faces) {
        const double x = face.bounds.x * W, w = face.bounds.width * W, h = face.bounds.height * H;
        // With y growing upwards this is the upper edge of the face.
        const double top = (face.bounds.y + face.bounds.height) * H;
        // The rectangle starts a little below the top of the face and reaches far above it. For
        // scalp, a face 400 wide and 500 high with its top at y 1500 gives y 1400 to 2150 and 100
        // px extra on either side.
        const float4 rect = parting ? float4{float(x - 0.2 * w), float(top - 0.12 * h), float(1.4 * w), float(1.4 * h)}
                                    : float4{float(x - 0.25 * w), float(top - 0.2 * h), float(1.5 * w), float(1.5 * h)};
        const float4 feather = parting ? float4{float(0.15 * w), float(0.1 * h), float(0.15 * w), 0}
                                       : float4{float(0.15 * w), float(0.12 * h), float(0.15 * w), 0};
        // The maximum keeps overlapping rectangles of neighbouring faces from adding up beyond
        // full weight.
        merged = maximum(rectWeight.apply(e, {rect, feather}), merged, e);
    }
    return merged;
}

Image applyHairRepair(const Image& image, const PhotoAnalysis& analysis, const BeautyExtras& x, double faceW) {
    const bool grey = x.grayHair > 0.01, roots = x.hairRootFill > 0.01, parting = x.hairPartFill > 0.01;
    if (!grey && !roots && !parting) return image;
    const Rect e = image.extent();
    const auto hair = skinChannel(analysis, 2, e);
    if (!hair) return image;
    // The hair's own colour nearby, taken once from the image as it enters the repairs.
    const Image local =
        colorKernel("unpremultiplyOver")
            .apply(e, {lowResBlur(colorKernel("premultiplyByMask").apply(e, {image, *hair}), 0.12 * faceW, e), image});
    Image out = image;
    // The setting is scaled by 1.5 and capped, so it is at full strength from about 0.67.
    if (grey) out = colorKernel("grayHair").apply(e, {out, local, *hair, float(std::min(1.5 * x.grayHair, 1.0))});
    // Takes the grey-repaired photo but the earlier `local`, so the scalp's target colour does not
    // depend on whether the grey repair ran.
    if (roots) out = rootFill(out, analysis, *hair, local, x.hairRootFill, faceW);
    if (parting) out = partingFill(out, analysis, *hair, x.hairPartFill, faceW);
    return out;
}

}  // namespace velmora::beauty
