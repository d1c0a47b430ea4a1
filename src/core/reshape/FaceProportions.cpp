#include "reshape/FaceProportions.h"

#include "reshape/ReshapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::reshape {

namespace {

struct Axis {
    PointD u{1, 0}, n{0, 1};
};

// A shift bounded by b; nothing when it is too small to show.
void boundedShift(WarpField& field, PointD c, PointD radii, PointD v, double b) {
    const double l = length(v);
    if (l > b) {
        if (b <= 0.05) return;
        v = v * (b / l);
    } else if (l <= 0.05) {
        return;
    }
    field.add(WarpStep::shiftRegion(c, radii, v));
}

std::optional<PointD> centroid(const std::vector<PointD>& points, double W, double H) {
    if (points.empty()) return std::nullopt;
    PointD sum;
    for (const PointD& p : points) sum = sum + pixels(p, W, H);
    return sum * (1.0 / double(points.size()));
}

// Symmetrises two points about the line through c across u.
void pair(WarpField& field, const std::optional<PointD>& p1, const std::optional<PointD>& p2, double rx, double ry,
          PointD c, PointD u, double a) {
    if (!p1 || !p2) return;
    const auto mirror = [&](PointD q) { return q - u * (2 * dot(q - c, u)); };
    const PointD t = (*p1 + mirror(*p2)) * 0.5;
    const double b = 0.2 * std::min(rx, ry);
    boundedShift(field, *p1, {rx, ry}, (t - *p1) * a, b);
    boundedShift(field, *p2, {rx, ry}, (mirror(t) - *p2) * a, b);
}

// Free room below P along −n, as a fraction of L, from the analysis's person and clothes masks.
double room(const PhotoAnalysis* analysis, const Axis& axis, PointD P, double L, double width, const Rect& extent) {
    if (!analysis) return 1;
    const auto present = [](const MaskImage& mask) { return mask && !mask->empty() ? mask.get() : nullptr; };
    const Bitmap8* other = present(analysis->skinParseOther);
    const Bitmap8* person = present(analysis->personMask);
    const Bitmap8* skin = present(analysis->skinMask);
    std::optional<double> best;
    for (const double f : {-0.5, -0.25, 0.0, 0.25, 0.5}) {
        const PointD e = P + axis.u * (f * width);
        if (!other && !person) continue;
        for (int i = 0; i <= 48; ++i) {
            const double dist = i * 1.3 * L / 48;
            const PointD q = e - axis.n * dist;
            bool hit = false;
            if (other) {
                const auto v = maskValueAt(*other, extent, q);
                hit = v && *v > 0.5;
            } else {
                const auto v = maskValueAt(*person, extent, q);
                const auto k = skin ? maskValueAt(*skin, extent, q) : std::nullopt;
                hit = v && *v > 0.5 && (!skin || !k || *k < 0.4);
            }
            if (hit) {
                best = std::min(best.value_or(dist), dist);
                break;
            }
        }
    }
    if (!best) return 1;
    return std::min(*best / L, 1.0);
}

void doubleChin(WarpField& field, const PhotoAnalysis::Face& face, double amount, const Axis& axis, const RectD& F,
                const Rect& extent, const PhotoAnalysis* analysis) {
    const double W = extent.width, H = extent.height, w = F.width, h = F.height;
    const PointD C = pixels(*face.chin, W, H);
    const PointD R = face.mouth ? pixels(*face.mouth, W, H) : C + PointD{0, 0.2 * h};
    const double d = std::max(distance(R, C), 0.15 * h);
    const double j = face.jawLeft && face.jawRight ? std::fabs(face.jawRight->x - face.jawLeft->x) * W : 0.7 * w;
    const PointD u = axis.u, n = axis.n;
    std::vector<PointD> lower;
    for (const PointD& q : face.contourPts) {
        const PointD p = pixels(q, W, H);
        if (dot(p - R, n) < -0.3 * d) lower.push_back(p);
    }
    std::stable_sort(lower.begin(), lower.end(), [&](PointD a, PointD b) { return dot(a, u) < dot(b, u); });
    double o = 0;
    if (!lower.empty()) {
        const double a = dot(lower.front(), u), z = dot(lower.back(), u), span = z - a;
        if (span > 1) o = (dot(C, u) - (a + z) / 2) / (span / 2);
    }
    if (const double t = std::clamp((std::fabs(o) - 0.1) / 0.3, 0.0, 1.0); t > 0) {
        const double sigma = o > 0 ? -1 : 1, k = 2 * std::fabs(o) < 1 ? 2 * std::fabs(o) : 1;
        const PointD g = n + u * (0.8 * k * sigma);
        const double gl = std::max(length(g), 0.000001);
        const double wide = std::max(0.5 * j, 0.9 * d);
        const double r = room(analysis, axis, C, 0.87 * d, wide, extent);
        if (r > 0.3)
            for (int twice = 0; twice < 2; ++twice)
                boundedShift(field, C - n * (0.45 * d * r), {wide, 0.42 * d * r}, g * (amount * t * d * 0.26 / gl),
                             0.4 * std::min(0.42 * d * r, wide));
    }
    if (std::fabs(o) > 0.35) {
        const double dd = 0.85 * d;
        std::optional<PointD> last;
        for (const PointD& p : lower) {
            if ((dot(p, u) - dot(C, u)) * o >= 0) continue;
            if (distance(p, C) <= 0.5 * dd) continue;
            if (last && distance(p, *last) < 0.7 * dd) continue;
            const double r = room(analysis, axis, p, 1.15 * dd, dd, extent);
            if (r > 0.3)
                boundedShift(field, p - n * (0.6 * dd * r), {dd, 0.55 * dd * r}, n * (amount * 0.3 * dd),
                             0.4 * std::min(0.55 * dd * r, dd));
            last = p;
        }
    }
}

}  // namespace

