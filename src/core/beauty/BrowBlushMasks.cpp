/*
 * Turns face landmarks into soft masks for brow make-up and blush, one image per call covering the
 * faces that have both eyes. Landmarks arrive as fractions of the photo and are scaled to pixels
 * first, with y growing upward; nearly every size after that is a multiple of eyeScale, so shapes
 * keep their proportions at any resolution. A brow is ordered into a centre line, tested for
 * placement, drawn as a strip of quads and blurred, while blush is built from ellipses placed
 * below the eyes. Shapes join a running mask together with the rectangle they can reach, and the
 * result is absent when nothing was drawn.
 */
#include "beauty/BrowBlushMasks.h"

#include "beauty/BeautyOperations.h"
#include "beauty/EyeRegions.h"
#include "beauty/MaskCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora::beauty {

namespace {

struct BrowStyle {
    double head, tail, peak, lift;  // widths and lift × the eye scale; peak a fraction of the length
};

// Any style other than 1 or 2 gets the last set. Style 1 has no lift, so its brow follows the
// landmarks without an added arch.
BrowStyle browStyle(int style) {
    if (style == 1) return {0.2, 0.08, 0.7, 0};
    if (style == 2) return {0.17, 0.06, 0.65, 0.07};
    return {0.19, 0.08, 0.55, 0.035};
}

PointD sum(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD diff(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
PointD mul(PointD a, double s) { return {a.x * s, a.y * s}; }
double dotOf(PointD a, PointD b) { return a.x * b.x + a.y * b.y; }
double lengthOf(PointD a) { return std::hypot(a.x, a.y); }

// The point at arc length t × total along Q, whose cumulative lengths are c.
PointD at(double t, double total, const std::vector<PointD>& Q, const std::vector<double>& c) {
    const std::size_t n = Q.size();
    // k is the end of the segment holding the point; the last segment is the fallback when no
    // interior point lies far enough along. Q needs at least two points. With c = {0, 10, 30} and
    // t = 0.5, the target 15 passes 10, so k = 2 and g = 5 / 20 = 0.25.
    std::size_t k = n < 3 ? 1 : n - 1;
    if (n >= 3)
        for (std::size_t i = 1; i + 1 < n; ++i)
            if (t * total <= c[i]) {
                k = i;
                break;
            }
    // The floor keeps two coinciding landmarks from dividing by zero.
    const double g = (t * total - c[k - 1]) / std::max(c[k] - c[k - 1], 0.001);
    return sum(Q[k - 1], mul(diff(Q[k], Q[k - 1]), g));
}

// A shape's mask and the rectangle outside which it is black.
struct Shape {
    Image mask;
    Rect bounds;
};

// One brow's shape drawn over its own box and softened; absent when it fails a placement test.
std::optional<Shape> brow(std::vector<PointD> Q, PointD L, PointD R, PointD u, double ew, const BrowStyle& s,
                          const Rect& extent) {
    // The end nearest the midline between the eyes is the head, so t runs from the nose outwards
    // on both sides of the face.
    const double midX = (L.x + R.x) / 2;
    std::size_t inner = 0, outer = 0;
    for (std::size_t i = 1; i < Q.size(); ++i) {
        if (std::abs(Q[i].x - midX) < std::abs(Q[inner].x - midX)) inner = i;
        if (std::abs(Q[i].x - midX) > std::abs(Q[outer].x - midX)) outer = i;
    }
    const PointD start = Q[inner];
    PointD dir = diff(Q[outer], start);
    const double length = lengthOf(dir);
    // Written as a negation so that a NaN length is rejected too, before the division below.
    if (!(length > 1)) return std::nullopt;
    dir = mul(dir, 1 / length);
    // Ordering by distance along the head-to-tail direction gives one forward-running line
    // whatever order the landmarks came in. It also makes the indices inner and outer stale, which
    // is why start was copied out.
    std::stable_sort(Q.begin(), Q.end(),
                     [&](PointD a, PointD b) { return dotOf(diff(a, start), dir) < dotOf(diff(b, start), dir); });
    PointD G{0, 0};
    for (const PointD& q : Q) G = sum(G, q);
    G = mul(G, 1.0 / double(Q.size()));
    const PointD eye = lengthOf(diff(G, L)) <= lengthOf(diff(G, R)) ? L : R;
    const double gap = dotOf(diff(G, eye), u);
    // The brow must sit above its nearer eye and have a plausible length: with ew = 100, a gap of
    // 30 to 150 pixels and a length of 60 to 240.
    if (!(gap > 0.3 * ew && gap < 1.5 * ew && length > 0.6 * ew && length < 2.4 * ew)) return std::nullopt;

    std::vector<double> c(Q.size(), 0);
    for (std::size_t i = 1; i < Q.size(); ++i) c[i] = c[i - 1] + lengthOf(diff(Q[i], Q[i - 1]));
    const double total = std::max(c.back(), 1.0);
    constexpr int kSteps = 24;
    std::vector<PointD> A, B;
    std::vector<double> o;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        // Two quarter waves that meet at 1 on the peak and fall to 0 at both ends, so the lift
        // leaves head and tail in place.
        const double arch = t < s.peak ? std::sin(std::numbers::pi / 2 * t / s.peak)
                                       : std::cos(std::numbers::pi / 2 * (t - s.peak) / (1 - s.peak));
        const PointD P = sum(at(t, total, Q, c), mul(u, arch * s.lift * ew));
        const double taper = t < 0.08 ? 0.75 + 0.25 * t / 0.08 : 1;
        // Half the width, shrinking from head to tail: for the default style with ew = 100, 9.5
        // pixels down to 4.
        const double hw = 0.5 * ew * (s.head + (s.tail - s.head) * std::pow(t, 1.4));
        A.push_back(sum(P, mul(u, taper * hw)));
        B.push_back(diff(P, mul(u, taper * hw)));
        // Opacity climbs from 0.3 at the head to 1 at t = 0.3, then eases to 0.7 at the tail, so
        // the brow starts faintly.
        o.push_back(t < 0.3 ? 0.3 + 0.7 * std::pow(t / 0.3, 0.8) : 1 - 0.3 * (t - 0.3) / 0.7);
    }
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto* side : {&A, &B})
        for (const PointD& p : *side)
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    const Rect box = Rect{x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4}.integral().intersected(extent);
    if (!(box.width > 2 && box.height > 2)) return std::nullopt;
    MaskCanvas canvas(box);
    for (int i = 0; i < kSteps; ++i) {
        const double g = (o[i] + o[i + 1]) / 2;
        canvas.fill({A[i], A[i + 1], B[i + 1], B[i]}, g);
        canvas.stroke({A[i + 1], B[i + 1]}, 1, g);  // hides the seam to the next piece
    }
    const double sigma = 0.035 * ew;
    // Black is laid under the strip so the mask has a value over the whole extent, and clamping
    // stops the blur from fading it at the photo's edges. The clamped image is endless, hence the
    // second crop.
    const Image soft = canvas.image()
                           .compositedOver(black(extent))
                           .cropped(extent)
                           .clampedToExtent()
                           .applyingFilter("CIGaussianBlur", {{"inputRadius", sigma}})
                           .cropped(extent);
    // The box grows by the blur's reach: with ew = 100, sigma is 3.5 and the margin 11 + 2 = 13
    // pixels.
    return Shape{soft, box.outset(std::ceil(3 * sigma) + 2)};
}

}  // namespace

