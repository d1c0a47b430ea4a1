/*
 * Computes crop frames in two units: fractions of the photo, as CropSettings stores them, and
 * points of the drawn photo while a corner is dragged. withAspect writes fractions directly; clamp
 * and resize work in points, and committed turns such a rectangle into fractions. No state is kept
 * between calls.
 */
#include "library/CropGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::crop {
namespace {

constexpr double kMinimumSide = 20;

double resolved(double ratio, double photoWidth, double photoHeight) {
    return ratio < 0 ? photoRatio(photoWidth, photoHeight) : ratio;
}

}  // namespace

double photoRatio(double width, double height) { return width > 0 && height > 0 ? width / height : 1.5; }

RectD aspectFrame(double ratio, double photoWidth, double photoHeight) {
    const double r = resolved(ratio, photoWidth, photoHeight);
    const double q = photoRatio(photoWidth, photoHeight);
    // One side fills the photo and the other shrinks: a 3:2 photo (q 1.5) with ratio 1 gives width
    // 0.667, height 1 and x 0.167.
    const double width = q > r ? r / q : 1;
    const double height = q > r ? 1 : q / r;
    return {(1 - width) / 2, (1 - height) / 2, width, height};
}

bool aspectSelected(std::optional<double> choice, const std::optional<double>& stored, double photoWidth,
                    double photoHeight) {
    if (!choice || !stored) return !choice && !stored;
    // The tolerance absorbs small differences: a stored 1.5 still matches the own ratio of a 6000
    // × 4001 photo, about 1.4996.
    return std::abs(*stored - resolved(*choice, photoWidth, photoHeight)) < 0.001;
}

CropSettings withAspect(CropSettings crop, std::optional<double> choice, double photoWidth, double photoHeight) {
    if (!choice) {
        crop.aspect.reset();
        return crop;
    }
    const RectD frame = aspectFrame(*choice, photoWidth, photoHeight);
    crop.aspect = resolved(*choice, photoWidth, photoHeight);
    crop.x = frame.x;
    crop.y = frame.y;
    crop.width = frame.width;
    crop.height = frame.height;
    return crop;
}

RectD clamp(const RectD& rect, FrameBounds bounds) {
    // With the size cut first, bounds minus size cannot go negative below.
    const double width = std::min(bounds.width, rect.width);
    const double height = std::min(bounds.height, rect.height);
    return {std::max(0.0, std::min(bounds.width - width, rect.x)),
            std::max(0.0, std::min(bounds.height - height, rect.y)), width, height};
}

RectD resize(const RectD& rect, int corner, PointD translation, FrameBounds bounds, std::optional<double> aspect) {
    const bool rightCorner = corner % 2 == 1;
    const bool bottomCorner = corner >= 2;
    double left = rect.x, right = rect.x + rect.width, top = rect.y, bottom = rect.y + rect.height;
    (rightCorner ? right : left) += translation.x;
    (bottomCorner ? bottom : top) += translation.y;

    // left and top settle first because right and bottom are then measured from them. A left edge
    // dragged to 190 against a right edge at 200 stops at 180.
    left = std::max(0.0, std::min(left, right - kMinimumSide));
    top = std::max(0.0, std::min(top, bottom - kMinimumSide));
    right = std::min(bounds.width, std::max(right, left + kMinimumSide));
    bottom = std::min(bounds.height, std::max(bottom, top + kMinimumSide));

    if (aspect && *aspect > 0) {
        // Width leads and height follows. With top 40, bounds height 100, aspect 1 and a bottom
        // corner dragged to width 120, bottom would reach 160, so it stops at 100 and the width
        // shrinks to 60.
        const double height = (right - left) / *aspect;
        if (bottomCorner) bottom = top + height;
        else top = bottom - height;
        if (top < 0 || bottom > bounds.height) {
            // Too tall for the photo: the kept edge and the photo's edge set the height.
            if (bottomCorner) bottom = bounds.height;
            else top = 0;
            const double width = (bottom - top) * *aspect;
            if (rightCorner) right = left + width;
            else left = right - width;
        }
    }
    return {left, top, right - left, bottom - top};
}

std::optional<CropSettings> committed(CropSettings crop, const RectD& rect, FrameBounds bounds) {
    // The negated comparisons refuse NaN bounds too.
    if (!(bounds.width > 0) || !(bounds.height > 0)) return std::nullopt;
    const double x = rect.x / bounds.width, y = rect.y / bounds.height;
    const double width = rect.width / bounds.width, height = rect.height / bounds.height;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height)) return std::nullopt;
    crop.x = x;
    crop.y = y;
    crop.width = width;
    crop.height = height;
    return crop;
}

double cropFillScale(const CropSettings& crop, double width, double height) {
    const double theta = std::abs(crop.angle) * std::numbers::pi / 180.0;
    if (theta <= 0.0001 || width <= 0 || height <= 0) return 1;
    const double c = std::cos(theta), s = std::sin(theta);
    // Seen along the photo's axes, the turned frame spans width·cos + height·sin across, and
    // likewise down; the larger need wins. A square turned by 45° gives 1.414.
    return std::max((height * c + width * s) / height, (width * c + height * s) / width);
}

}  // namespace velmora::crop
