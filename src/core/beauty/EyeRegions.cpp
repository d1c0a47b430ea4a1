#include "beauty/EyeRegions.h"

#include <algorithm>

namespace velmora::beauty {

void sortByX(std::vector<PointD>& points) {
    std::stable_sort(points.begin(), points.end(), [](const PointD& a, const PointD& b) { return a.x < b.x; });
}

EyeDiscs eyes(const PhotoAnalysis& analysis, const Rect& extent) {
    const double W = extent.width, H = extent.height;
    EyeDiscs out;
    for (const auto& face : analysis.faces) {
        double r = face.eyeWidth * W;
        if (r <= 0.2 * face.bounds.width * W) r = 0.2 * face.bounds.width * W;
        std::vector<PointD> points;
        for (const auto& eye : {face.leftEye, face.rightEye})
            if (eye) points.push_back({eye->x * W, eye->y * H});
        sortByX(points);
        if (!points.empty()) out.left.push_back({points[0], r});
        if (points.size() > 1) out.right.push_back({points[1], r});
    }
    return out;
}

}  // namespace velmora::beauty
