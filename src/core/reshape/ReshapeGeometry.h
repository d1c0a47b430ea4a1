#pragma once

// Small point arithmetic for the reshaping passes: positions in image pixels, y up.

#include "analysis/PhotoAnalysis.h"
#include "image/Rect.h"

#include <cmath>
#include <optional>

namespace velmora::reshape {

using velmora::distance;

inline PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }
inline PointD operator-(PointD a, PointD b) { return {a.x - b.x, a.y - b.y}; }
inline PointD operator*(PointD a, double s) { return {a.x * s, a.y * s}; }
inline PointD operator*(double s, PointD a) { return {a.x * s, a.y * s}; }
inline double dot(PointD a, PointD b) { return a.x * b.x + a.y * b.y; }
inline double length(PointD a) { return std::hypot(a.x, a.y); }

// A normalised analysis point in pixels of an extent of width w and height h (origin not added).
inline PointD pixels(PointD p, double w, double h) { return {p.x * w, p.y * h}; }
inline std::optional<PointD> pixels(const std::optional<PointD>& p, double w, double h) {
    if (!p) return std::nullopt;
    return pixels(*p, w, h);
}

// A normalised face box in pixels, for the extent's size truncated to whole pixels.
inline RectD faceRect(const RectD& box, const Rect& extent) {
    const double w = std::trunc(extent.width), h = std::trunc(extent.height);
    return {box.x * w, box.y * h, box.width * w, box.height * h};
}

// The face with the widest box, the first of equally wide ones; null without faces.
inline const PhotoAnalysis::Face* mainFace(const PhotoAnalysis& analysis) {
    const PhotoAnalysis::Face* widest = nullptr;
    for (const PhotoAnalysis::Face& face : analysis.faces)
        if (!widest || face.bounds.width > widest->bounds.width) widest = &face;
    return widest;
}

// A named joint of the analysis's main pose in pixels.
inline std::optional<PointD> jointAt(const PhotoAnalysis& analysis, const char* name, double w, double h) {
    const auto it = analysis.joints.find(name);
    if (it == analysis.joints.end()) return std::nullopt;
    return pixels(it->second, w, h);
}

}  // namespace velmora::reshape
