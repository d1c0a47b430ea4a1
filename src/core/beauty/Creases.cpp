#include "beauty/Creases.h"

#include "beauty/Blemishes.h"
#include "image/Kernels.h"
#include "render/stages/StageTools.h"

#include <algorithm>
#include <cmath>

namespace velmora::beauty {

namespace {

constexpr double kDetectionFaceWidth = 380;  // creases are found where faces are at most this wide

Image blur(const Image& image, double sigma) {
    return image.clampedToExtent().applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}});
}

}  // namespace

Image dodgeCreases(const Image& image, const Image& zones, const Image& skin, const Image& nose, double faceWidth,
                   double width) {
    const Rect E = image.extent();
    const double s = std::min(kDetectionFaceWidth / faceWidth, 1.0);
    const double t = std::max(faceWidth * s / 90, 1.2) * width;
    const Image small = image.transformed(Affine::scale(s, s)).clampedToExtent();
    const Rect Er = Rect{E.x * s, E.y * s, E.width * s, E.height * s}.integral();
    // The base the detail is taken above: a wide blur, as smooth worked out on a reduced copy.
    const Image lo = lowResBlur(small.cropped(Er), 2.5 * t, Er).clampedToExtent();
    // One luma detail for both readers: the blurred detail and the structure tensor.
    const Image detail = lumaDetail(small, lo, Er);
    const Image det = blur(detail, 0.5 * t).cropped(Er);
    const Image tensor = detailTensor(detail, t, Er);
    const Image crease = blur(colorKernel("creaseMask")
                                  .apply(Er, {det, tensor})
                                  .clampedToExtent()
                                  .applyingFilter("CIMorphologyMaximum", {{"inputRadius", std::max(0.6 * t, 1.0)}}),
                              0.6 * t)
                             .transformed(Affine::scale(1 / s, 1 / s))
                             .cropped(E);
    // Nose wings and nostrils are never dodged.
    const Image m = times(colorKernel("multiplyMasks").apply(E, {crease, zones, skin}), inverted(nose).cropped(E));
    if (debugBlemishSpots)
        return colorKernel("blendWithMasks")
            .apply(E, {image, Image::constant({0.2f, 0.9f, 1.0f, 1}).cropped(E), m, white(E), 0.85f});
    const Image narrow = lowResBlur(image, 0.6 * t / s, E);
    const Image wide = lowResBlur(image, 4 * t / s, E);
    return colorKernel("dodgeCreases").apply(E, {image, narrow, wide, m, 2.4f});
}

Image lift(const Image& image, const Image& region, const Image& skin, const Image& strength, double amount,
           double faceW, const std::optional<Rect>& skinLit) {
    if (amount <= 0.005) return image;
    const Rect E = image.extent();
    const Image m = colorKernel("multiplyMasks").apply(E, {region, strength, white(E)});
    const Image P = premultiplied(image, skin, skinLit);
    const Image small = lowResBlur(P, 0.012 * faceW, E);
    const Image large = lowResBlur(P, 0.05 * faceW, E);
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
