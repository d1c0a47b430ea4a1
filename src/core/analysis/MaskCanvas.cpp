#include "analysis/MaskCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <opencv2/imgproc.hpp>

namespace velmora {

namespace {

constexpr int kShift = 8;  // OpenCV's fixed-point bits: positions to 1/256 pixel
constexpr double kUnit = 1 << kShift;

cv::Mat matOf(Bitmap8& bitmap) { return {bitmap.height, bitmap.width, CV_8UC1, bitmap.data.data()}; }

}  // namespace

MaskCanvas::MaskCanvas(int width, int height, std::uint8_t background)
    : m_bitmap(std::max(width, 0), std::max(height, 0), 1) {
    std::fill(m_bitmap.data.begin(), m_bitmap.data.end(), background);
}

namespace {

constexpr int kSamples = 4;  // sub-pixels per pixel on each axis of a coverage patch

// OpenCV puts pixel centres on whole numbers and counts rows from the top. Points are given in a
// patch whose top-left corner is `origin` (canvas pixels, rows from the top), `kSamples` times
// finer; points far off are pulled in so the fixed-point numbers cannot overflow.
std::vector<cv::Point> patchPoints(const std::vector<PointD>& points, int height, cv::Point origin) {
    const double reach = 1 << 18;
    std::vector<cv::Point> out;
    out.reserve(points.size());
    for (const PointD& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        const double x = std::clamp((p.x - origin.x) * kSamples - 0.5, -reach, reach);
        const double y = std::clamp((height - p.y - origin.y) * kSamples - 0.5, -reach, reach);
        out.push_back({int(std::lround(x * kUnit)), int(std::lround(y * kUnit))});
    }
    return out;
}

// Draws hard-edged in a patch `kSamples` times finer over the shape's bounds and averages the
// sub-pixels: antialiased edges exactly where the outline runs. (OpenCV's own antialiased shapes
// come out about a pixel wider than asked.)
// Returns the pixels it may have changed.
cv::Rect paint(Bitmap8& bitmap, std::uint8_t level, const std::vector<PointD>& points, double reach,
               const std::function<void(cv::Mat& fine, const std::vector<cv::Point>& points)>& draw) {
    const int width = bitmap.width, height = bitmap.height;
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const PointD& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (!(minX <= maxX)) return {};
    const int x0 = std::max(0, int(std::floor(minX - reach - 1))),
              x1 = std::min(width, int(std::ceil(maxX + reach + 1)));
    const int top0 = std::max(0, int(std::floor(height - maxY - reach - 1)));
    const int top1 = std::min(height, int(std::ceil(height - minY + reach + 1)));
    if (x1 <= x0 || top1 <= top0) return {};
    cv::Mat fine = cv::Mat::zeros((top1 - top0) * kSamples, (x1 - x0) * kSamples, CV_8UC1);
    draw(fine, patchPoints(points, height, {x0, top0}));
    // OpenCV's hard shapes hold the pixels at both ends of every run, one more than the outline
    // encloses: the last of each run across and down is dropped.
    const int w = fine.cols, h = fine.rows;
    cv::Mat across = cv::Mat::zeros(h, w, CV_8UC1), trimmed = cv::Mat::zeros(h, w, CV_8UC1);
    cv::Mat acrossPart = across.colRange(0, w - 1), trimmedPart = trimmed.rowRange(0, h - 1);
    cv::min(fine.colRange(0, w - 1), fine.colRange(1, w), acrossPart);
    cv::min(across.rowRange(0, h - 1), across.rowRange(1, h), trimmedPart);
    cv::Mat coverage;
    cv::resize(trimmed, coverage, cv::Size(x1 - x0, top1 - top0), 0, 0, cv::INTER_AREA);
    for (int top = top0; top < top1; ++top) {
        std::uint8_t* row = bitmap.row(top);
        const std::uint8_t* c = coverage.ptr<std::uint8_t>(top - top0);
        for (int x = x0; x < x1; ++x)
            if (const int k = c[x - x0]) row[x] = std::uint8_t((row[x] * (255 - k) + int(level) * k + 127) / 255);
    }
    return {x0, top0, x1 - x0, top1 - top0};
}

}  // namespace

void MaskCanvas::fillPolygon(const std::vector<PointD>& points) {
    if (m_bitmap.empty() || points.size() < 2) return;
    const cv::Rect drawn =
        paint(m_bitmap, m_level, points, 0, [](cv::Mat& fine, const std::vector<cv::Point>& polygon) {
            cv::fillPoly(fine, std::vector<std::vector<cv::Point>>{polygon}, cv::Scalar(255), cv::LINE_8, kShift);
        });
    markDrawn(drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height);
}

void MaskCanvas::strokeLine(const std::vector<PointD>& points, double lineWidth, bool closed) {
    if (m_bitmap.empty() || points.empty() || !(lineWidth > 0) || !std::isfinite(lineWidth)) return;
    const double limit = std::max(width(), height());
    const int thickness = std::max(1, int(std::lround(std::min(lineWidth, limit) * kSamples)));
    const cv::Rect drawn =
        paint(m_bitmap, m_level, points, lineWidth / 2, [&](cv::Mat& fine, const std::vector<cv::Point>& line) {
            std::vector<cv::Point> path = line;
            if (path.size() == 1) path.push_back(path.front());  // a dot: a line of length 0 with round ends
            cv::polylines(fine, std::vector<std::vector<cv::Point>>{path}, closed, cv::Scalar(255), thickness,
                          cv::LINE_8, kShift);
        });
    markDrawn(drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height);
}

void MaskCanvas::fillAndStroke(const std::vector<PointD>& points, double lineWidth) {
    fillPolygon(points);
    if (points.size() >= 2) strokeLine(points, lineWidth, true);
}

void MaskCanvas::fillEllipse(PointD centre, SizeD size) {
    if (m_bitmap.empty() || !(size.width > 0 && size.height > 0)) return;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(size.width) ||
        !std::isfinite(size.height))
        return;
    // Coverage from the signed distance to the outline, to first order: f = |(dx / a, dy / b)|
    // is 1 on the outline and the distance is (f − 1) ÷ |∇f|. Exact in size, unlike OpenCV's
    // antialiased ellipses, which come out about a pixel wider.
    const double a = size.width / 2, b = size.height / 2;
    const int x0 = std::max(0, int(std::floor(centre.x - a - 1))),
              x1 = std::min(width(), int(std::ceil(centre.x + a + 1)));
    const int y0 = std::max(0, int(std::floor(centre.y - b - 1))),
              y1 = std::min(height(), int(std::ceil(centre.y + b + 1)));
    if (x1 <= x0 || y1 <= y0) return;
    markDrawn(x0, height() - y1, x1, height() - y0);
    const double level = m_level;
    for (int y = y0; y < y1; ++y) {
        std::uint8_t* row = m_bitmap.row(height() - 1 - y);
        const double dy = y + 0.5 - centre.y;
        for (int x = x0; x < x1; ++x) {
            const double dx = x + 0.5 - centre.x;
            const double u = dx / a, v = dy / b, f = std::sqrt(u * u + v * v);
            const double gradient = std::sqrt(u * u / (a * a) + v * v / (b * b));
            const double distance = gradient > 0 ? (f - 1) * f / gradient : -std::min(a, b);
            const double coverage = std::clamp(0.5 - distance, 0.0, 1.0);
            if (coverage > 0) row[x] = std::uint8_t(std::lround(row[x] + (level - row[x]) * coverage));
        }
    }
}

