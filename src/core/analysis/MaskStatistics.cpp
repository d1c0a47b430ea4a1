#include "analysis/MaskStatistics.h"

#include "image/Render.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace velmora::PhotoAnalyzer {

namespace {

constexpr int kSide = Raster::kSide;

int brightCount(const std::uint8_t* row) {
    int n = 0;
    for (int x = 0; x < kSide; ++x) n += row[x] > 128;
    return n;
}

}  // namespace

Raster pixels(const Bitmap8& mask) {
    Raster raster;
    if (mask.empty()) return raster;
    cv::Mat grey;
    const cv::Mat source(mask.height, mask.width, CV_8UC(mask.channels), const_cast<std::uint8_t*>(mask.data.data()));
    if (mask.channels == 1) grey = source;
    else cv::extractChannel(source, grey, 0);
    cv::Mat out(kSide, kSide, CV_8UC1, raster.data.data());
    const bool shrinking = mask.width > kSide || mask.height > kSide;
    cv::resize(grey, out, out.size(), 0, 0, shrinking ? cv::INTER_AREA : cv::INTER_LINEAR);
    return raster;
}

double coverage(const Bitmap8& mask) {
    const Raster r = pixels(mask);
    double sum = 0;
    for (std::uint8_t v : r.data) sum += v;
    return sum / (double(kSide) * kSide * 255);
}

std::optional<double> topRow(const Bitmap8& mask) {
    const Raster r = pixels(mask);
    for (int row = 0; row < kSide; ++row)
        if (brightCount(r.data.data() + row * kSide) >= 2) return 1 - row / double(kSide);
    return std::nullopt;
}

std::optional<double> bottomRow(const Bitmap8& mask) {
    const Raster r = pixels(mask);
    for (int row = kSide - 1; row >= 0; --row)
        if (brightCount(r.data.data() + row * kSide) >= 2) return 1 - (row + 1) / double(kSide);
    return std::nullopt;
}

std::optional<RectD> bbox(const Bitmap8& mask, std::uint8_t threshold) {
    const Raster r = pixels(mask);
    int x0 = kSide, x1 = -1, r0 = kSide, r1 = -1;
    for (int row = 0; row < kSide; ++row)
        for (int x = 0; x < kSide; ++x)
            if (r.data[std::size_t(row * kSide + x)] > threshold)
                x0 = std::min(x0, x), x1 = std::max(x1, x), r0 = std::min(r0, row), r1 = std::max(r1, row);
    if (x1 < 0) return std::nullopt;
    return RectD{x0 / double(kSide), 1 - (r1 + 1) / double(kSide), (x1 - x0 + 1) / double(kSide),
                 (r1 - r0 + 1) / double(kSide)};
}

RGBA averageColor(const Image& image, const Rect& region) {
    // Rendered a band of rows at a time through one small buffer: a frame of floats made only to
    // be summed would take a frame-sized block from the spares (or fresh pages) for nothing kept.
    constexpr int kBandRows = 64;
    const Rect area = region.integral();
    if (area.isEmpty() || area.isInfinite()) return {};
    const int x0 = int(area.x), width = int(area.width), bottom = int(area.y), top = int(area.maxY());
    RenderResources resources;
    double r = 0, g = 0, b = 0, a = 0;
    for (int band = bottom; band < top; band += kBandRows) {
        const int rows = std::min(kBandRows, top - band);
        const PixelPool::Lease pixels = resources.pool().acquire({area.x, double(band), area.width, double(rows)});
        renderInto(image, pixels.span(), resources);
        for (int y = band; y < band + rows; ++y) {
            const float4* row = pixels.view().row(y) + x0;
            double rr = 0, rg = 0, rb = 0, ra = 0;  // per row first: fewer rounding steps on big areas
            for (int x = 0; x < width; ++x) rr += row[x].r, rg += row[x].g, rb += row[x].b, ra += row[x].a;
            r += rr, g += rg, b += rb, a += ra;
        }
    }
    const double n = double(area.pixelCount());
    return {r / n, g / n, b / n, a / n};
}

YCbCr ycbcr(const RGBA& c) {
    const auto gamma = [](double v) { return v <= 0 ? 0.0 : std::pow(v, 0.45454545454545453); };
    const double r = gamma(c.r), g = gamma(c.g), b = gamma(c.b);
    return {0.299 * r + 0.587 * g + 0.114 * b, 0.5 - 0.168736 * r - 0.331264 * g + 0.5 * b,
            0.5 + 0.5 * r - 0.418688 * g - 0.081312 * b};
}

}  // namespace velmora::PhotoAnalyzer
