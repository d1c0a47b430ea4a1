/*
 * Computes zoom and pan for a canvas pane as plain functions without stored state. Pinches and
 * double clicks share zoomAbout, which holds a point still and then clamps the pan. The bounds
 * passed in are the photo's size at zoom 1, while the drawn sizes already include the zoom.
 */
#include "canvas/ZoomPan.h"

#include "canvas/PaneLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::ui::canvas {

// A photo 1200 wide in a pane of 800 may move 200 to either side; one that fits gets 0 and stays
// centred.
SizeD panLimit(SizeD size, SizeD box) {
    return {std::max(0.0, (size.width - box.width) * 0.5), std::max(0.0, (size.height - box.height) * 0.5)};
}

PointD clampPan(PointD pan, SizeD limit) {
    return {std::min(std::max(pan.x, -limit.width), limit.width),
            std::min(std::max(pan.y, -limit.height), limit.height)};
}

std::optional<double> oneToOneZoom(double fitWidth, double fileWidth, double displayScale) {
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes.
    if (!(fitWidth > 0) || !(fileWidth > 0) || !(displayScale > 0)) return std::nullopt;
    // A file 6000 pixels wide, fitted to 800 points at scale 2, covers 1600 screen pixels, so 1:1
    // is zoom 3.75 and maxZoom gives 15.
    return fileWidth / (fitWidth * displayScale);
}

double maxZoom(double fitWidth, double fileWidth, double displayScale) {
    const auto real = oneToOneZoom(fitWidth, fileWidth, displayScale);
    return real ? std::max(4.0, 4 * *real) : 8.0;
}

namespace {

// The zoom moved to `z` about `location`, the pan kept inside the zoomed bounds.
ZoomPan zoomAbout(const ZoomPan& from, double z, PointD location, SizeD box, SizeD bounds) {
    // From zoom 1 without pan to zoom 2, k is −1, so a point 100 right of the centre gives pan
    // −100: it moves out to 200 and back to 100. The division needs a positive starting zoom,
    // which both callers check. Clamping may still shift the point near the photo's edge.
    const double k = 1 - z / from.zoom;
    const PointD c{location.x - box.width / 2, location.y - box.height / 2};
    const PointD p{from.pan.x + (c.x - from.pan.x) * k, from.pan.y + (c.y - from.pan.y) * k};
    return {z, clampPan(p, panLimit({bounds.width * z, bounds.height * z}, box))};
}

}  // namespace

ZoomPan pinch(const ZoomPan& start, double magnification, PointD location, SizeD box, SizeD bounds, double maximum) {
    // The magnification counts from the pinch's start, so `start` has to stay the same through the
    // gesture.
    const double z = std::min(std::max(start.zoom * magnification, 1.0), maximum);
    if (!(z > kZoomedThreshold) || !(start.zoom > 0)) return {1, {}};
    return zoomAbout(start, z, location, box, bounds);
}

ZoomPan toggleZoom(const ZoomPan& now, PointD location, SizeD box, SizeD bounds, std::optional<double> oneToOne) {
    if (now.zoom > kZoomedThreshold || !(now.zoom > 0)) return {1, {}};
    // A small file with 1:1 at 0.625 zooms to 1.5, so a double click always enlarges visibly.
    return zoomAbout(now, std::max(oneToOne.value_or(2.0), 1.5), location, box, bounds);
}

PointD dragPan(PointD start, PointD translation, SizeD drawn, SizeD box) {
    return clampPan({start.x + translation.x, start.y + translation.y}, panLimit(drawn, box));
}

std::optional<Viewport> visiblePart(SizeD box, SizeD drawn, PointD pan, double fileWidth, double displayScale) {
    const double sw = drawn.width, sh = drawn.height;
    if (!(sw > 0) || !(sh > 0) || !(fileWidth > 0)) return std::nullopt;
    const double left = (box.width - sw) / 2 + pan.x;
    const double top = (box.height - sh) / 2 + pan.y;
    // The pane's edges in the photo's own units, cut to the photo: 1600 drawn in a pane of 800
    // without pan gives 0.25 to 0.75.
    const double x0 = std::max(-left, 0.0) / sw, x1 = std::min(box.width - left, sw) / sw;
    const double y0 = std::max(-top, 0.0) / sh, y1 = std::min(box.height - top, sh) / sh;
    if (!(x1 > x0) || !(y1 > y0)) return std::nullopt;
    // y runs down here but up in the result, so the lower edge y1 becomes the origin: the top
    // half, 0 to 0.5, starts at 0.5.
    return Viewport{{x0, 1 - y1, x1 - x0, y1 - y0}, sw * displayScale};
}

ZoomSettle zoomSettle(const ZoomPan& from, const ZoomPan& to, double progress, double turnDegrees) {
    // The defaults, scale 1 and no shift, leave the pane as laid out.
    if (!(to.zoom > 0) || !(from.zoom > 0) || !std::isfinite(progress) || progress >= 1) return {};
    const double t = std::max(progress, 0.0);
    const double zoom = from.zoom + (to.zoom - from.zoom) * t;
    const PointD pan{from.pan.x + (to.pan.x - from.pan.x) * t, from.pan.y + (to.pan.y - from.pan.y) * t};
    // The photo's points sit at centre + turn(pan) + zoom × (their place at zoom 1); the layout
    // of `to` draws them at its own zoom and pan, so one scale and one shift take them back.
    const double angle = turnDegrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    const auto turned = [&](PointD p) { return PointD{p.x * c - p.y * s, p.x * s + p.y * c}; };
    // Halfway from zoom 1 without pan to zoom 2 with pan −100, zoom is 1.5 and pan −50, so the
    // scale is 0.75 and the shift −50 + 75 = 25.
    const double scale = zoom / to.zoom;
    const PointD now = turned(pan), end = turned(to.pan);
    return {scale, {now.x - scale * end.x, now.y - scale * end.y}};
}

}  // namespace velmora::ui::canvas
