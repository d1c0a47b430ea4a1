#pragma once

#include "edit/CropSettings.h"
#include "util/Geometry.h"

#include <optional>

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
