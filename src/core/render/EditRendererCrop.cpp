/*
 * Applies the crop settings to a picture: flips, perspective, zoom, shift and rotation first, then
 * the crop rectangle, then quarter turns. Corners are computed around the frame's centre with y
 * up, and the crop stage moves them to the image's own centre. With constrain set they are
 * enlarged until they cover the frame; otherwise uncovered parts turn white.
 */
#include "render/EditRenderer.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kMaxTilt = 25 * kDegree;  // ±100 of perspective

// The zoom at which the corners cover the centred frame: 1 when they already do, else the cover
// is bracketed by doubling (up to 64) and narrowed by 40 halvings, plus 0.2 % so no edge pixel
// of the background shows.
double coveringZoom(const std::array<PointD, 4>& corners, double width, double height) {
    const std::vector<PointD> quad(corners.begin(), corners.end());
    const std::vector<PointD> frame{
        PointD{-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
    const auto coversAt = [&](double q) { return quadrilateralCovers(quad, frame, q, width, height); };
    if (coversAt(1)) return 1;
    double lo = 1, hi = 1;
    // Leaves lo at a zoom that fails and hi at one that covers, or at 64. If 3 is needed, 2 fails
    // and 4 covers, so the halvings search between 2 and 4.
    do {
        lo = hi;
        hi *= 2;
    } while (!coversAt(hi) && hi < 64);
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        if (coversAt(mid)) hi = mid;
        else lo = mid;
    }
    return hi > 1 ? hi * 1.002 : hi;
}

Image atOrigin(const Image& image) {
    const Rect e = image.extent();
    return image.translated(-e.x, -e.y);
}

}  // namespace

// Returns bottom-left, bottom-right, top-right, top-left of the unflipped frame; the perspective
// filter's inputs rely on this order.
std::array<PointD, 4> EditRenderer::transformCorners(const CropSettings& s, double width, double height) {
    const double eye = 0.9 * std::hypot(width, height);  // distance of the virtual eye
    const double tv = s.vertical / -100 * kMaxTilt, th = s.horizontal / 100 * kMaxTilt;
    // Stretch widens and flattens by the same factor, keeping the area: 100 gives 1.414 times the
    // width and 1/1.414 of the height.
    const double stretch = std::exp2(s.stretch / 200), zoom = std::max(s.scale / 100, 0.1);
    const double rotation = -s.angle * kDegree;
    const double ox = s.offsetX / 100 * width * 0.25, oy = s.offsetY / 100 * height * 0.25;
    std::array<PointD, 4> corners{
        PointD{-width / 2, -height / 2}, {width / 2, -height / 2}, {width / 2, height / 2}, {-width / 2, height / 2}};
    for (PointD& c : corners) {
        const double x = s.flipH ? -c.x : c.x, y = s.flipV ? -c.y : c.y;
        const double a = -x * std::sin(th);
        // The depth floor limits the magnification to 20 and keeps the division away from zero and
        // negative depths.
        const double z = std::max(std::cos(tv) * a + std::sin(tv) * y + eye, 0.05 * eye);
        const double p = eye / z;
        const double X = x * std::cos(th) * p * stretch * zoom + ox;
        const double Y = p * (y * std::cos(tv) - a * std::sin(tv)) / stretch * zoom + oy;
        c = {std::cos(rotation) * X - std::sin(rotation) * Y, std::cos(rotation) * Y + std::sin(rotation) * X};
    }
    if (s.constrain) {
        const double f = coveringZoom(corners, width, height);
        for (PointD& c : corners) c = {c.x * f, c.y * f};
    }
    return corners;
}

Image EditRenderer::crop(const Image& image, const CropSettings& s) const {
    if (s.isIdentity()) return image;
    const Rect e = image.extent();
    const double w = e.width, h = e.height, cx = e.x + w / 2, cy = e.y + h / 2;
    const bool turnsPicture = std::abs(s.angle) > 0.01;
    Image result = image;
    // A plain turn comes here only without constrain, where its empty corners may show; with
    // constrain it takes the affine branch below.
    if (s.hasTransform() || (!s.constrain && turnsPicture)) {
        const auto c = transformCorners(s, w, h);
        const auto at = [&](const PointD& p) { return float2{float(p.x + cx), float(p.y + cy)}; };
        result = image
                     .applyingFilter("CIPerspectiveTransform", {{"inputBottomLeft", at(c[0])},
                                                                {"inputBottomRight", at(c[1])},
                                                                {"inputTopRight", at(c[2])},
                                                                {"inputTopLeft", at(c[3])}})
                     .compositedOver(Image::constant({1, 1, 1, 1}))
                     .cropped(e);
    } else if (s.flipH || s.flipV || turnsPicture) {
        // Zoomed so the turned picture still fills its frame.
        const double t = std::abs(s.angle) * kDegree;
        // A 3000 × 2000 picture turned by 10° needs 1.101 for its width and 1.245 for its height;
        // the larger wins.
        const double q = std::max((w * std::cos(t) + h * std::sin(t)) / w, (w * std::sin(t) + h * std::cos(t)) / h);
        const Affine transform = Affine::translation(-cx, -cy)
                                     .then(Affine::scale(s.flipH ? -q : q, s.flipV ? -q : q))
                                     .then(Affine::rotation(-s.angle * kDegree))
                                     .then(Affine::translation(cx, cy));
        result = image.clampedToExtent().transformed(transform).cropped(e);
    }
    // The settings measure y from the top, the image from the bottom: y 0.25 and height 0.25 start
    // halfway up.
    const Rect rect =
        Rect{e.x + s.x * w, e.y + (1 - s.y - s.height) * h, s.width * w, s.height * h}.integral().intersected(e);
    // A rectangle under one pixel is ignored and the whole frame kept.
    if (rect.width >= 1 && rect.height >= 1) result = result.cropped(rect).translated(-rect.x, -rect.y);
    return turned(result, s.quarterTurns);
}

// Negative counts wrap round, so −1 becomes 3.
Image EditRenderer::turned(const Image& image, std::int64_t quarterTurns) {
    // Exact whole-pixel maps in the y-up working space, so turned pixels are copies.
    switch (((quarterTurns % 4) + 4) % 4) {
    case 1: return atOrigin(image.transformed({0, -1, 1, 0, 0, 0}));   // clockwise: (x, y) → (y, −x)
    case 2: return atOrigin(image.transformed({-1, 0, 0, -1, 0, 0}));  // half turn
    case 3: return atOrigin(image.transformed({0, 1, -1, 0, 0, 0}));   // counter-clockwise: (x, y) → (−y, x)
    default: return image;
    }
}

}  // namespace velmora
