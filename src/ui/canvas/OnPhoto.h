#pragma once

#include "edit/CropSettings.h"
#include "util/Geometry.h"

#include <optional>
#include <vector>

namespace velmora::ui::canvas {

// Placement of the pieces drawn over the photo, in points of the drawn photo (origin top left).

// The colour loupe's diameter and its distance from the pointer.
inline constexpr double kLoupeSize = 112;
inline constexpr double kLoupeDistance = 106;

// The loupe's centre: 106 above the pointer, or beside it, away from the nearer side, when the
// loupe would leave the top.
PointD loupeCentre(PointD pointer, SizeD drawn);

// A colour pick's pointer kept on a pixel of the drawn photo: 0 … size − 1 each way.
PointD clampPick(PointD pointer, SizeD drawn);

// Where the loupe, `side` points across, draws the photo magnified by `zoom` so that `point` of
// the drawn photo lands on its centre: in the loupe's own points.
RectD loupePictureFrame(PointD point, SizeD drawn, double zoom, double side);

// The loupe's ring, drawn over its edge, and the bands the magnified picture is drawn in: each
// band is cut to the circle halfway into the ring and to the picture's `frame`, so the ring hides
// their steps and no round clip is needed (the software renderer clips only to rectangles).
inline constexpr double kLoupeRing = 8;
inline constexpr double kLoupeBand = 2;
std::vector<RectD> loupeBands(const RectD& frame, double side);

// Where a detail render of `rect` (unit coordinates, origin bottom left) lies over the drawn
// photo: its top-left corner and size.
RectD detailFrame(const RectD& rect, SizeD drawn);

// The click area of a detected face (`bounds` in unit coordinates, origin bottom left): grown by
// 12 % of its size on every side.
RectD faceBox(const RectD& bounds, SizeD drawn);

// Whether the crop leaves the photo's geometry as analysed, so face rectangles still apply.
bool cropKeepsGeometry(const CropSettings& crop);

// The split divider's fraction for a drag at `x` from the photo's left edge, held within 0 … 1;
// none for a photo without width.
std::optional<double> splitFraction(double x, double width);

}  // namespace velmora::ui::canvas