std::optional<double> maskValueAt(const Bitmap8& mask, const Rect& extent, PointD p) {
    if (mask.empty() || !(extent.width > 0) || !(extent.height > 0)) return std::nullopt;
    const double sx = mask.width / extent.width, sy = mask.height / extent.height;
    const double col = std::floor((p.x - extent.x) * sx), row = std::floor((extent.maxY() - p.y) * sy);
    if (!(col >= 0 && col < mask.width && row >= 0 && row < mask.height)) return std::nullopt;
    return mask.row(int(row))[std::size_t(col) * std::size_t(mask.channels)] / 255.0;
}

void addFaceProportions(WarpField& field, const PhotoAnalysis::Face& face, const BeautySettings& s, const Rect& extent,
                        const PhotoAnalysis* analysis) {
    const BeautyExtras& x = s.extra;
    if (std::ranges::none_of(BeautyExtras::faceShapeExtras(), [&](auto f) { return std::fabs(x.*f) > 0.005; })) return;
    const double W = extent.width, H = extent.height;
    const RectD F = faceRect(face.bounds, extent);
    const double w = F.width, h = F.height;
    std::vector<PointD> eyes;
    for (const auto& e : {face.leftEye, face.rightEye})
        if (e) eyes.push_back(pixels(*e, W, H));
    std::stable_sort(eyes.begin(), eyes.end(), [](PointD a, PointD b) { return a.x < b.x; });
    const double e = std::max(face.eyeWidth * W, 0.16 * w);
    Axis axis;
    if (eyes.size() == 2 && distance(eyes[0], eyes[1]) > 1)
        axis.u = (eyes[1] - eyes[0]) * (1 / distance(eyes[0], eyes[1]));
    axis.n = {-axis.u.y, axis.u.x};
    const PointD u = axis.u, n = axis.n;
    const PointD m = eyes.size() == 2 ? (eyes[0] + eyes[1]) * 0.5 : PointD{F.midX(), F.y + 0.62 * h};
    const double noseW = std::max(face.noseSize.width * W, 0.18 * w),
                 noseH = std::max(face.noseSize.height * H, 0.2 * h);
    const double mouthW = std::max(face.mouthSize.width * W, 0.3 * w),
                 mouthH = std::max(face.mouthSize.height * H, 0.08 * h);

    if (eyes.size() == 2) {
        if (x.faceSymmetry > 0.005) {
            const double a = x.faceSymmetry;
            pair(field, eyes[0], eyes[1], 1.3 * e, e, m, u, a);
            if (!face.leftBrowPts.empty() && !face.rightBrowPts.empty()) {
                PointD b1 = *centroid(face.leftBrowPts, W, H), b2 = *centroid(face.rightBrowPts, W, H);
                if (b2.x < b1.x) std::swap(b1, b2);
                pair(field, b1, b2, 1.3 * e, 0.7 * e, m, u, a);
            }
            if (face.lipPts.size() >= 3) {
                PointD lo = pixels(face.lipPts[0], W, H), hi = lo;
                for (const PointD& q : face.lipPts) {
                    const PointD p = pixels(q, W, H);
                    if (p.x < lo.x) lo = p;
                    if (p.x > hi.x) hi = p;
                }
                const double M = std::max(face.mouthSize.width * W, e);
                pair(field, lo, hi, 0.45 * M, 0.35 * M, m, u, a);
            }
            if (face.jawLeft && face.jawRight) {
                PointD j1 = pixels(*face.jawLeft, W, H), j2 = pixels(*face.jawRight, W, H);
                if (j2.x < j1.x) std::swap(j1, j2);
                pair(field, j1, j2, 0.25 * w, 0.25 * h, m, u, a);
            }
        }
        if (std::fabs(x.eyeDistance) > 0.005)
            for (int i = 0; i < 2; ++i)
                boundedShift(field, eyes[std::size_t(i)], {1.25 * e, 0.95 * e},
                             u * ((i ? 1 : -1) * x.eyeDistance * 0.2 * e), 0.2 * std::min(1.25 * e, 0.95 * e));
        if (std::fabs(x.eyeHeight) > 0.005)
            for (const PointD& eye : eyes)
                boundedShift(field, eye + n * (0.25 * e), {1.4 * e, 1.5 * e}, n * (x.eyeHeight * 0.2 * e),
                             0.2 * std::min(1.4 * e, 1.5 * e));
        if (std::fabs(x.eyeTilt) > 0.005)
            for (int i = 0; i < 2; ++i)
                field.add(WarpStep::twistRegion(eyes[std::size_t(i)], 1.2 * e, (i ? 0.22 : -0.22) * x.eyeTilt));
    }
    if (face.nose) {
        const PointD N = pixels(*face.nose, W, H);
        if (std::fabs(x.noseLength) > 0.005)
            boundedShift(field, N, {1.1 * noseW, 0.95 * noseH}, n * (-x.noseLength * 0.2 * noseH),
                         0.2 * std::min(1.1 * noseW, 0.95 * noseH));
        if (x.noseBridge > 0.005) {
            const double b = std::max(noseW, 0.24 * w), l = std::max(noseH, distance(N, m));
            field.add(WarpStep::slim((m + N) * 0.5, {0.75 * b, 0.8 * l}, 0.55 * x.noseBridge));
        }
    }
    if (std::fabs(x.mouthWidth) > 0.005 && face.mouth)
        field.add(WarpStep::slim(pixels(*face.mouth, W, H), {0.95 * mouthW, 1.8 * mouthH}, -0.28 * x.mouthWidth));
    if (std::fabs(x.foreheadHeight) > 0.005) {
        std::vector<PointD> brows = face.leftBrowPts;
        brows.insert(brows.end(), face.rightBrowPts.begin(), face.rightBrowPts.end());
        const PointD B = brows.empty() ? m + n * (0.6 * e) : *centroid(brows, W, H);
        boundedShift(field, B + n * (0.28 * h), {0.55 * w, 0.32 * h}, n * (x.foreheadHeight * 0.09 * h),
                     0.2 * std::min(0.55 * w, 0.32 * h));
    }
    if (x.doubleChin > 0.005 && face.chin) doubleChin(field, face, x.doubleChin, axis, F, extent, analysis);
}

}  // namespace velmora::reshape
