/*
 * Turns the body sliders into warp steps on the plan's field. The distance S between the shoulders
 * is the unit for patches and shifts, so the effect scales with the person; hips come from the
 * pose, from mirroring one joint or from proportions. y points up here: hips have a smaller y than
 * shoulders. addBodyShape adds shoulders, hips, chest and belly in that order, and drops the steps
 * whose anchor points cannot be found.
 */
#include "reshape/BodyShape.h"

#include "render/stages/StageTools.h"
#include "reshape/Chest.h"
#include "reshape/ReshapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace velmora::reshape {

namespace {

// A face's box reaches down over a patch: the patch's height stays below the face.
double faceGuard(double ry, PointD c, double rx, const std::vector<RectD>& faces) {
    // Counts only a face that starts above the centre and overlaps the patch sideways. With its
    // lower edge at 500 and the centre at 300, ry is at most 190.
    for (const RectD& r : faces)
        if (std::fabs(c.x - r.midX()) < 0.5 * r.width + rx && r.y > c.y) ry = std::min(ry, 0.95 * (r.y - c.y));
    return ry;
}

// Shifts the regions round a left and a right point (in that order) outwards by amount × 0.07 S,
// each centred `offset` farther out and at most a fifth of its width; ry before the face guard.
void sidePatches(WarpField& field, PointD left, PointD right, double offset, double rx, double ry, double amount,
                 double S, const std::vector<RectD>& faces) {
    if (right.x < left.x) std::swap(left, right);
    // The sign of outwards: -1 for the left point, 1 for the right, which is why the points are
    // sorted by x first.
    double sigma = -1;
    for (const PointD& P : {left, right}) {
        const PointD c{P.x + sigma * offset, P.y};
        const double guarded = faceGuard(ry, c, rx, faces);
        // For S = 300 and rx = 102, an amount of 0.5 shifts by 10.5 pixels; an amount of 1 would
        // give 21 and is held at 20.4.
        const double v = std::clamp(sigma * amount * S * 0.07, -0.2 * rx, 0.2 * rx);
        if (guarded > 4 && std::fabs(v) > 0.05) field.add(WarpStep::shiftRegion(c, {rx, guarded}, {v, 0}));
        sigma = 1;
    }
}

}  // namespace

// The exact opposite of the test estimatedShoulders puts its joints through; change both together,
// or arms and shoulders would disagree on which joints count. A face 160 wide and 200 high asks
// for 20 pixels below the chin and 72 to the side.
bool shoulderIsWrong(PointD p, const PhotoAnalysis::Face& face, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    const PointD chin = face.chin ? *face.chin : PointD{face.bounds.midX(), face.bounds.y};
    return p.y > chin.y * H - 0.1 * face.bounds.height * H ||
           0.45 * face.bounds.width * W > std::fabs(p.x - chin.x * W);
}

std::optional<std::pair<PointD, PointD>> estimatedHips(const PhotoAnalysis& analysis, const Rect& extent) {
    const auto shoulders = estimatedShoulders(analysis, extent);
    if (!shoulders) return std::nullopt;
    const auto [A, B] = *shoulders;
    const double m = (A.x + B.x) / 2, S = distance(A, B);
    const auto left = jointAt(analysis, joint::kLeftHip, extent.width, extent.height);
    const auto right = jointAt(analysis, joint::kRightHip, extent.width, extent.height);
    if (left && right) return std::pair{*left, *right};
    if (left || right) {
        const PointD q = left ? *left : *right;
        // Mirrors the one hip about the middle of the shoulders: m = 500 and x = 430 give 570. The
        // pair is not sorted by x; sidePatches does that.
        return std::pair{q, PointD{2 * m - q.x, q.y}};
    }
    // Shoulders at 900 with S = 300 put the hips at 510, 114 pixels either side of the middle. A
    // line below the photo's bottom edge yields no hips.
    const double y = (A.y + B.y) / 2 - 1.3 * S;
    if (y > 0 && S > 4) return std::pair{PointD{m - 0.38 * S, y}, PointD{m + 0.38 * S, y}};
    return std::nullopt;
}

