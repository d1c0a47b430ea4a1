/*
 * Converts detected landmark regions into a face record normalised by the image size, and offers
 * helpers for bounding boxes and joints. A region with too few points leaves its field at the
 * default instead of failing the whole face. The mouth is worked out before the jaw, which depends
 * on its height. In buildFace y grows upwards, so the chin is the contour point with the smallest
 * y.
 */
#include "analysis/FaceGeometry.h"

#include <algorithm>

namespace velmora {

namespace {

using Region = std::vector<PointD>;

std::optional<PointD> centre(const Region& region, double w, double h) {
    if (region.empty()) return std::nullopt;
    double x = 0, y = 0;
    for (const PointD& p : region) x += p.x, y += p.y;
    return PointD{x / double(region.size()) / w, y / double(region.size()) / h};
}

std::optional<RectD> bbox(const Region& region) {
    // A single point has no extent, so it counts as missing.
    if (region.size() < 2) return std::nullopt;
    return box(region);
}

Region outline(const Region& region, double w, double h) {
    if (region.size() < 2) return {};
    Region points;
    points.reserve(region.size());
    for (const PointD& p : region) points.push_back({p.x / w, p.y / h});
    return points;
}

}  // namespace

RectD box(const std::vector<PointD>& points) {
    if (points.empty()) return {};
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const PointD& p : points)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<PointD> p(const PhotoAnalysis::Joints& joints, const std::string& joint, double width, double height) {
    const auto it = joints.find(joint);
    if (it == joints.end()) return std::nullopt;
    return PointD{it->second.x * width, it->second.y * height};
}

PhotoAnalysis::Face buildFace(const FaceObservation& observation, bool closeUp, double W, double H) {
    PhotoAnalysis::Face face;
    face.bounds = observation.boundingBox;
    face.closeUp = closeUp;
    if (!observation.landmarks) return face;
    const FaceLandmarks& l = *observation.landmarks;

    // The pupil gives the eye's centre; without one, the mean of the eye's outline stands in.
    face.leftEye = centre(l.leftPupil, W, H);
    if (!face.leftEye) face.leftEye = centre(l.leftEye, W, H);
    face.rightEye = centre(l.rightPupil, W, H);
    if (!face.rightEye) face.rightEye = centre(l.rightEye, W, H);
    if (l.leftEye.size() >= 2) face.eyeWidth = box(l.leftEye).width / W;
    if (const auto lips = bbox(l.outerLips)) {
        face.mouth = PointD{lips->midX() / W, lips->midY() / H};
        face.mouthSize = {lips->width / W, lips->height / H};
    }
    if (const auto nose = bbox(l.nose)) {
        // 35 % of the way up the nose's box: a box from y = 100 with height 40 gives 114.
        face.nose = PointD{nose->midX() / W, (nose->y + 0.35 * nose->height) / H};
        face.noseSize = {nose->width / W, nose->height / H};
    }
    face.leftEyePts = outline(l.leftEye, W, H);
    face.rightEyePts = outline(l.rightEye, W, H);
    face.leftBrowPts = outline(l.leftEyebrow, W, H);
    face.rightBrowPts = outline(l.rightEyebrow, W, H);
    face.contourPts = outline(l.faceContour, W, H);
    face.lipPts = outline(l.outerLips, W, H);
    face.noseCrestPts = outline(l.noseCrest, W, H);
    // Highest point first; points of equal height keep their order in the region.
    std::stable_sort(face.noseCrestPts.begin(), face.noseCrestPts.end(), [](PointD a, PointD b) { return a.y > b.y; });

    if (l.faceContour.size() >= 5) {
        const Region& contour = l.faceContour;
        const PointD* chin = &contour[0];
        for (const PointD& q : contour)
            if (q.y < chin->y) chin = &q;
        face.chin = PointD{chin->x / W, chin->y / H};
        // Back in pixels, because the contour points compared with it are not normalised. Without
        // a mouth, the middle of the face's bounds serves instead.
        const double mouthLine = face.mouth ? face.mouth->y * H : face.bounds.midY() * H;
        const PointD *left = nullptr, *right = nullptr;
        for (const PointD& q : contour) {
            // Points above the mouth are passed over, so a wider contour higher up cannot set the
            // jaw. If none remain, both pointers stay null and the jaw points are not assigned.
            if (q.y > mouthLine) continue;
            if (!left || q.x < left->x) left = &q;
            if (!right || q.x > right->x) right = &q;
        }
        if (left) face.jawLeft = PointD{left->x / W, left->y / H};
        if (right) face.jawRight = PointD{right->x / W, right->y / H};
    }
    return face;
}

}  // namespace velmora
