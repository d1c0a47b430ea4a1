#pragma once

#include "util/Geometry.h"

#include <optional>

namespace velmora::ui::canvas {

// The zoom and pan maths of a canvas pane. Zoom 1 is fitted; the pan is the offset of the
// photo's centre from the pane's centre, in points (x right, y down).
struct ZoomPan {
    double zoom = 1;
    PointD pan;
    friend bool operator==(const ZoomPan&, const ZoomPan&) = default;
};

// How far the photo may move each way: half of what its size exceeds the pane by, else 0.
SizeD panLimit(SizeD size, SizeD box);
PointD clampPan(PointD pan, SizeD limit);

// The zoom at which one file pixel covers one screen pixel; none without a fitted width or a
// known file width.
std::optional<double> oneToOneZoom(double fitWidth, double fileWidth, double displayScale);
// The largest pinch zoom: four times 1:1, at least 4; 8 when 1:1 is unknown.
double maxZoom(double fitWidth, double fileWidth, double displayScale);

// A pinch that began at `start` with the fingers at `location` (pane coordinates), now at
// `magnification`. The point under the fingers stays under them; below fitted it snaps back.
ZoomPan pinch(const ZoomPan& start, double magnification, PointD location, SizeD box, SizeD bounds, double maximum);

// A double click at `location`: a zoomed photo returns to fitted, a fitted one zooms to 1:1
// (2 when unknown, at least 1.5) keeping the clicked point in place.
ZoomPan toggleZoom(const ZoomPan& now, PointD location, SizeD box, SizeD bounds, std::optional<double> oneToOne);

// How a pane looks while a double click's zoom eases in: laid out for `to` (the library's state
// now), then scaled by `scale` about the pane's centre and moved by `shift`, so that at `progress`
// (0 … 1, eased) the photo shows the zoom and pan between `from` and `to`. `turnDegrees` is the
// pane's quarter turn, which turns the pan with the photo. At progress 1 it changes nothing.
struct ZoomSettle {
    double scale = 1;
    PointD shift;
    friend bool operator==(const ZoomSettle&, const ZoomSettle&) = default;
};
ZoomSettle zoomSettle(const ZoomPan& from, const ZoomPan& to, double progress, double turnDegrees);

// A pan drag: the pan at its start plus the translation, inside the drawn photo's limit.
PointD dragPan(PointD start, PointD translation, SizeD drawn, SizeD box);

// The part of the photo a pane shows, in unit coordinates with the origin at the bottom left,
// and the whole photo's width in screen pixels; none when nothing is visible or the file's width
// is unknown.
struct Viewport {
    RectD rect;
    double screenWidth = 0;
};
std::optional<Viewport> visiblePart(SizeD box, SizeD drawn, PointD pan, double fileWidth, double displayScale);

}  // namespace velmora::ui::canvas