// The eye width in pixels, but at least 16% of the face box's width, so a tiny or zero measured
// eye still gives usable sizes.
double eyeScale(const PhotoAnalysis::Face& face, double width) {
    return std::max(face.eyeWidth * width, 0.16 * face.bounds.width * width);
}

std::optional<Image> browShapeMask(const PhotoAnalysis& analysis, const Rect& extent, int style) {
    const double W = extent.width, H = extent.height;
    const BrowStyle s = browStyle(style);
    std::optional<Image> mask;
    for (const auto& face : analysis.faces) {
        if (!face.leftEye || !face.rightEye) continue;
        const PointD L{face.leftEye->x * W, face.leftEye->y * H}, R{face.rightEye->x * W, face.rightEye->y * H};
        const PointD d = diff(R, L);
        // Perpendicular to the eye line, so brows follow a tilted head. If the eyes coincide, u is
        // zero, the gap becomes 0 and brow() rejects the shape.
        PointD u = mul(PointD{-d.y, d.x}, 1 / std::max(lengthOf(d), 1.0));
        // Turned towards positive y, so that up is the same whichever eye lies further left.
        if (u.y < 0) u = mul(u, -1);
        const double ew = eyeScale(face, W);
        for (const auto* points : {&face.leftBrowPts, &face.rightBrowPts}) {
            if (points->size() <= 2) continue;
            std::vector<PointD> Q;
            for (const PointD& p : *points) Q.push_back({p.x * W, p.y * H});
            if (auto shape = brow(std::move(Q), L, R, u, ew, s, extent))
                uniteWithin(mask, shape->mask, shape->bounds, extent);
        }
    }
    if (!mask) return std::nullopt;
    return mask->cropped(extent);
}

