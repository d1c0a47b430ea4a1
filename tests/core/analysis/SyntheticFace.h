#pragma once

// A drawn frontal face for the mask stages: landmark regions in pixels of a 400 × 400 analysis
// picture (origin bottom left, y up), and readers for the stored masks in the same space.

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace velmora::test {

inline constexpr int kFaceCanvas = 400;

// n points round an ellipse, counter-clockwise from the right.
inline std::vector<PointD> ring(double cx, double cy, double rx, double ry, int n = 16) {
    std::vector<PointD> points;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        points.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return points;
}

// The face box spans x 120…280 and y 90…310 (s = 160). Eyes centred at (165, 225) and (235, 225),
// 40 × 14; brows over them up to y 259; the nose from 240 down to 174; lips round (200, 145),
// 70 × 24 outside and 48 × 6 inside; the jaw from (122, 215) down to the chin at (200, 92).
inline FaceLandmarks syntheticLandmarks() {
    FaceLandmarks l;
    l.leftEye = ring(165, 225, 20, 7);
    l.rightEye = ring(235, 225, 20, 7);
    l.leftPupil = {{165, 225}};
    l.rightPupil = {{235, 225}};
    l.leftEyebrow = {{140, 250}, {150, 256}, {162, 259}, {174, 258}, {185, 255}};
    l.rightEyebrow = {{215, 255}, {226, 258}, {238, 259}, {250, 256}, {260, 250}};
    l.noseCrest = {{200, 240}, {200, 225}, {200, 210}, {200, 195}, {200, 185}, {200, 178}};
    l.nose = {{200, 240}, {188, 182}, {192, 176}, {200, 174}, {208, 176}, {212, 182}};
    l.outerLips = ring(200, 145, 35, 12, 20);
    l.innerLips = ring(200, 145, 24, 3, 20);
    for (int i = 0; i <= 20; ++i) {
        const double t = std::numbers::pi * (1 + i / 20.0);
        l.faceContour.push_back({200 + 78 * std::cos(t), 215 + 123 * std::sin(t)});
    }
    return l;
}

inline RectD syntheticFaceBox() { return {0.3, 0.225, 0.4, 0.55}; }

inline FaceObservation syntheticFace() { return {syntheticFaceBox(), syntheticLandmarks()}; }

// The mask's value (0…255) at a point of the y-up pixel space.
inline int valueAt(const MaskImage& mask, double x, double y) {
    const int column = int(std::floor(x)), top = mask->height - 1 - int(std::floor(y));
    return mask->data[std::size_t(top) * mask->width + column];
}

// The box, in the y-up pixel space, of the values above `threshold`; absent when there are none.
inline std::optional<RectD> brightBox(const MaskImage& mask, int threshold = 8) {
    int x0 = mask->width, x1 = -1, top0 = mask->height, top1 = -1;
    for (int top = 0; top < mask->height; ++top)
        for (int x = 0; x < mask->width; ++x)
            if (mask->data[std::size_t(top) * mask->width + x] > threshold)
                x0 = std::min(x0, x), x1 = std::max(x1, x), top0 = std::min(top0, top), top1 = std::max(top1, top);
    if (x1 < 0) return std::nullopt;
    return RectD{double(x0), double(mask->height - 1 - top1), double(x1 - x0 + 1), double(top1 - top0 + 1)};
}

inline bool within(const RectD& inner, const RectD& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

inline int maxValue(const MaskImage& mask) {
    int best = 0;
    for (auto v : mask->data) best = std::max(best, int(v));
    return best;
}

}  // namespace velmora::test
