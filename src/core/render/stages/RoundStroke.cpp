#include "render/stages/RoundStroke.h"

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>

namespace velmora {

// Coverage from the distance of each pixel centre to the path, one capsule per segment (a single
// point is a capsule of length 0), joined by the maximum: that makes caps and joins round. The
// edge is antialiased over one pixel centred on the exact outline. (OpenCV's own antialiased
// shapes come out about a pixel wider than asked, which a brush of a given size cannot use.)
void fillRoundStroke(cv::Mat& canvas, const std::vector<PointD>& points, double halfWidth) {
    const auto capsule = [&](PointD a, PointD b) {
        const double reach = halfWidth + 1;
        const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach)));
        const int x1 = std::min(canvas.cols, int(std::ceil(std::max(a.x, b.x) + reach)));
        const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
        const int y1 = std::min(canvas.rows, int(std::ceil(std::max(a.y, b.y) + reach)));
        const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        for (int y = y0; y < y1; ++y) {
            auto* row = canvas.ptr<std::uint8_t>(y);
            for (int x = x0; x < x1; ++x) {
                const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
                const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
                const double ex = px - t * dx, ey = py - t * dy;
                const double coverage = std::clamp(halfWidth + 0.5 - std::sqrt(ex * ex + ey * ey), 0.0, 1.0);
                row[x] = std::max(row[x], std::uint8_t(coverage * 255 + 0.5));
            }
        }
    };
    if (points.size() == 1) capsule(points[0], points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) capsule(points[i - 1], points[i]);
}

}  // namespace velmora
