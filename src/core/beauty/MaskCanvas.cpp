/*
 * Paints shapes in turn onto an 8-bit grey matrix whose origin is the rectangle's corner, later
 * ones over earlier ones, and converts the matrix to a float image on request. Matrix row 0 is the
 * rectangle's lowest row, so coordinates are shifted but never flipped.
 */
#include "beauty/MaskCanvas.h"

#include "render/stages/RoundStroke.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace velmora::beauty {

namespace {

constexpr int kShift = 8;  // sub-pixel bits of OpenCV's polygon fill

}  // namespace

// An empty rectangle still gets one pixel, so the matrix always has storage.
MaskCanvas::MaskCanvas(const Rect& rect)
    : m_rect(rect.integral()),
      m_pixels(cv::Mat::zeros(std::max(1, int(m_rect.height)), std::max(1, int(m_rect.width)), CV_8U)) {}

void MaskCanvas::fill(const std::vector<PointD>& polygon, double grey) {
    if (polygon.size() < 3) return;
    // With the rectangle at x = 10, a point at 12.5 becomes (12.5 - 10 - 0.5) * 256 = 512, the
    // centre of column 2.
    std::vector<cv::Point> points;
    points.reserve(polygon.size());
    // OpenCV puts pixel centres on whole numbers; ours sit at half pixels.
    for (const PointD& p : polygon)
        points.emplace_back(int(std::lround((p.x - m_rect.x - 0.5) * (1 << kShift))),
                            int(std::lround((p.y - m_rect.y - 0.5) * (1 << kShift))));
    const cv::Point* start = points.data();
    const int count = int(points.size());
    cv::fillPoly(m_pixels, &start, &count, 1, cv::Scalar(std::clamp(grey, 0.0, 1.0) * 255), cv::LINE_AA, kShift);
}

void MaskCanvas::stroke(const std::vector<PointD>& points, double width, double grey) {
    if (points.empty()) return;
    // The stroke's own coverage first, so its joins are painted once.
    m_scratch.create(m_pixels.size(), CV_8U);
    // The scratch keeps its memory while the size is unchanged, so the previous stroke has to be
    // wiped.
    m_scratch.setTo(0);
    std::vector<PointD> local;
    local.reserve(points.size());
    for (const PointD& p : points) local.push_back({p.x - m_rect.x, p.y - m_rect.y});
    // Widths under half a pixel are drawn as half a pixel.
    fillRoundStroke(m_scratch, local, std::max(width / 2, 0.25));
    const double g = std::clamp(grey, 0.0, 1.0) * 255;
    // Mixes towards the grey by coverage: a pixel of 200 painted with 0 at coverage 128 becomes
    // 100.
    for (int y = 0; y < m_pixels.rows; ++y) {
        auto* dst = m_pixels.ptr<std::uint8_t>(y);
        const auto* cover = m_scratch.ptr<std::uint8_t>(y);
        for (int x = 0; x < m_pixels.cols; ++x)
            if (cover[x]) dst[x] = std::uint8_t(std::lround(dst[x] + (g - dst[x]) * (cover[x] / 255.0)));
    }
}

Image MaskCanvas::image() const {
    PixelBuffer pixels(Rect{m_rect.x, m_rect.y, double(m_pixels.cols), double(m_pixels.rows)});
    for (int y = 0; y < m_pixels.rows; ++y) {
        const auto* src = m_pixels.ptr<std::uint8_t>(y);
        // The buffer is addressed in image coordinates, hence the rectangle's origin added to both
        // row and column.
        float4* dst = pixels.span().row(int(m_rect.y) + y) + int(m_rect.x);
        for (int x = 0; x < m_pixels.cols; ++x) {
            const float v = src[x] / 255.0f;
            dst[x] = {v, v, v, 1};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

}  // namespace velmora::beauty
