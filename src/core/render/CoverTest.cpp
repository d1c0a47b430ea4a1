#include "render/EditRenderer.h"

#include "util/Error.h"

namespace velmora {

bool quadrilateralCovers(const std::vector<PointD>& corners, const std::vector<PointD>& points, double scale,
                         double width, double height) {
    if (corners.size() < 4) fatal("The cover test needs four corners");
    PointD q[4];
    for (int i = 0; i < 4; ++i) q[i] = {corners[std::size_t(i)].x * scale, corners[std::size_t(i)].y * scale};
    // The winding, from the shoelace sum: inside lies to the left of every edge of a
    // counter-clockwise quadrilateral and to the right of a clockwise one.
    double area = 0;
    for (int i = 0; i < 4; ++i) area += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
    const double sign = area >= 0 ? 1 : -1;
    const double tolerance = -0.000001 * width * height;
    for (const PointD& p : points)
        for (int i = 0; i < 4; ++i) {
            const PointD a = q[i], b = q[(i + 1) % 4];
            const double cross = ((p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y)) * sign;
            if (cross < tolerance) return false;
        }
    return true;
}

}  // namespace velmora