void MaskCanvas::markDrawn(int x0, int top0, int x1, int top1) {
    if (x1 <= x0 || top1 <= top0) return;
    if (m_drawnX1 <= m_drawnX0) {
        m_drawnX0 = x0, m_drawnTop0 = top0, m_drawnX1 = x1, m_drawnTop1 = top1;
        return;
    }
    m_drawnX0 = std::min(m_drawnX0, x0), m_drawnTop0 = std::min(m_drawnTop0, top0);
    m_drawnX1 = std::max(m_drawnX1, x1), m_drawnTop1 = std::max(m_drawnTop1, top1);
}

MaskImage MaskCanvas::softened(double sigma) const {
    if (m_bitmap.empty()) return nullptr;
    auto out = std::make_shared<Bitmap8>(m_bitmap);
    if (!(sigma > 0) || !std::isfinite(sigma) || m_drawnX1 <= m_drawnX0) return out;
    // Only round what was drawn: farther out the blur would average plain background to itself.
    const int margin = int(std::ceil(4 * std::min(sigma, double(std::max(width(), height()))))) + 2;
    const cv::Rect region = cv::Rect(m_drawnX0 - margin, m_drawnTop0 - margin, m_drawnX1 - m_drawnX0 + 2 * margin,
                                     m_drawnTop1 - m_drawnTop0 + 2 * margin) &
                            cv::Rect(0, 0, width(), height());
    const cv::Mat src(m_bitmap.height, m_bitmap.width, CV_8UC1, const_cast<std::uint8_t*>(m_bitmap.data.data()));
    cv::Mat dst = matOf(*out);
    // A region inside the picture reads its neighbours; the picture's own edges repeat outwards.
    cv::GaussianBlur(src(region), dst(region), cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
    return out;
}

}  // namespace velmora
