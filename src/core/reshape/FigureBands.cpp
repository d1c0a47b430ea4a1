#include "reshape/FigureBands.h"

#include "render/stages/StageTools.h"
#include "reshape/ReshapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace velmora::reshape {

namespace {

struct Segment {
    double y0, y1, scale;
};

struct Plan {
    std::vector<Band> bands;
    bool legs = false;
};

std::optional<double> shoulderHeight(const PhotoAnalysis& analysis, const Rect& extent) {
    if (const auto s = estimatedShoulders(analysis, extent)) return (s->first.y + s->second.y) / 2;
    double sum = 0;
    int count = 0;
    for (const char* name : {joint::kLeftShoulder, joint::kRightShoulder, joint::kNeck})
        if (const auto it = analysis.joints.find(name); it != analysis.joints.end()) sum += it->second.y, ++count;
    if (!count) return std::nullopt;
    return sum / count * extent.height;
}

// Halves away from zero.
double rounded(double v) { return std::round(v); }

void keep(std::vector<Band>& bands, const Band& b) {
    if (b.in1 - b.in0 > 0.5 && b.out1 - b.out0 > 0.5) bands.push_back(b);
}

Plan plan(const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent) {
    const bool stretch = s.legLengthen > 0.01 || s.heightLengthen > 0.01, neck = s.neckLengthen > 0.01;
    if (!stretch && !neck) return {};
    const double H = extent.height;
    const PhotoAnalysis::Face* face = mainFace(analysis);
    const std::optional<double> shoulder = shoulderHeight(analysis, extent);
    const double chin = face ? (face->chin ? face->chin->y : face->bounds.y) * H : 0;

    if (face && !stretch && neck && shoulder) {
        const double S = *shoulder;
        if (!(chin > S + 0.01 * H)) return {};
        const double G = chin - S, delta = std::min(0.15 * S, 0.25 * s.neckLengthen * G);
        if (!(delta > 0.5)) return {};
        // Below the shoulders everything moves down by delta; the neck fills the gap.
        Plan out;
        keep(out.bands, {delta, S, 0, S - delta});
        keep(out.bands, {S, chin, S - delta, chin});
        return out;
    }
    std::optional<double> top = analysis.personTop;
    if (!top && face) top = face->bounds.maxY() + 0.35 * face->bounds.height;
    if (!top) return {};
    const double T = std::min(0.015 * H + *top * H, H);
    if (!(H - T > 0.03 * H)) return {};

    std::vector<Segment> segments;
    double J = 0;
    bool legs = false;
    if (const auto span = analysis.legSpan(); span && stretch) {
        const double A = span->ankle * H, P = span->hip * H;
        if (P > A + 0.1 * H) {
            const double K = shoulder ? *shoulder : P + (T - P) / 2;
            if (K > P + 0.03 * H && T > K) {
                const double l = 0.12 * s.legLengthen, g = 0.08 * s.heightLengthen;
                segments.push_back({0, A, 1});
                segments.push_back({A, P, (1 + l) * (1 + 1.4 * g)});
                segments.push_back({P, K, 1 + 0.6 * g});
                J = K;
                legs = true;
            }
        }
    }
    if (face && neck && shoulder) {
        const double S = *shoulder;
        if (chin > S + 0.01 * H && S >= J) {
            if (S > J) segments.push_back({J, S, 1});
            segments.push_back({S, chin, 1 + 0.25 * s.neckLengthen});
            J = chin;
        }
    }
    if (!(J < T) || segments.empty()) return {};
    segments.push_back({J, T, 1});

    double X = 0;
    for (const Segment& g : segments) X += (g.scale - 1) * (g.y1 - g.y0);
    const double budget = 0.6 * (H - T), k = X > budget ? budget / X : 1;
    Plan out;
    out.legs = legs;
    double L = 0;
    for (const Segment& g : segments) {
        const double top1 = rounded(L + (g.y1 - g.y0) * ((g.scale - 1) * k + 1));
        keep(out.bands, {rounded(g.y0), rounded(g.y1), L, top1});
        L = top1;
    }
    keep(out.bands, {rounded(T), H, L, H});
    return out;
}

}  // namespace

std::vector<Band> figureBands(const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent) {
    return plan(analysis, s, extent).bands;
}

bool legsLengthen(const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent) {
    const Plan p = plan(analysis, s, extent);
    return p.legs && !p.bands.empty();
}

}  // namespace velmora::reshape
