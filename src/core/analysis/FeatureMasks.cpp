#include "analysis/FeatureMasks.h"

#include "analysis/FaceGeometry.h"
#include "analysis/MaskCanvas.h"

#include <cmath>

namespace velmora::PhotoAnalyzer {

FeatureMasks drawFeatureMasks(const std::vector<FaceObservation>& faces, int W, int H) {
    if (faces.empty() || W <= 0 || H <= 0) return {};
    MaskCanvas protect(W, H, 255), eyes(W, H, 0), mouth(W, H, 0);
    protect.setLevel(0);

    for (const FaceObservation& face : faces) {
        if (!face.landmarks) continue;
        const FaceLandmarks& l = *face.landmarks;
        const double s = face.boundingBox.width * W;
        const std::pair<const std::vector<PointD>*, double> features[]{
            {&l.leftEye, 0.045},      {&l.rightEye, 0.045}, {&l.leftEyebrow, 0.035},
            {&l.rightEyebrow, 0.035}, {&l.outerLips, 0.02}, {&l.innerLips, 0.01}};
        for (const auto& [region, factor] : features)
            if (region->size() >= 2) protect.fillAndStroke(*region, s * factor);
        if (l.nose.size() >= 3) {
            const PointD* lowest = &l.nose.front();
            for (const PointD& q : l.nose)
                if (q.y < lowest->y) lowest = &q;
            // The rectangle from (P.x − 0.08 s, P.y − 0.02 s) of size (0.16 s, 0.06 s).
            protect.fillEllipse({lowest->x, lowest->y + 0.01 * s}, {0.16 * s, 0.06 * s});
        }
        for (const auto* eye : {&l.leftEye, &l.rightEye})
            if (eye->size() >= 2) eyes.fillPolygon(*eye);
        if (l.innerLips.size() >= 2) mouth.fillPolygon(l.innerLips);
    }

    const double sigma = 0.002 * W;
    return {protect.softened(sigma), eyes.softened(0.7 * sigma), mouth.softened(0.5 * sigma)};
}

namespace {

// Part way from the shoulder towards the hip, moved 15 % of the way to the body's centre line.
PointD armpitBelow(PointD shoulder, PointD hip, double midX) {
    const double tx = shoulder.x + 0.2 * (hip.x - shoulder.x);
    return {tx + 0.15 * (midX - tx), shoulder.y + 0.2 * (hip.y - shoulder.y)};
}

}  // namespace

void drawArmpitMask(PhotoAnalysis& record, int W, int H) {
    if (record.joints.empty() || W <= 0 || H <= 0) return;
    const auto L = p(record.joints, joint::kLeftShoulder, W, H), R = p(record.joints, joint::kRightShoulder, W, H);
    if (!L || !R) return;
    const double d = distance(*L, *R);
    if (!(d > 8)) return;
    const double m = (L->x + R->x) / 2;
    // A missing hip: 1.3 shoulder widths straight below its shoulder.
    const PointD leftHip = p(record.joints, joint::kLeftHip, W, H).value_or(PointD{L->x, L->y - 1.3 * d});
    const PointD rightHip = p(record.joints, joint::kRightHip, W, H).value_or(PointD{R->x, R->y - 1.3 * d});
    const PointD armpits[]{armpitBelow(*L, leftHip, m), armpitBelow(*R, rightHip, m)};

    MaskCanvas canvas(W, H, 0);
    const double r = 0.17 * d;
    for (const PointD& a : armpits) canvas.fillEllipse(a, {2 * r, 2.8 * r});
    record.armpitMask = canvas.softened(0.5 * r);
    record.armpits = {{armpits[0].x / W, armpits[0].y / H}, {armpits[1].x / W, armpits[1].y / H}};
    record.armpitRadius = r / W;
}

}  // namespace velmora::PhotoAnalyzer
