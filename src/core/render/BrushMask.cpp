// Brush strokes of a mask rasterised on the CPU: hard or soft tips, flow, erasing, and the
// automatic brush that paints only colours like those under its path.

#include "render/EditRenderer.h"
#include "render/stages/RoundStroke.h"

#include "edit/HashCombine.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace velmora {

namespace {

constexpr double kMaskLongSide = 1600;

double clamp01OrZero(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

// The soft edge: a k × k tent (a box of (k + 1) / 2 applied twice), edge pixels extended outward.
cv::Mat tentBlurred(const cv::Mat& tip, int k) {
    const int box = (k + 1) / 2;
    cv::Mat values, once, twice;
    tip.convertTo(values, CV_32F);
    // An even box is off centre by half a pixel; the second pass leans the other way.
    cv::blur(values, once, {box, box}, {box / 2, box / 2}, cv::BORDER_REPLICATE);
    cv::blur(once, twice, {box, box}, {box - 1 - box / 2, box - 1 - box / 2}, cv::BORDER_REPLICATE);
    cv::Mat out;
    twice.convertTo(out, CV_8U);
    return out;
}

struct Sample {
    PointD at;  // mask pixels
    MaskCache::Small::Colour colour;
};

// The points where the automatic brush picks its colours: about four per radius along the path,
// and always the last point.
std::vector<Sample> samplesOf(const MaskStroke& stroke, const std::vector<PointD>& points, double r,
                              const MaskCache::Small& small) {
    const double spacing = std::max(r * 0.25, 1.0);
    std::vector<Sample> samples;
    PointD previous{-1e9, -1e9};
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (distance(points[i], previous) < spacing && i + 1 < points.size()) continue;
        previous = points[i];
        samples.push_back({points[i], small.average(stroke.points[i].x, stroke.points[i].y, 1)});
    }
    return samples;
}

// How much of the brush reaches a pixel of this colour: full within 0.05 of the nearest sample's
// colour (largest channel difference), nothing beyond 0.13; samples farther than `reach` do not count.
double colourWeight(const std::vector<Sample>& samples, PointD at, const std::uint8_t* rgb, double reach) {
    const float r = rgb[0] / 255.0f, g = rgb[1] / 255.0f, b = rgb[2] / 255.0f;
    float d = 9;
    for (const Sample& s : samples) {
        const double dx = at.x - s.at.x, dy = at.y - s.at.y;
        if (dx * dx + dy * dy >= reach * reach) continue;
        d = std::min(d, std::max({std::fabs(r - s.colour.r), std::fabs(g - s.colour.g), std::fabs(b - s.colour.b)}));
    }
    const double t = std::clamp((d - 0.05) / 0.08, 0.0, 1.0);
    return 1 - t * t * (3 - 2 * t);
}

void paintStroke(const MaskStroke& stroke, int width, int height, const MaskCache::Small* small,
                 std::vector<float>& mask) {
    const double r = std::isfinite(stroke.radius) ? std::max(stroke.radius * width, 0.5) : 0.5;
    const double f = clamp01OrZero(stroke.feather), a = clamp01OrZero(stroke.flow);
    std::vector<PointD> points;
    points.reserve(stroke.points.size());
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& p : stroke.points) {
        points.push_back({p.x * width, p.y * height});
        minX = std::min(minX, points.back().x), maxX = std::max(maxX, points.back().x);
        minY = std::min(minY, points.back().y), maxY = std::max(maxY, points.back().y);
    }
    if (!std::isfinite(minX + minY + maxX + maxY)) return;
    const double grow = r + 2;
    const Rect bounds = Rect::fromEdges(minX - grow, minY - grow, maxX + grow, maxY + grow)
                            .integral()
                            .intersected(Rect{0, 0, double(width), double(height)});
    if (bounds.isEmpty()) return;
    const int bx = int(bounds.x), by = int(bounds.y), bw = int(bounds.width), bh = int(bounds.height);

    // The tip in the bounds' own frame, row 0 at the top of the bounds.
    cv::Mat tip = cv::Mat::zeros(bh, bw, CV_8U);
    std::vector<PointD> local;
    local.reserve(points.size());
    for (const PointD& p : points) local.push_back({p.x - bx, p.y - by});
    fillRoundStroke(tip, local, std::max((1 - f * 0.5) * r, 0.5));
    const int k = int(f * r) | 1;
    if (k > 2) tip = tentBlurred(tip, k);

    const std::vector<Sample> samples =
        stroke.autoMask && small ? samplesOf(stroke, points, r, *small) : std::vector<Sample>{};
    const double reach = 1.3 * r;
    for (int j = 0; j < bh; ++j) {
        const std::uint8_t* row = tip.ptr<std::uint8_t>(j);
        const int y = by + j;
        float* out = mask.data() + std::size_t(y) * width;
        for (int i = 0; i < bw; ++i) {
            if (row[i] == 0) continue;
            const int x = bx + i;
            double u = row[i] / 255.0;
            if (!samples.empty()) u *= colourWeight(samples, {x + 0.5, y + 0.5}, small->pixel(x, y), reach);
            float& m = out[x];
            m = stroke.erase ? float(m * (1 - u * a)) : float(m + u * a * (1 - m));
        }
    }
}

}  // namespace

MaskImage EditRenderer::brushMask(const std::vector<MaskStroke>& strokes, const Image& source,
                                  const PhotoAnalysis& analysis) const {
    const Rect extent = source.extent();
    if (extent.isEmpty() || extent.isInfinite()) return nullptr;
    const bool anyAuto = std::any_of(strokes.begin(), strokes.end(), [](const MaskStroke& s) { return s.autoMask; });
    // Without the small copy the automatic test is simply off.
    const auto small = anyAuto ? smallSource(source, analysis) : nullptr;

    int width = 0, height = 0;
    if (small) {
        width = small->width, height = small->height;  // mask pixel (x, y) is small pixel (x, y)
    } else {
        const double s = std::min(kMaskLongSide / std::max(extent.width, extent.height), 1.0);
        width = int(std::max(1.0, std::round(extent.width * s)));
        height = int(std::max(1.0, std::round(extent.height * s)));
    }

    std::size_t key = hashCombine(hashCombine(hashStrokes(strokes), std::size_t(width)), std::size_t(height));
    if (small) key = hashCombine(hashCombine(key, analysis.serial.value()), std::size_t(small->width));
    const bool keep = MaskCache::keeps(analysis);
    if (keep)
        if (auto cached = MaskCache::shared().brush(key)) return cached;

    std::vector<float> mask(std::size_t(width) * height, 0.0f);
    for (const MaskStroke& stroke : strokes)
        if (!stroke.points.empty()) paintStroke(stroke, width, height, small.get(), mask);

    auto bitmap = std::make_shared<Bitmap8>(width, height, 1);
    for (std::size_t i = 0; i < mask.size(); ++i)
        bitmap->data[i] = std::uint8_t(std::clamp(mask[i] * 255.0f + 0.5f, 0.0f, 255.0f));
    MaskImage made = std::move(bitmap);
    if (keep) MaskCache::shared().storeBrush(made, key);
    return made;
}

}  // namespace velmora
