#include "beauty/EyeMakeup.h"

#include "beauty/BeautyOperations.h"
#include "beauty/BrowBlushMasks.h"
#include "beauty/EyeRegions.h"
#include "beauty/MaskCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace velmora::beauty {

namespace {

struct LinerStyle {
    double thickness, wingAngle, wingLength;  // radians; length × the eye scale
};

LinerStyle linerStyle(int style) {
    static constexpr LinerStyle kStyles[3] = {{1.0, 0.35, 0.17}, {1.25, 0.42, 0.3}, {1.45, 0.55, 0.42}};
    return kStyles[std::clamp(style, 0, 2)];
}

PointD sum(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
PointD diff(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
PointD mul(PointD a, double s) { return {a.x * s, a.y * s}; }
double lengthOf(PointD a) { return std::hypot(a.x, a.y); }

// A uniform Catmull-Rom spline through the line, 8 samples a segment, ending on its last point.
std::vector<PointD> catmullRom(const std::vector<PointD>& line) {
    const std::size_t m = line.size();
    std::vector<PointD> curve;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        const PointD P0 = line[i == 0 ? 0 : i - 1], P1 = line[i], P2 = line[i + 1], P3 = line[std::min(i + 2, m - 1)];
        for (int k = 0; k < 8; ++k) {
            const double t = k / 8.0, t2 = t * t, t3 = t2 * t;
            const auto c = [&](double p0, double p1, double p2, double p3) {
                return 0.5 * (2 * p1 + t * (p2 - p0) + t2 * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                              t3 * (3 * p1 - p0 - 3 * p2 + p3));
            };
            curve.push_back({c(P0.x, P1.x, P2.x, P3.x), c(P0.y, P1.y, P2.y, P3.y)});
        }
    }
    curve.push_back(line.back());
    return curve;
}

// The lash generator: a 32-bit xorshift, restarted for every eye so all eyes match.
class Lashes {
public:
    double next() {
        m_x ^= m_x << 13;
        m_x ^= m_x >> 17;
        m_x ^= m_x << 5;
        return double(m_x % 10000) / 10000;
    }

private:
    std::uint32_t m_x = 0x92d68ca2u;
};

void drawLiner(MaskCanvas& canvas, std::vector<PointD> curve, PointD C, bool leftOfMid, double h, double ew,
               const LinerStyle& style) {
    if (leftOfMid) std::reverse(curve.begin(), curve.end());  // inner corner to outer corner
    for (PointD& p : curve) p.y -= 0.08 * h;
    const std::size_t n = curve.size();
    std::vector<PointD> A(n), B(n);
    for (std::size_t j = 0; j < n; ++j) {
        const PointD T = diff(curve[std::min(j + 1, n - 1)], curve[j == 0 ? 0 : j - 1]);
        PointD N = mul(PointD{-T.y, T.x}, 1 / std::max(lengthOf(T), 0.001));
        const PointD out = diff(curve[j], C);
        if (out.x * N.x + out.y * N.y < 0) N = mul(N, -1);
        const double s = double(j) / double(std::max<std::size_t>(n - 1, 1));
        const double w = (0.006 + 0.03 * std::pow(s, 1.6)) * ew * style.thickness;
        A[j] = sum(curve[j], mul(N, w));
        B[j] = diff(curve[j], mul(N, 0.35 * w));
    }
    const std::size_t k = n > 3 ? n - 4 : 0;
    const PointD span = diff(curve[n - 1], curve[k]);
    const PointD D = mul(span, 1 / std::max(lengthOf(span), 0.001));
    const double a = leftOfMid ? -style.wingAngle : style.wingAngle;
    const PointD turned{D.x * std::cos(a) - D.y * std::sin(a), D.y * std::cos(a) + D.x * std::sin(a)};
    const PointD tip = sum(sum(curve[n - 1], mul(turned, ew * style.wingLength)), PointD{0, 0.02 * ew});
    std::vector<PointD> polygon = A;
    polygon.push_back(tip);
    polygon.insert(polygon.end(), B.rbegin(), B.rend());
    canvas.fill(polygon, 1);
}

void drawLashes(MaskCanvas& canvas, std::vector<PointD> curve, PointD C, bool leftOfMid, double h, double ew) {
    for (PointD& p : curve) p.y -= 0.06 * h;
    const std::size_t n = curve.size();
    Lashes random;
    for (int k = 1; k <= 43; ++k) {
        const double u1 = random.next(), u2 = random.next(), u3 = random.next(), u4 = random.next(), u5 = random.next();
        const double t = (k + 0.8 * (u1 - 0.5)) / 44;
        const auto idx = std::size_t(std::clamp(int(t * double(n - 1)), 0, int(n) - 1));
        const PointD base = curve[idx];
        const double o = leftOfMid ? 1 - t : t;             // 0 at the inner corner
        PointD dir{base.x - C.x, base.y - C.y + 0.3 * ew};  // fanning out from below the eye
        dir = mul(dir, 1 / std::max(lengthOf(dir), 0.001));
        const double len = (0.65 + 0.6 * u2) * (0.04 + 0.075 * o + 0.02 * std::sin(std::numbers::pi * t)) * ew;
        const double curl = leftOfMid ? -0.07 : 0.07, extra = k % 5 == 0 ? -0.015 : 0;
        const double bend = (0.04 * (u3 - 0.5) + o * curl + extra) * ew;
        const PointD end{base.x + dir.x * len + bend, base.y + dir.y * len};
        const PointD control{base.x + 0.55 * dir.x * len, base.y + 0.55 * dir.y * len - 0.015 * ew};
        std::vector<PointD> path;
        constexpr int kPieces = 12;  // the quadratic curve as a polyline
        for (int i = 0; i <= kPieces; ++i) {
            const double s = double(i) / kPieces, r = 1 - s;
            path.push_back({r * r * base.x + 2 * r * s * control.x + s * s * end.x,
                            r * r * base.y + 2 * r * s * control.y + s * s * end.y});
        }
        canvas.stroke(path, std::max((0.004 + 0.004 * u5) * ew, 0.5), 0.55 + 0.45 * u4);
    }
}

}  // namespace

std::optional<Image> eyeMakeupMask(const std::vector<PhotoAnalysis::Face>& faces, const Rect& extent, bool lashes,
                                   int liner) {
    const double W = extent.width, H = extent.height;
    const LinerStyle style = linerStyle(liner);
    std::vector<Image> kept;
    double largestScale = 0;
    for (const auto& face : faces) {
        if (!face.leftEye || !face.rightEye) continue;
        const double ew = eyeScale(face, W);
        largestScale = std::max(largestScale, ew);
        const double midX = W * (face.leftEye->x + face.rightEye->x) / 2;
        for (const auto* contour : {&face.leftEyePts, &face.rightEyePts}) {
            if (contour->size() <= 3) continue;
            std::vector<PointD> P;
            PointD C{0, 0};
            for (const PointD& p : *contour) {
                P.push_back({p.x * W, p.y * H});
                C = sum(C, P.back());
            }
            C = mul(C, 1.0 / double(P.size()));
            std::size_t lo = 0, hi = 0;
            double yMin = P[0].y, yMax = P[0].y;
            for (std::size_t i = 1; i < P.size(); ++i) {
                if (P[i].x < P[lo].x) lo = i;
                if (P[i].x > P[hi].x) hi = i;
                yMin = std::min(yMin, P[i].y), yMax = std::max(yMax, P[i].y);
            }
            std::vector<PointD> upper;
            for (const PointD& p : P)
                if (p.y > C.y && !(p == P[lo]) && !(p == P[hi])) upper.push_back(p);
            sortByX(upper);
            std::vector<PointD> line{P[lo]};
            line.insert(line.end(), upper.begin(), upper.end());
            line.push_back(P[hi]);
            if (line.size() < 3) continue;
            const Rect box = Rect{C.x - 1.2 * ew, C.y - 0.8 * ew, 2.4 * ew, 1.6 * ew}.integral().intersected(extent);
            if (!(box.width > 2 && box.height > 2)) continue;
            MaskCanvas canvas(box);
            const bool leftOfMid = C.x < midX;
            if (lashes) drawLashes(canvas, catmullRom(line), C, leftOfMid, yMax - yMin, ew);
            else drawLiner(canvas, catmullRom(line), C, leftOfMid, yMax - yMin, ew, style);
            kept.push_back(canvas.image());
        }
    }
    if (kept.empty()) return std::nullopt;
    Image mask = black(extent);
    for (const Image& drawing : kept)
        mask = maximumWithin(drawing.compositedOver(black(extent)), mask, drawing.extent(), extent);
    return mask.clampedToExtent()
        .applyingFilter("CIGaussianBlur", {{"inputRadius", std::max(0.004 * largestScale, 0.5)}})
        .cropped(extent);
}

Rect strokeBounds(const std::vector<PointD>& points, double width, const Rect& extent) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const PointD& p : points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return Rect{x0 - width, y0 - width, x1 - x0 + 2 * width, y1 - y0 + 2 * width}.integral().intersected(extent);
}

std::optional<Image> strokeMask(const std::vector<PointD>& points, double width, const Rect& extent) {
    if (points.size() < 2) return std::nullopt;
    const Rect box = strokeBounds(points, width, extent);
    if (!(box.width > 2 && box.height > 2)) return std::nullopt;
    MaskCanvas canvas(box);
    canvas.stroke(points, width, 1);
    return canvas.image().compositedOver(black(extent)).cropped(extent);
}

}  // namespace velmora::beauty
