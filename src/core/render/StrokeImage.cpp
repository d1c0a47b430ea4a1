// The shape of a brushed heal path: a white polyline on black.

#include "render/EditRenderer.h"
#include "render/stages/RoundStroke.h"

#include <opencv2/core.hpp>

namespace velmora {

Image EditRenderer::strokeImage(const std::vector<PointD>& points, double radius, const Rect& rect) {
    const Image black = Image::constant({0, 0, 0, 1});
    const Rect r = rect.integral();
    if (r.isEmpty() || r.isInfinite()) return black;
    const int width = std::max(1, int(r.width)), height = std::max(1, int(r.height));

    // Rows bottom-up, as the image's own pixels: canvas coordinates are image coordinates.
    cv::Mat canvas = cv::Mat::zeros(height, width, CV_8U);
    // A path that is only a start point has no line to stroke.
    if (points.size() >= 2) {
        std::vector<PointD> local;
        local.reserve(points.size());
        for (const PointD& p : points) local.push_back({p.x - r.x, p.y - r.y});
        fillRoundStroke(canvas, local, std::max(radius, 0.5));
    }

    PixelBuffer pixels(Rect{r.x, r.y, double(width), double(height)});
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = canvas.ptr<std::uint8_t>(y);
        float4* dst = pixels.span().row(int(r.y) + y) + int(r.x);
        for (int x = 0; x < width; ++x) {
            const float v = src[x] / 255.0f;
            dst[x] = {v, v, v, 1};
        }
    }
    return Image::fromPixels(std::move(pixels)).compositedOver(black);
}

}  // namespace velmora
