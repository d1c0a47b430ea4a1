#include "reshape/Chest.h"

#include "image/Kernels.h"
#include "render/stages/StageTools.h"
#include "reshape/ReshapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::reshape {

namespace {

struct Candidate {
    PointD l, r;
    std::vector<PointD> hips;
};

std::optional<PointD> at(const PhotoAnalysis::Joints& joints, const char* name, double W, double H) {
    const auto it = joints.find(name);
    if (it == joints.end()) return std::nullopt;
    return pixels(it->second, W, H);
}

std::vector<Candidate> candidates(const PhotoAnalysis& analysis, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    std::vector<Candidate> out;
    for (const PhotoAnalysis::Joints& body : analysis.bodies) {
        Candidate c;
        for (const char* name : {joint::kLeftHip, joint::kRightHip})
            if (const auto p = at(body, name, W, H)) c.hips.push_back(*p);
        const auto l = at(body, joint::kLeftShoulder, W, H), r = at(body, joint::kRightShoulder, W, H);
        if (l && r) {
            c.l = *l, c.r = *r;
        } else if (l || r) {
            const PointD P = l ? *l : *r;
            double axis = P.x;
            if (const auto neck = at(body, joint::kNeck, W, H)) {
                axis = neck->x;
            } else {
                double nearest = std::numeric_limits<double>::infinity();
                for (const PhotoAnalysis::Face& f : analysis.faces)
                    if (const double d = std::fabs(f.bounds.midX() * W - P.x); d < nearest) {
                        nearest = d;
                        axis = f.bounds.midX() * W;
                    }
            }
            c.l = P, c.r = {2 * axis - P.x, P.y};
        } else {
            continue;
        }
        out.push_back(std::move(c));
    }
    if (out.empty())
        if (const auto s = estimatedShoulders(analysis, extent)) out.push_back({s->first, s->second, {}});
    return out;
}

}  // namespace

void addChest(BodyPlan& plan, const PhotoAnalysis& analysis, const BeautySettings& s, const Rect& extent) {
    const double W = extent.width, H = extent.height, c = s.extra.chest;
    for (const Candidate& k : candidates(analysis, extent)) {
        const double cx = (k.l.x + k.r.x) / 2, Ym = (k.l.y + k.r.y) / 2;
        const PhotoAnalysis::Face* face = nullptr;
        for (const PhotoAnalysis::Face& f : analysis.faces) {
            const RectD& b = f.bounds;
            const bool matches = b.midY() * H > Ym && 2 * b.width * W > std::fabs(b.midX() * W - cx) &&
                                 3 * b.width * W > b.midY() * H - Ym;
            if (matches && (!face || std::fabs(b.midX() * W - cx) < std::fabs(face->bounds.midX() * W - cx))) face = &f;
        }
        if (!face) continue;
        const PersonGroup group = s.group(*face);
        if (group != PersonGroup::Woman && group != PersonGroup::ElderWoman) continue;
        const RectD& box = face->bounds;
        const double S = distance(k.l, k.r), ref = std::max(S, 1.9 * box.width * W);
        const double u = 1 - S / ref, turn = u >= 0 ? std::min(1.6 * u, 1.0) : 0;
        const double yaw = face->nose ? (face->nose->x - box.midX()) / std::max(0.001, box.width) : 0;
        const double n = std::fabs(yaw) / 0.22, a = n >= 1 ? 1 : std::max(turn, n);
        const double dir = std::fabs(yaw) > 0.05 ? (yaw < 0 ? -1 : 1) : (cx > box.midX() * W ? -1 : 1);
        double hipY = Ym - 1.3 * ref;
        if (!k.hips.empty()) {
            hipY = 0;
            for (const PointD& p : k.hips) hipY += p.y / double(k.hips.size());
        }
        const double T = std::max(std::fabs(Ym - hipY), 0.6 * ref);
        const double cy = Ym - std::min(0.55 * ref, 0.4 * T);
        plan.field.add(WarpStep::shiftRegion({cx, cy - 0.05 * ref}, {0.75 * ref, 0.5 * ref}, {0, 0.05 * ref * c}));
        if (a > 0.05)
            plan.field.add(WarpStep::shiftRegion({cx + 0.22 * dir * ref, cy}, {0.42 * ref, 0.36 * ref},
                                                 {a * 0.085 * dir * ref * c, 0}));
        const double R = 0.33 * ref;
        for (const PointD& side : {k.l, k.r}) {
            const double bx = side.x + 0.45 * (cx - side.x);
            plan.field.add(WarpStep::bulge({bx, cy}, R, 0.32 * c));
            plan.shadows.push_back({{bx, cy - 0.62 * R}, 0.75 * R, 0.2 * R, -0.22 * c});
        }
    }
}

Image withChestShadows(const Image& image, const PhotoAnalysis& analysis, const std::vector<ShadowBand>& shadows) {
    if (shadows.empty()) return image;
    const Rect extent = image.extent();
    const Kernels& kernels = Kernels::shared();
    const Image white = Image::constant({1, 1, 1, 1}).cropped(extent);
    const std::optional<Image> person =
        analysis.personMask ? PhotoAnalysis::mask(analysis.personMask, extent) : std::nullopt;
    Image out = image;
    // Each shaped person's bands darken together, by that person's amount.
    for (std::size_t i = 0; i < shadows.size();) {
        std::size_t end = i;
        Image mask;
        for (; end < shadows.size() && shadows[end].amount == shadows[i].amount; ++end) {
            const ShadowBand& b = shadows[end];
            const Image band = kernels.color("shadowBand")
                                   .apply(extent, {float2{float(b.centre.x), float(b.centre.y)},
                                                   float2{float(b.halfWidth), float(b.halfHeight)}});
            mask = mask.node() ? kernels.color("maxMasks").apply(extent, {band, mask}) : band;
        }
        if (person) mask = kernels.color("multiplyMasks").apply(extent, {mask, *person, white});
        out = kernels.color("toneMask").apply(extent, {out, mask, float(shadows[i].amount)});
        i = end;
    }
    return out;
}

}  // namespace velmora::reshape