std::optional<Image> blushStyleMask(const PhotoAnalysis& analysis, const Rect& extent, int style) {
    const double W = extent.width, H = extent.height;
    std::optional<Image> mask;
    // Centre offset (x away from the nose), outer radius, inner radius share, vertical semi-axis.
    const auto shape = [&](PointD centre, double r, double innerShare, double vertical) {
        uniteWithin(mask,
                    ellipse(centre, r, vertical, innerShare, extent).compositedOver(black(extent)).cropped(extent),
                    ellipseReach(centre, r, vertical, extent), extent);
    };
    for (const auto& face : analysis.faces) {
        if (!face.leftEye || !face.rightEye) continue;
        std::vector<PointD> eyes{{face.leftEye->x * W, face.leftEye->y * H},
                                 {face.rightEye->x * W, face.rightEye->y * H}};
        // The loop below takes index 0 as the eye with the smaller x, which makes side point away
        // from the nose.
        sortByX(eyes);
        const double ew = eyeScale(face, W);
        const PointD mid{(eyes[0].x + eyes[1].x) / 2, (eyes[0].y + eyes[1].y) / 2};
        for (int i = 0; i < 2; ++i) {
            const double side = i == 0 ? -1 : 1;
            const PointD e = eyes[std::size_t(i)];
            if (style == 1) {
                shape({e.x + side * 0.15 * ew, e.y - 0.95 * ew}, 0.5 * ew, 1 - 0.85, 0.42 * ew);
            } else if (style == 2) {
                // Six overlapping ellipses form a band rising outwards: from 0.15 ew out and 0.95
                // ew below the eye to 0.9 ew out and 0.25 ew below, with the radius shrinking from
                // 0.42 ew to 0.3 ew.
                for (int j = 0; j <= 5; ++j) {
                    const double f = j / 5.0;
                    shape({e.x + side * ew * (0.15 + 0.75 * f), e.y - ew * (0.95 - 0.7 * f)}, ew * (0.42 - 0.12 * f),
                          1 - 0.9, ew * (0.32 - 0.1 * f));
                }
            } else if (style == 3) {
                shape({e.x + side * 0.05 * ew, e.y - 0.75 * ew}, 0.5 * ew, 1 - 0.85, 0.3 * ew);
                // Centred between the eyes, so it is added on the first pass only.
                if (i == 0) shape({mid.x, mid.y - 0.65 * ew}, 0.45 * ew, 1 - 0.9, 0.2 * ew);  // across the nose
            } else {
                shape({e.x, e.y - 0.62 * ew}, 0.62 * ew, 1 - 0.9, 0.26 * ew);
            }
        }
    }
    if (!mask) return std::nullopt;
    return mask->cropped(extent);
}

}  // namespace velmora::beauty
