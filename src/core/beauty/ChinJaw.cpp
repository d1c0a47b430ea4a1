/*
 * Builds soft masks below chins and along jawlines from face landmarks, keeps them to body skin
 * and relights the photo through them. The shapes of all faces are gathered first; then the neck
 * shading is evened out and the jaw shadow laid over that result. Landmarks are fractions of the
 * photo with y growing upwards, so a lower point has the smaller y.
 */
#include "beauty/ChinJaw.h"

#include "beauty/BeautyOperations.h"
#include "beauty/EyeRegions.h"
#include "image/Kernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::beauty {

namespace {

// The length is the unit for the blob sizes, offsets and steps, so they grow with the face.
struct LowerFace {
    PointD chin;    // pixels
    PointD origin;  // the mouth, else 0.2 face heights above the chin
    double length;  // from the origin to the chin, at least 0.15 face heights
};

std::optional<LowerFace> lowerFace(const PhotoAnalysis::Face& face, const Rect& extent) {
    if (!face.chin) return std::nullopt;
    const double W = extent.width, H = extent.height;
    const double faceHeight = face.bounds.height * std::trunc(H);
    const PointD c{face.chin->x * W, face.chin->y * H};
    const PointD o = face.mouth ? PointD{face.mouth->x * W, face.mouth->y * H} : PointD{c.x, c.y + 0.2 * faceHeight};
    // The floor keeps shapes from shrinking when mouth and chin lie close: in a face 400 pixels
    // high, a mouth 40 above the chin still gives 60.
    return LowerFace{c, o, std::max(std::hypot(o.x - c.x, o.y - c.y), 0.15 * faceHeight)};
}

// A soft ellipse: white inside `inner` × rx, black from rx; vertical radius ry.
Image blob(PointD centre, double rx, double ry, double inner, const Rect& extent) {
    return ellipse(centre, rx, ry, inner, extent).compositedOver(black(extent)).cropped(extent);
}

}  // namespace

// Measures along the eye line, so that a tilted head does not count as a turn. With the lower
// contour spanning 100 to 300 and the chin at 230, the result is (230 - 200) / 100 = 0.3.
double chinTurn(const PhotoAnalysis::Face& face, const Rect& extent) {
    if (!face.chin || !face.leftEye || !face.rightEye) return 0;
    const double W = extent.width, H = extent.height;
    std::vector<PointD> eyes{{face.leftEye->x * W, face.leftEye->y * H}, {face.rightEye->x * W, face.rightEye->y * H}};
    // With u pointing towards greater x, the cross product below is negative for points under the
    // origin, whichever eye is named left.
    sortByX(eyes);
    const double span = std::hypot(eyes[1].x - eyes[0].x, eyes[1].y - eyes[0].y);
    const PointD u{(eyes[1].x - eyes[0].x) / std::max(1.0, span), (eyes[1].y - eyes[0].y) / std::max(1.0, span)};
    const LowerFace f = *lowerFace(face, extent);
    std::vector<double> along;
    for (const PointD& n : face.contourPts) {
        const PointD p{n.x * W, n.y * H};
        const PointD d{p.x - f.origin.x, p.y - f.origin.y};
        if (u.x * d.y - u.y * d.x < -0.3 * f.length) along.push_back(p.x * u.x + p.y * u.y);
    }
    if (along.empty()) return 0;
    const auto [lo, hi] = std::minmax_element(along.begin(), along.end());
    if (!(*hi - *lo > 1)) return 0;
    return (f.chin.x * u.x + f.chin.y * u.y - (*lo + *hi) / 2) / ((*hi - *lo) / 2);
}

// With neither a body channel nor a face mask, the whole skin mask is returned, face included.
std::optional<Image> neckSkin(const PhotoAnalysis& analysis, const Rect& extent) {
    const auto skin = PhotoAnalysis::mask(analysis.skinMask, extent);
    if (!skin) return std::nullopt;
    if (const auto body = skinChannel(analysis, 1, extent)) return times(*body, *skin);
    if (const auto face = PhotoAnalysis::mask(analysis.faceMask, extent)) return times(*skin, inverted(*face));
    return skin;
}

