// Where the main person's shoulders and the top of the head are: the reshaping warps and the
// manual height stretch need them when the pose detection is incomplete.

#include "render/stages/StageTools.h"

#include <cmath>

namespace velmora {

namespace {

// The face with the widest box; the first of equally wide ones.
const PhotoAnalysis::Face* widestFace(const PhotoAnalysis& analysis) {
    const PhotoAnalysis::Face* widest = nullptr;
    for (const PhotoAnalysis::Face& face : analysis.faces)
        if (!widest || face.bounds.width > widest->bounds.width) widest = &face;
    return widest;
}

}  // namespace

std::optional<std::pair<PointD, PointD>> estimatedShoulders(const PhotoAnalysis& analysis, const Rect& extent) {
    const double w = extent.width, h = extent.height;
    std::vector<PointD> joints;
    for (const char* name : {joint::kLeftShoulder, joint::kRightShoulder})
        if (const auto it = analysis.joints.find(name); it != analysis.joints.end())
            joints.push_back({it->second.x * w, it->second.y * h});

    const PhotoAnalysis::Face* face = widestFace(analysis);
    if (!face) {
        if (joints.size() == 2) return std::pair{joints[0], joints[1]};
        return std::nullopt;
    }
    const double faceW = face->bounds.width * w, faceH = face->bounds.height * h;
    const double chinY = face->chin ? face->chin->y : face->bounds.y;
    const double cx = face->chin ? face->chin->x : face->bounds.midX();
    // A shoulder sits clearly below the chin and to one side of it.
    std::vector<PointD> kept;
    for (const PointD& s : joints)
        if (s.y <= chinY * h - 0.1 * faceH && std::fabs(s.x - cx * w) >= 0.45 * faceW) kept.push_back(s);

    if (kept.size() == 2) {
        if (kept[1].x < kept[0].x) std::swap(kept[0], kept[1]);
        return std::pair{kept[0], kept[1]};
    }
    if (kept.size() == 1) {
        const PointD e = kept[0];
        const double mirrored = 2 * cx * w - e.x;
        return std::pair{PointD{std::min(e.x, mirrored), e.y}, PointD{std::max(e.x, mirrored), e.y}};
    }
    const double y = chinY * h - 0.4 * faceH;
    if (!(y > faceH)) return std::nullopt;  // the shoulder line would fall within a face height of the bottom
    const double mx = face->bounds.midX() * w;
    return std::pair{PointD{mx - faceW, y}, PointD{mx + faceW, y}};
}

std::optional<double> headTop(const PhotoAnalysis& analysis) {
    const PhotoAnalysis::Face* face = widestFace(analysis);
    if (!face) return std::nullopt;
    const double top = face->bounds.maxY() + 0.35 * face->bounds.height;
    return std::max(1 - top, 0.0);
}

}  // namespace velmora