double besideArms(const PhotoAnalysis& analysis, const Rect& extent, PointD c, double h, double want,
                  double shoulderW) {
    double r = want;
    const PhotoAnalysis::Face* face = mainFace(analysis);
    using namespace joint;
    const std::pair<const char*, const char*> segments[] = {{kLeftShoulder, kLeftElbow},
                                                            {kLeftElbow, kLeftWrist},
                                                            {kRightShoulder, kRightElbow},
                                                            {kRightElbow, kRightWrist}};
    const auto isShoulder = [](std::string_view name) { return name == kLeftShoulder || name == kRightShoulder; };
    for (const auto& [from, to] : segments) {
        const auto a = jointAt(analysis, from, extent.width, extent.height);
        const auto b = jointAt(analysis, to, extent.width, extent.height);
        if (!a || !b) continue;
        // Only the upper arm is dropped for a misplaced shoulder; the forearm is still measured.
        if (face && isShoulder(from) && shoulderIsWrong(*a, *face, extent)) continue;
        for (int i = 0; i <= 20; ++i) {
            const PointD p = *a + (*b - *a) * (i / 20.0);
            // The 0.14 leaves room for the arm's thickness: S = 300, a wanted 180 and an arm 190
            // away give 148. The floor on return, here 126, wins over a closer arm.
            if (std::fabs(p.y - c.y) < h) r = std::min(r, std::fabs(p.x - c.x) - 0.14 * shoulderW);
        }
    }
    return std::max(r, 0.42 * shoulderW);
}

void addBodyShape(BodyPlan& plan, const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent) {
    const BeautyExtras& x = s.extra;
    const double shoulder = x.shoulderWidth, chest = x.chest;
    // Slimming the waist or body draws the hips in too: both at 1 with hipWidth 0 give -0.6. belly
    // is not clamped and reaches 2.1 with its three sliders at 1.
    const double hip = std::clamp(x.hipWidth - 0.4 * s.waistSlim - 0.2 * x.bodySlim, -1.0, 1.0);
    const double belly = 0.7 * s.waistSlim + x.bellySlim + 0.4 * x.bodySlim;
    if (std::fabs(shoulder) <= 0.005 && chest <= 0.005 && std::fabs(hip) <= 0.005 && std::fabs(belly) <= 0.005) return;
    const double W = extent.width, H = extent.height;
    const auto found = estimatedShoulders(analysis, extent);
    if (!found) return;
    auto [L, R] = *found;
    if (R.x < L.x) std::swap(L, R);
    const double S = distance(L, R);
    // Negated so that a NaN distance is refused as well.
    if (!(S > 4)) return;
    std::vector<RectD> faces;
    for (const PhotoAnalysis::Face& f : analysis.faces) faces.push_back(faceRect(f.bounds, extent));
    const double Ys = (L.y + R.y) / 2;
    double Yh = Ys - 1.3 * S;
    {
        double sum = 0;
        int count = 0;
        for (const char* name : {joint::kLeftHip, joint::kRightHip})
            if (const auto p = jointAt(analysis, name, W, H)) sum += p->y, ++count;
        if (count) Yh = sum / count;
    }
    // The floor keeps the patches from collapsing when the hips lie close to the shoulder line, as
    // in a bent pose: S = 300 and a gap of 100 give 180.
    const double T = std::max(std::fabs(Ys - Yh), 0.6 * S);

    if (std::fabs(shoulder) > 0.005) sidePatches(plan.field, L, R, 0.06 * S, 0.34 * S, 0.42 * S, shoulder, S, faces);
    const auto hips = estimatedHips(analysis, extent);
    if (std::fabs(hip) > 0.005 && hips)
        sidePatches(plan.field, hips->first, hips->second, 0.16 * S, 0.32 * S, 0.45 * T, hip, S, faces);
    if (chest > 0.005) addChest(plan, analysis, s, extent);
    if (std::fabs(belly) > 0.005 && hips) {
        const PointD M = (hips->first + hips->second) * 0.5;
        // A quarter of the way up from the hips: hips at 500 and shoulders at 900 give 600.
        const PointD c{M.x, M.y + 0.25 * (Ys - M.y)};
        const double ry = 0.4 * T;
        const double rx = besideArms(analysis, extent, c, ry, 0.6 * S, S);
        plan.field.add(WarpStep::slim(c, {rx, ry}, 0.2 * belly));
        const PhotoAnalysis::Face* face = mainFace(analysis);
        if (!face) return;
        const double ref = std::max(S, 1.9 * face->bounds.width * W);
        // Grows as the shoulders look narrow for the face, as on a body turned sideways: S = 200
        // and a face 160 wide give ref 304 and t about 0.55. Shoulders at least 1.9 face widths
        // apart give 0 and end here.
        const double t = std::min(1.6 * (1 - S / ref), 1.0);
        if (t <= 0.05) return;
        // Points to the side on which the face lies from the shoulders' middle. The patch sits on
        // that side and a positive belly shifts it back towards the body, by about 15 pixels for
        // ref 304, belly 1 and t 0.55.
        const double dir = (L.x + R.x) / 2 > face->bounds.midX() * W ? -1 : 1;
        const double d = dir * ref;
        plan.field.add(WarpStep::shiftRegion({c.x + 0.25 * d, c.y}, {0.4 * ref, 0.38 * T}, {-0.09 * d * belly * t, 0}));
    }
}

}  // namespace velmora::reshape
