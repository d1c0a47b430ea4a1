#include "analysis/RetouchMasks.h"

#include "analysis/FaceGeometry.h"
#include "analysis/MaskCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora::PhotoAnalyzer {

namespace {

using Points = std::vector<PointD>;

// A region with fewer than two points counts as missing.
const Points& usable(const Points& region) {
    static const Points none;
    return region.size() >= 2 ? region : none;
}

// The point nearest the face's vertical centre line (the first of equal ones).
PointD nearestToCentre(const Points& points, double centreX) {
    const PointD* best = &points.front();
    for (const PointD& q : points)
        if (std::fabs(q.x - centreX) < std::fabs(best->x - centreX)) best = &q;
    return *best;
}

PointD lowestPoint(const Points& points) {
    const PointD* best = &points.front();
    for (const PointD& q : points)
        if (q.y < best->y) best = &q;
    return *best;
}

struct Canvases {
    MaskCanvas lips, brows, underEyes, crowsFeet, forehead, smileLines, neck, cheeks, contourShadow, contourHighlight,
        face, blemish, nose;
};

// One face's regions in pixels and the measures every zone derives from.
struct FaceFrame {
    RectD F;
    double s = 0;
    Points OL, IL, LE, RE, LB, RB, N, NC, C;
    RectD Lb, Nb;
    std::optional<double> browTop;  // absent when neither brow is usable
    double chinY = 0;
};

FaceFrame frameOf(const FaceObservation& face, const FaceLandmarks& l, int W, int H) {
    FaceFrame f;
    const RectD& b = face.boundingBox;
    f.F = {b.x * W, b.y * H, b.width * W, b.height * H};
    f.s = f.F.width;
    f.OL = usable(l.outerLips), f.IL = usable(l.innerLips), f.LE = usable(l.leftEye), f.RE = usable(l.rightEye);
    f.LB = usable(l.leftEyebrow), f.RB = usable(l.rightEyebrow), f.N = usable(l.nose), f.NC = usable(l.noseCrest);
    f.C = usable(l.faceContour);
    f.Lb = box(f.OL), f.Nb = box(f.N);
    if (!f.LB.empty() || !f.RB.empty()) f.browTop = std::max(box(f.LB).maxY(), box(f.RB).maxY());
    f.chinY = f.C.empty() ? f.F.y : lowestPoint(f.C).y;
    return f;
}

void drawLipsAndBrows(Canvases& c, const FaceFrame& f) {
    if (f.OL.size() >= 3) c.lips.fillPolygon(f.OL);
    if (f.IL.size() >= 3) {
        c.lips.setLevel(0);
        c.lips.fillAndStroke(f.IL, 0.02 * f.s);
        c.lips.setLevel(255);
    }
    for (const Points* brow : {&f.LB, &f.RB})
        if (brow->size() >= 3) c.brows.fillAndStroke(*brow, 0.012 * f.s);
}

void drawEyeZones(Canvases& c, const FaceFrame& f) {
    for (const Points* eye : {&f.LE, &f.RE}) {
        if (eye->size() < 3) continue;
        const RectD E = box(*eye);
        const double eh = std::max(E.height, 0.035 * f.s);
        c.underEyes.fillEllipse({E.midX(), E.y - 1.2 * eh}, {1.4 * E.width, 2.2 * eh});
        const double cornerX = f.F.midX() > E.midX() ? E.x - 0.055 * f.s : E.maxX() + 0.055 * f.s;
        c.crowsFeet.fillEllipse({cornerX, E.midY() - 0.01 * f.s}, {0.11 * f.s, 0.12 * f.s});
        for (MaskCanvas* canvas : {&c.underEyes, &c.crowsFeet}) {
            canvas->setLevel(0);
            canvas->fillAndStroke(*eye, 0.02 * f.s);
            canvas->setLevel(255);
        }
    }
}

void drawForeheadAndNoseSides(Canvases& c, const FaceFrame& f) {
    if (f.LB.size() >= 3 && f.RB.size() >= 3) {
        const double left = box(f.LB).x, right = box(f.RB).maxX();
        const double top = f.F.maxY() + 0.08 * f.F.height, bottom = *f.browTop + 0.03 * f.s;
        const double height = std::max(top - bottom, 8.0);
        c.forehead.fillEllipse({(left + right) / 2, (bottom + top) / 2}, {right - left, height});
        c.contourHighlight.fillEllipse({(left + right) / 2, (top + *f.browTop) / 2 + 0.02 * f.s},
                                       {0.22 * f.s, 0.14 * f.s});
    }
    if (f.OL.size() >= 3 && f.N.size() >= 3) {
        const RectD& Nb = f.Nb;
        const RectD& Lb = f.Lb;
        const double wingY = Nb.y + 0.2 * Nb.height;
        c.smileLines.strokeLine({{Nb.x, wingY}, {Lb.x - 0.02 * f.s, Lb.y}}, 0.07 * f.s, false);
        c.smileLines.strokeLine({{Nb.maxX(), wingY}, {Lb.maxX() + 0.02 * f.s, Lb.y}}, 0.07 * f.s, false);
        // The bridge lines start at the brows; without a brow there is no top to start from.
        if (f.browTop) {
            const double top = *f.browTop - 0.05 * f.s, low = Nb.y + 0.4 * Nb.height;
            for (const double x : {Nb.x + 0.15 * Nb.width, Nb.maxX() - 0.15 * Nb.width})
                c.contourShadow.strokeLine({{x, top}, {x, low}}, 0.04 * f.s, false);
        }
    }
}

void drawCheeksAndJaw(Canvases& c, const FaceFrame& f) {
    for (const Points* eye : {&f.LE, &f.RE}) {
        if (eye->size() < 3) continue;
        const RectD E = box(*eye);
        const double dir = E.midX() < f.F.midX() ? -1 : 1;  // the outward side
        c.cheeks.fillEllipse({E.midX() + 0.04 * f.s * dir, E.y - 0.2 * f.s}, {0.24 * f.s, 0.16 * f.s});
        c.contourShadow.fillEllipse({E.midX() + 0.16 * f.s * dir, E.y - 0.3 * f.s}, {0.2 * f.s, 0.08 * f.s});
        c.contourHighlight.fillEllipse({E.midX(), E.y - 0.11 * f.s}, {0.14 * f.s, 0.06 * f.s});
    }
    if (f.C.size() >= 5) {
        Points jaw;
        for (const PointD& q : f.C)
            if (q.y < f.Lb.maxY() + 0.05 * f.s) jaw.push_back(q);
        if (jaw.size() >= 2) c.contourShadow.strokeLine(jaw, 0.09 * f.s, false);
        const PointD chin = lowestPoint(f.C);
        c.contourHighlight.fillEllipse({chin.x, chin.y + 0.06 * f.s}, {0.12 * f.s, 0.07 * f.s});
    }
    if (f.NC.size() >= 2) c.contourHighlight.strokeLine(f.NC, 0.045 * f.s, false);
}

void drawBlemishArea(MaskCanvas& m, const FaceFrame& f, const std::vector<PhotoAnalysis::Hand>& hands, int W, int H) {
    m.fillEllipse({f.F.midX(), f.F.midY() + 0.05 * f.F.height}, {0.98 * f.s, 1.25 * f.F.height});
    m.setLevel(0);
    const std::pair<const Points*, double> outlines[]{
        {&f.LE, 0.05}, {&f.RE, 0.05}, {&f.LB, 0.085}, {&f.RB, 0.085}, {&f.OL, 0.06}};
    for (const auto& [outline, factor] : outlines)
        if (outline->size() >= 3) m.fillAndStroke(*outline, factor * f.s);
    if (!f.C.empty()) m.strokeLine(f.C, 0.09 * f.s, false);
    // The gap between each inner eye corner and its brow.
    for (const auto& [eye, brow] : {std::pair{&f.LE, &f.LB}, std::pair{&f.RE, &f.RB}}) {
        if (eye->size() < 3 || brow->size() < 3) continue;
        const PointD P = nearestToCentre(*eye, f.F.midX()), Q = nearestToCentre(*brow, f.F.midX());
        const double r = std::max(0.75 * distance(P, Q), 0.05 * f.s);
        m.fillEllipse({(P.x + Q.x) / 2, (P.y + Q.y) / 2}, {2 * r, 2 * r});
    }
    // Brow tails, continued outwards.
    for (const Points* brow : {&f.LB, &f.RB}) {
        if (brow->size() < 3) continue;
        const PointD inner = nearestToCentre(*brow, f.F.midX());
        const PointD* outer = &brow->front();
        for (const PointD& q : *brow)
            if (distance(q, inner) > distance(*outer, inner)) outer = &q;
        const PointD tip{outer->x + 0.6 * (outer->x - inner.x), outer->y + 0.6 * (outer->y - inner.y)};
        m.strokeLine({*outer, tip}, 0.06 * f.s, false);
    }
    for (const Points* eye : {&f.LE, &f.RE}) {
        if (eye->size() < 3) continue;
        const RectD E = box(*eye);
        const double eh = std::max(E.height, 0.035 * f.s);
        m.fillEllipse({E.midX(), E.y - 1.2 * eh}, {1.6 * E.width, 2.8 * eh});
    }
    if (f.N.size() >= 3)
        m.fillEllipse({f.Nb.midX(), f.Nb.y + 0.3 * f.Nb.height}, {1.9 * f.Nb.width, 0.9 * f.Nb.height});
    for (const auto& hand : hands) {
        const auto toPixels = [&](const Points& points) {
            Points out;
            for (const PointD& q : points) out.push_back({q.x * W, q.y * H});
            return out;
        };
        for (const Points& finger : hand.fingers) m.strokeLine(toPixels(finger), 0.13 * f.s, false);
        if (hand.palm.size() >= 3) m.fillAndStroke(toPixels(hand.palm), 0.13 * f.s);
    }
    m.setLevel(255);
}

void drawNoseAndNeck(Canvases& c, const FaceFrame& f, const PhotoAnalysis::Joints& joints, int W, int H) {
    if (f.N.size() >= 3)
        c.nose.fillEllipse({f.Nb.midX(), f.Nb.y + 0.3 * f.Nb.height}, {2.3 * f.Nb.width, 1.2 * f.Nb.height});
    double shoulderY = 0;
    int shoulders = 0;
    for (const char* name : {joint::kLeftShoulder, joint::kRightShoulder})
        if (const auto q = p(joints, name, W, H)) shoulderY += q->y, ++shoulders;
    const double bottom =
        shoulders > 0 ? std::min(f.chinY - 0.2 * f.F.height, shoulderY / shoulders) : f.chinY - 0.7 * f.F.height;
    const double low = bottom - 0.05 * f.F.height, high = f.chinY + 0.02 * f.F.height;
    if (high > low) c.neck.fillEllipse({f.F.midX(), (high + low) / 2}, {0.75 * f.s, 1.15 * (high - low)});
}

}  // namespace

