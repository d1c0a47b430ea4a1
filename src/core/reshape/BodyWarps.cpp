#include "reshape/BodyWarps.h"

#include "render/stages/StageTools.h"
#include "reshape/ReshapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace velmora::reshape {

namespace {

// Pulls the pixels near a limb's segment towards it, when both of its joints are known.
void limb(WarpField& field, const std::optional<PointD>& a, const std::optional<PointD>& b, double r, double s) {
    if (a && b) field.add(WarpStep::segPinch(*a, *b, r, s));
}

}  // namespace

void addBodyWarps(BodyPlan& plan, const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent) {
    using namespace joint;
    if (!s.hasBodyWarps()) return;
    const double W = extent.width, H = extent.height;
    const auto p = [&](const char* name) { return jointAt(analysis, name, W, H); };
    const auto shoulders = estimatedShoulders(analysis, extent);
    if ((!p(kLeftShoulder) && !p(kRightShoulder)) || !shoulders) {
        addBodyShape(plan, analysis, s, extent);
        return;
    }
    const auto [A, B] = *shoulders;
    const PhotoAnalysis::Face* face = mainFace(analysis);
    const double S = distance(A, B);
    if (S <= 4) return;
    const auto trusted = [&](const char* name) -> std::optional<PointD> {
        const auto found = p(name);
        const bool shoulder = std::string_view(name) == kLeftShoulder || std::string_view(name) == kRightShoulder;
        if (found && shoulder && face && shoulderIsWrong(*found, *face, extent)) return std::nullopt;
        return found;
    };
    const double half = 0.5 * s.extra.bodySlim;
    const double midY = (A.y + B.y) / 2;
    const auto hips = estimatedHips(analysis, extent);
    WarpField& field = plan.field;

    if (std::fabs(s.extra.bodySlim) > 0.01) {
        const PointD top = p(kNeck).value_or((A + B) * 0.5);
        std::vector<double> ankles;
        for (const char* name : {kLeftAnkle, kRightAnkle})
            if (const auto q = p(name)) ankles.push_back(q->y);
        double bottom = analysis.personBottom ? *analysis.personBottom * H : top.y - 3 * S;
        if (!ankles.empty()) {
            bottom = 0;
            for (double y : ankles) bottom += y / double(ankles.size());
        }
        const double hipX = hips ? (hips->first.x + hips->second.x) / 2 : top.x;
        if (top.y - bottom > S) field.add(WarpStep::segPinch(top, {hipX, bottom}, 1.1 * S, 0.16 * s.extra.bodySlim));
    }
    if (const double w = s.waistSlim + half; std::fabs(w) > 0.01 && hips) {
        const PointD mid = (hips->first + hips->second) * 0.5;
        const double d = midY - mid.y, waistY = mid.y + 0.3 * d, ry = 0.34 * std::fabs(d);
        const double rx = besideArms(analysis, extent, {mid.x, waistY}, ry, 0.6 * S, S);
        field.add(WarpStep::slim({mid.x, waistY}, {rx, ry}, 0.5 * w));
    }
    if (s.armpit > 0.01 && analysis.armpitRadius > 0) {
        const double R = analysis.armpitRadius * W;
        for (const PointD& q : analysis.armpits)
            field.add(WarpStep::slim(pixels(q, W, H), {1.1 * R, 1.5 * R}, 0.22 * s.armpit));
    }
    if (const double m = s.armSlim + half; std::fabs(m) > 0.01) {
        limb(field, trusted(kLeftShoulder), trusted(kLeftElbow), 0.3 * S, 0.5 * m);
        limb(field, trusted(kLeftElbow), trusted(kLeftWrist), 0.24 * S, 0.5 * m);
        limb(field, trusted(kRightShoulder), trusted(kRightElbow), 0.3 * S, 0.5 * m);
        limb(field, trusted(kRightElbow), trusted(kRightWrist), 0.24 * S, 0.5 * m);
    }
    if (std::fabs(s.extra.neckSlim) > 0.01 && face) {
        const RectD& box = face->bounds;
        const PointD chin = face->chin ? pixels(*face->chin, W, H) : PointD{box.midX() * W, box.y * H};
        const double neckBottom = std::min(chin.y - 0.35 * box.height * H, midY);
        if (chin.y > neckBottom + 2)
            field.add(WarpStep::segPinch({chin.x, neckBottom}, chin, 0.34 * box.width * W, 0.38 * s.extra.neckSlim));
    }
    if (const double l = s.legSlim + half; std::fabs(l) > 0.01) {
        limb(field, trusted(kLeftHip), trusted(kLeftKnee), 0.4 * S, 0.42 * l);
        limb(field, trusted(kLeftKnee), trusted(kLeftAnkle), 0.3 * S, 0.42 * l);
        limb(field, trusted(kRightHip), trusted(kRightKnee), 0.4 * S, 0.42 * l);
        limb(field, trusted(kRightKnee), trusted(kRightAnkle), 0.3 * S, 0.42 * l);
        const auto span = analysis.legSpan();
        if (!p(kLeftKnee) && !p(kRightKnee) && hips && span) {
            const PointD centre = (hips->first + hips->second) * 0.5;
            const double ankleY = span->ankle * H;
            if (std::min(hips->first.y, hips->second.y) - ankleY > 0.8 * S) {
                const double r = std::max(1.25 * std::fabs(hips->first.x - hips->second.x), 0.6 * S);
                field.add(WarpStep::segPinch(centre, {centre.x, ankleY}, r, 0.42 * l));
            }
        }
    }
    addBodyShape(plan, analysis, s, extent);
}

BodyPlan peopleBodyWarps(const PhotoAnalysis& analysis, const BeautySettings& settings, double mainShape,
                         const Rect& extent) {
    BodyPlan plan;
    if (!settings.hasBodyWarps()) return plan;
    if (analysis.faces.empty()) {
        addBodyWarps(plan, analysis, settings.scaledShape(mainShape), extent);
        return plan;
    }
    if (analysis.faces.size() == 1) {
        BeautySettings copy = settings;
        copy.setBody(settings.body(analysis.faces.front()));
        addBodyWarps(plan, analysis, copy.scaledShape(mainShape), extent);
        return plan;
    }
    const PhotoAnalysis::Face* main = mainFace(analysis);
    for (const PhotoAnalysis::Face& face : analysis.faces) {
        BeautySettings copy = settings;
        copy.setBody(settings.body(face));
        if (&face != main) copy.armpit = 0;
        copy.bodyGroups.clear();
        copy.bodyPeople.clear();
        const GroupProfile profile = settings.profile(face);
        const BeautySettings scaled = copy.scaledShape(settings.amount * profile.strength * profile.shape);
        if (!scaled.hasBodyWarps()) continue;
        addBodyWarps(plan, *analysis.person(face, &face == main), scaled, extent);
    }
    return plan;
}

}  // namespace velmora::reshape
