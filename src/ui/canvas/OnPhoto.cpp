/*
 * Turns pointer positions and unit rectangles into places in the drawn photo or the loupe, without
 * keeping any state. Pointer positions already have their origin at the top left, while detail and
 * face rectangles count y from the bottom and are flipped here.
 */
#include "canvas/OnPhoto.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui::canvas {

PointD loupeCentre(PointD pointer, SizeD drawn) {
    const double radius = kLoupeSize / 2;
    // Needs 106 + 56 = 162 points above the pointer. At y = 30 the centre goes 106 to the side
    // instead and to y = 56, so the loupe's top edge sits at 0.
    if (pointer.y - kLoupeDistance - radius >= 0) return {pointer.x, pointer.y - kLoupeDistance};
    const double beside = pointer.x < 0.5 * drawn.width ? kLoupeDistance : -kLoupeDistance;
    return {pointer.x + beside, std::max(radius, pointer.y)};
}

PointD clampPick(PointD pointer, SizeD drawn) {
    return {std::min(std::max(pointer.x, 0.0), drawn.width - 1), std::min(std::max(pointer.y, 0.0), drawn.height - 1)};
}

RectD loupePictureFrame(PointD point, SizeD drawn, double zoom, double side) {
    return {side / 2 - point.x * zoom, side / 2 - point.y * zoom, drawn.width * zoom, drawn.height * zoom};
}

std::vector<RectD> loupeBands(const RectD& frame, double side) {
    std::vector<RectD> bands;
    const double radius = side / 2, cut = radius - kLoupeRing / 2;
    if (!(cut > 0) || frame.isEmpty()) return bands;
    // With 2-point bands the widest end of each stays inside the ring's outer edge, and the
    // narrowest covers everything within its inner edge.
    for (double top = radius - cut; top < radius + cut; top += kLoupeBand) {
        const double bottom = std::min(top + kLoupeBand, radius + cut);
        // Distance from the centre line to the band's nearer edge, where the circle is widest
        // within the band. For side 112 the cut is 52; the first band spans 4 to 6, so this is 50
        // and half is √(2704 − 2500) ≈ 14.3.
        const double nearest =
            top <= radius && radius <= bottom ? 0 : std::min(std::fabs(top - radius), std::fabs(bottom - radius));
        const double half = std::sqrt(std::max(0.0, cut * cut - nearest * nearest));
        const RectD band = RectD{radius - half, top, 2 * half, bottom - top}.intersected(frame);
        if (!band.isEmpty()) bands.push_back(band);
    }
    return bands;
}

RectD detailFrame(const RectD& rect, SizeD drawn) {
    const double w = drawn.width * rect.width, h = drawn.height * rect.height;
    // Flips y: a rectangle centred at 0.25 from the bottom is centred at 0.75 of the drawn height
    // from the top.
    return {drawn.width * rect.midX() - w / 2, drawn.height * (1 - rect.midY()) - h / 2, w, h};
}

RectD faceBox(const RectD& bounds, SizeD drawn) {
    const RectD r{bounds.x * drawn.width, (1 - (bounds.y + bounds.height)) * drawn.height, bounds.width * drawn.width,
                  bounds.height * drawn.height};
    const double dx = r.width * 0.12, dy = r.height * 0.12;
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

bool cropKeepsGeometry(const CropSettings& crop) {
    // The tolerances let a crop that differs from the full frame only by rounding still count as
    // none.
    return crop.x <= 0.0005 && crop.y <= 0.0005 && crop.width >= 0.9995 && crop.height >= 0.9995 &&
           std::fabs(crop.angle) < 0.01 && !crop.flipH && !crop.flipV && !crop.hasTransform() && crop.quarterTurns == 0;
}

std::optional<double> splitFraction(double x, double width) {
    // Written as a negation so that a NaN width is refused too.
    if (!(width > 0) || !std::isfinite(x)) return std::nullopt;
    return std::clamp(x / width, 0.0, 1.0);
}

}  // namespace velmora::ui::canvas