void drawRetouchMasks(const std::vector<FaceObservation>& faces, PhotoAnalysis& record, int W, int H) {
    if (faces.empty() || W <= 0 || H <= 0) return;
    const auto black = [&] { return MaskCanvas(W, H, 0); };
    Canvases c{black(), black(), black(), black(), black(), black(), black(),
               black(), black(), black(), black(), black(), black()};

    double widest = 0;  // faces without landmarks count here too
    for (const FaceObservation& face : faces) {
        widest = std::max(widest, face.boundingBox.width);
        if (!face.landmarks) continue;
        const FaceFrame f = frameOf(face, *face.landmarks, W, H);
        drawLipsAndBrows(c, f);
        drawEyeZones(c, f);
        drawForeheadAndNoseSides(c, f);
        drawCheeksAndJaw(c, f);
        c.face.fillEllipse({f.F.midX(), f.F.midY() + 0.08 * f.F.height}, {f.s, 1.3 * f.F.height});
        drawBlemishArea(c.blemish, f, record.hands, W, H);
        drawNoseAndNeck(c, f, record.joints, W, H);
    }

    const double S = widest * W;
    const auto soft = [&](const MaskCanvas& canvas, double k) { return canvas.softened(std::max(k * S, 1.0)); };
    record.lipsMask = soft(c.lips, 0.008);
    record.browMask = soft(c.brows, 0.012);
    record.underEyeMask = soft(c.underEyes, 0.03);
    record.crowsFeetMask = soft(c.crowsFeet, 0.03);
    record.foreheadMask = soft(c.forehead, 0.04);
    record.smileLineMask = soft(c.smileLines, 0.03);
    record.neckMask = soft(c.neck, 0.06);
    record.cheekMask = soft(c.cheeks, 0.05);
    record.contourShadowMask = soft(c.contourShadow, 0.045);
    record.contourHighlightMask = soft(c.contourHighlight, 0.035);
    record.faceMask = soft(c.face, 0.08);
    record.blemishMask = soft(c.blemish, 0.015);
    record.noseMask = soft(c.nose, 0.02);
}

}  // namespace velmora::PhotoAnalyzer
