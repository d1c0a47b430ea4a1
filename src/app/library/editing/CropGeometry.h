#pragma once

#include "edit/CropSettings.h"
#include "util/Geometry.h"

#include <optional>

namespace velmora::crop {

// The photo's width ÷ height; 1.5 when a side is missing.
double photoRatio(double width, double height);

// The largest centred rectangle of the ratio in the photo frame, as fractions. A negative ratio
// stands for the photo's own.
RectD aspectFrame(double ratio, double photoWidth, double photoHeight);

// Whether an aspect choice (none: free; negative: the photo's own) matches the stored aspect.
bool aspectSelected(std::optional<double> choice, const std::optional<double>& stored, double photoWidth,
                    double photoHeight);

// The crop with the aspect choice applied: free only forgets the aspect; a ratio stores the
// resolved number and the largest centred rectangle of it. Angle, flips, transform and turns stay.
CropSettings withAspect(CropSettings crop, std::optional<double> choice, double photoWidth, double photoHeight);

// Drag geometry of the crop frame, in points of the drawn photo (bounds W × H).
struct FrameBounds {
    double width = 0;
    double height = 0;
};

// The rectangle kept inside the photo, its size first.
RectD clamp(const RectD& rect, FrameBounds bounds);

// The rectangle resized by one corner (0 top left, 1 top right, 2 bottom left, 3 bottom right):
// at least 20 points each way, inside the photo, and holding the aspect when one is given.
RectD resize(const RectD& rect, int corner, PointD translation, FrameBounds bounds, std::optional<double> aspect);

// The crop with the rectangle (in points) stored as fractions of the bounds; none when the
// bounds are empty or a fraction would not be finite.
std::optional<CropSettings> committed(CropSettings crop, const RectD& rect, FrameBounds bounds);

// The zoom at which the photo (w × h), turned by the crop's angle, still covers its whole frame;
// 1 without a turn or without a size.
double cropFillScale(const CropSettings& crop, double width, double height);

}  // namespace velmora::crop
