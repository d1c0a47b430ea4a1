#include "reshape/FaceWarps.h"

#include "reshape/FaceProportions.h"
#include "reshape/ReshapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace velmora::reshape {

namespace {

// The warps of one face, settings already scaled by the face's strength.
void addFace(WarpField& field, const PhotoAnalysis::Face& face, const BeautySettings& s, const Rect& extent,
             const PhotoAnalysis& analysis) {
    const double W = extent.width, H = extent.height;
    const RectD F = faceRect(face.bounds, extent);
    const double w = F.width, h = F.height;
    const PointD mouth = face.mouth ? pixels(*face.mouth, W, H) : PointD{F.midX(), F.y + 0.22 * h};
    const PointD chin = face.chin ? pixels(*face.chin, W, H) : PointD{F.midX(), F.y};
    const double mouthW = std::max(face.mouthSize.width * W, 0.3 * w);
    const double mouthH = std::max(face.mouthSize.height * H, 0.08 * h);
    const double d = std::max(mouth.y - chin.y, 0.15 * h);
    const bool jaws = face.jawLeft && face.jawRight;
    const double jawW = jaws ? (face.jawRight->x - face.jawLeft->x) * W : 0.8 * w;
    const double halfJaw = jaws ? std::fabs(face.jawRight->x - face.jawLeft->x) * W * 0.5 : 0.36 * w;
    const double jawX = jaws ? (face.jawLeft->x + face.jawRight->x) / 2 * W : F.midX();
    const std::optional<PointD> leftEye = pixels(face.leftEye, W, H), rightEye = pixels(face.rightEye, W, H);
    const std::optional<PointD> nose = pixels(face.nose, W, H);

    if (s.headSmaller > 0.01)
        field.add(WarpStep::bulge({F.midX(), F.midY() + 0.12 * h}, 1.05 * h, -0.12 * s.headSmaller));
    if (std::fabs(s.faceSlim) > 0.01)
        field.add(WarpStep::slim({F.midX(), F.y + 0.3 * h}, {0.75 * w, 0.55 * h}, 0.14 * s.faceSlim));
    if (std::fabs(s.jawSlim) > 0.01)
        field.add(WarpStep::slim({chin.x, chin.y + 0.35 * d}, {0.62 * jawW, 1.3 * d}, 0.24 * s.jawSlim));
    if (const double k = s.extra.jawBone + 0.4 * s.extra.jawDefine; k > 0.01)
        field.add(WarpStep::sidePinch({jawX, mouth.y - 0.2 * d}, {halfJaw / 0.7, 0.27 * h}, 0.2 * std::min(k, 1.2)));
    if (s.extra.cheekbone > 0.01) {
        std::vector<PointD> eyes;
        for (const auto& e : {leftEye, rightEye})
            if (e) eyes.push_back(*e);
        double eyeX = F.midX(), eyeY = F.y + 0.62 * h;
        if (!eyes.empty()) {
            eyeX = eyeY = 0;
            for (const PointD& e : eyes) eyeX += e.x / double(eyes.size()), eyeY += e.y / double(eyes.size());
        }
        const double noseY = nose ? nose->y : F.y + 0.4 * h;
        field.add(WarpStep::sidePinch({eyeX, noseY + 0.35 * (eyeY - noseY)}, {halfJaw * 1.1 / 0.7, 0.2 * h},
                                      0.19 * s.extra.cheekbone));
    }
    if (std::fabs(s.chinLength) > 0.01) {
        const double c = mouth.y - 0.6 * mouthH;
        const double e = std::max(c - chin.y, 0.1 * h);
        field.add(WarpStep::vstretch({chin.x, c}, {0.45 * w, 1.6 * e}, 0.4 * s.chinLength));
    }
    if (s.noseSlim > 0.01 && nose) {
        const double noseW = std::max(face.noseSize.width * W, 0.24 * w);
        const double noseH = std::max(face.noseSize.height * H, 0.22 * h);
        PointD u{1, 0};
        if (leftEye && rightEye) {
            u = *rightEye - *leftEye;
            if (u.x < 0) u = u * -1;
            u = u * (1 / std::max(length(u), 1.0));
        }
        const PointD centre{nose->x - u.y * 0.12 * noseH, nose->y + u.x * 0.12 * noseH};
        field.add(WarpStep::slimAxis(centre, {0.95 * noseW, 0.55 * noseH}, 0.34 * s.noseSlim, u));
    }
    if (std::fabs(s.lipsFuller) > 0.01) field.add(WarpStep::bulge(mouth, 0.6 * mouthW, 0.18 * s.lipsFuller));
    const double second = s.extra.eyeEnlargeR.value_or(0);
    if (s.eyeEnlarge > 0.01 || (s.extra.eyeEnlargeR && second > 0.01)) {
        const double r = std::max(face.eyeWidth * W * 1.1, 0.16 * w);
        std::vector<PointD> eyes;
        for (const auto& e : {leftEye, rightEye})
            if (e) eyes.push_back(*e);
        std::stable_sort(eyes.begin(), eyes.end(), [](PointD a, PointD b) { return a.x < b.x; });
        for (std::size_t i = 0; i < eyes.size(); ++i) {
            const double amount = i == 1 && s.extra.eyeEnlargeR ? second : s.eyeEnlarge;
            if (amount > 0.01) field.add(WarpStep::bulge(eyes[i], r, 0.28 * amount));
        }
    }
    addFaceProportions(field, face, s, extent, &analysis);
}

}  // namespace

WarpField faceWarps(const PhotoAnalysis& analysis, const BeautySettings& settings, const std::vector<double>& strengths,
                    const Rect& extent) {
    WarpField field;
    if (!settings.hasFaceWarps() || analysis.faces.empty()) return field;
    for (std::size_t i = 0; i < analysis.faces.size(); ++i) {
        const double strength = i < strengths.size() ? strengths[i] : 1.0;
        addFace(field, analysis.faces[i], settings.scaledFace(strength), extent, analysis);
    }
    return field;
}

}  // namespace velmora::reshape