Image applyChinAndJawLight(const Image& image, const PhotoAnalysis& analysis, const BeautySettings& settings,
                           const StrengthMaps& maps) {
    const double doubleChin = settings.extra.doubleChin, jawDefine = settings.extra.jawDefine;
    if (!(doubleChin > 0.01) && !(jawDefine > 0.01)) return image;
    const Rect e = image.extent();
    const auto N = neckSkin(analysis, e);
    if (!N) return image;
    const double W = e.width;

    // The blurs cover all faces at once, so the largest lower face sets their radii; starting at 1
    // keeps these above zero.
    double Lmax = 1;
    std::optional<Image> chins, jaws;
    for (const auto& face : analysis.faces) {
        const auto f = lowerFace(face, e);
        if (!f) continue;
        const double L = f->length;
        Lmax = std::max(Lmax, L);
        const double faceWidth = face.bounds.width * std::trunc(W);
        const double jw =
            face.jawLeft && face.jawRight ? std::abs(face.jawRight->x - face.jawLeft->x) * W : 0.7 * faceWidth;
        // The ellipse fades out as the face turns away.
        const double t = (std::abs(chinTurn(face, e)) - 0.1) / 0.3;
        // A turn up to 0.1 keeps full weight, 0.25 gives half, and from 0.4 on the ellipse is left
        // out.
        const double w = t < 0 ? 1 : 1 - t;
        if (t < 1 && w > 0.01) {
            const double rx = std::max(L, 0.42 * jw);
            const float k = float(w);
            const PointD centre{f->chin.x, f->chin.y - 0.4 * L};
            const Image ellipse = blob(centre, rx, 0.65 * L, 0.3, e)
                                      .applyingFilter("CIColorMatrix", {{"inputRVector", float4{k, 0, 0, 0}},
                                                                        {"inputGVector", float4{0, k, 0, 0}},
                                                                        {"inputBVector", float4{0, 0, k, 0}}});
            uniteWithin(chins, ellipse, ellipseReach(centre, rx, 0.65 * L, e), e);
        }
        std::vector<PointD> path;
        for (const PointD& n : face.contourPts)
            if (n.y * e.height < f->origin.y - 0.15 * L) path.push_back({n.x * W, n.y * e.height});
        path.push_back(f->chin);
        sortByX(path);
        for (std::size_t i = 0; i < path.size(); ++i) {
            const PointD p = path[i], q = path[std::min(i + 1, path.size() - 1)];
            // With L = 100, points 50 pixels apart get floor(50 / 8) = 6 blobs. The last point is
            // paired with itself and gets one.
            const int steps = std::max(int(std::floor(std::hypot(q.x - p.x, q.y - p.y) / (0.08 * L))), 1);
            for (int k = 0; k < steps; ++k) {
                const PointD at{p.x + (q.x - p.x) * k / steps, p.y + (q.y - p.y) * k / steps};
                // Lowered by its own vertical radius, the blob has its top edge at the path point.
                const PointD centre{at.x, at.y - 0.22 * L};
                uniteWithin(jaws, blob(centre, 0.3 * L, 0.22 * L, 0.1, e), ellipseReach(centre, 0.3 * L, 0.22 * L, e),
                            e);
            }
        }
    }

    Image R = image;
    if (doubleChin > 0.01 && chins) {
        const Image M = times(chins->cropped(e), *N);
        const Image weight = scaled(M, maps.general);
        const float amount = float(std::min(1.2 * doubleChin, 1.0));
        // The second pass takes its mask-weighted blurs afresh from the first pass's result.
        for (int pass = 0; pass < 2; ++pass) {
            const Image P = colorKernel("premultiplyByMask").apply(e, {R, M});
            const Image small = colorKernel("unpremultiplyOver").apply(e, {lowResBlur(P, 0.03 * Lmax, e), R});
            const Image large = colorKernel("unpremultiplyOver").apply(e, {lowResBlur(P, 0.28 * Lmax, e), R});
            R = colorKernel("dodgeBurn").apply(e, {R, small, large, weight, amount});
        }
    }
    // A double chin setting alone also shades the jaw: 0.8 gives 0.2, a tone amount of -0.08. That
    // is why the jaw path is built whichever setting is on.
    const double jawAmount = jawDefine + 0.25 * doubleChin;
    if (jawAmount > 0.01 && jaws) {
        // Clamping keeps the blur from fading at the photo's edges. The skin mask is applied after
        // it, so the widened band cannot spill off the body skin.
        const Image band = jaws->cropped(e)
                               .clampedToExtent()
                               .applyingFilter("CIGaussianBlur", {{"inputRadius", 0.1 * Lmax}})
                               .cropped(e);
        const Image J = times(band, *N);
        R = colorKernel("toneMask").apply(e, {R, scaled(J, maps.general), float(-0.4 * std::min(jawAmount, 1.2))});
    }
    return R;
}

}  // namespace velmora::beauty
