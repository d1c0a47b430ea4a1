#include "beauty/AIResiduals.h"

#include "analysis/AIResultStore.h"
#include "beauty/BeautyOperations.h"
#include "image/Kernels.h"

#include <algorithm>

namespace velmora::beauty {

namespace {

Rect placedCrop(const RectD& n, const Rect& E) {
    return {E.minX() + n.x * E.width, E.minY() + n.y * E.height, n.width * E.width, n.height * E.height};
}

// The crop's picture stretched onto R, its edge pixels repeating beyond it.
Image place(const Image& picture, const Rect& R, const Rect& extent) {
    const Rect own = picture.extent();
    return picture
        .transformed(Affine::translation(-own.x, -own.y)
                         .then(Affine::scale(R.width / own.width, R.height / own.height))
                         .then(Affine::translation(R.x, R.y)))
        .clampedToExtent()
        .cropped(extent);
}

Image region(const Rect& R, const Image& skin, const Rect& extent) {
    const float f = float(0.15 * R.width);
    const Image weight =
        colorKernel("rectWeight")
            .apply(extent, {float4{float(R.x), float(R.y), float(R.width), float(R.height)}, float4{f, f, f, f}});
    return times(weight, skin);
}

}  // namespace

double aiBlemishThreshold(double aiBlemish) { return 0.55 - 0.35 * std::min(aiBlemish, 1.0); }

Image applyAIRetouch(const Image& image, const PhotoAnalysis& analysis, const BeautyExtras& extras, const Image& skin,
                     const PhotoAnalysis::AIFaceModel& model) {
    const Rect E = image.extent();
    Image result = image;
    if (extras.aiBlemish > 0.01) {
        const float t = float(aiBlemishThreshold(extras.aiBlemish));
        const float weight = float(std::min(2 * extras.aiBlemish, 1.0));
        for (const auto& face : analysis.resolvedAIFaces(model)) {
            const Rect R = placedCrop(face.rect, E);
            if (R.intersected(E).isEmpty() || face.blemish.isEmpty() || face.blemishProb.isEmpty()) continue;
            const Image w =
                colorKernel("aiBlemishWeight").apply(E, {place(face.blemishProb, R, E), region(R, skin, E), t});
            result = colorKernel("aiResidual").apply(E, {result, place(face.blemish, R, E), w, weight});
        }
    }
    if (extras.aiSmooth > 0.01) {
        const float weight = float(std::min(extras.aiSmooth, 1.0));
        for (const auto& ref : extras.aiSkin) {
            const Rect R = placedCrop({ref.x, ref.y, ref.w, ref.h}, E);
            if (R.intersected(E).isEmpty()) continue;
            // The store answers only ids of its own form, so an id cannot name another file.
            const auto picture = AIResultStore::shared().image(ref.id);
            if (!picture) continue;
            // A residual's numbers are changes, not colours: read without colour management.
            result = colorKernel("aiResidual")
                         .apply(E, {result, place(resultImage(*picture, false), R, E), region(R, skin, E), weight});
        }
    }
    return result;
}

}  // namespace velmora::beauty
