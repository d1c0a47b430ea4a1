// The automatic heal source search: candidates around the spot, scored on how well the colour
// of their surroundings matches the spot's and how quiet their own texture is. It works on a
// small scaled copy of the crop around the spot, never on the whole picture.

#include "edit/HealSourceSearch.h"
#include "edit/HealSpot.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace velmora {

namespace healsource {

std::vector<std::size_t> sampledPathIndices(std::size_t count) {
    const std::size_t stride = count < 24 ? 1 : count / 6;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < count; i += stride) indices.push_back(i);
    return indices;
}

}  // namespace healsource

namespace {

using Point = LiquifyStroke::Point;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

double luma(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }
double colourDistance(const Rgb& a, const Rgb& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// A whole-pixel rectangle of the picture, in pixels from its top-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The rectangle widened outward to whole pixels and cut to the picture; none when the rest is not
// wider and taller than 4 pixels (nothing to compare there).
std::optional<PixelRect> cropRect(double minX, double minY, double maxX, double maxY, int width, int height) {
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return std::nullopt;
    const double x0 = std::max(0.0, std::floor(minX)), y0 = std::max(0.0, std::floor(minY));
    const double x1 = std::min(double(width), std::ceil(maxX)), y1 = std::min(double(height), std::ceil(maxY));
    if (!(x1 - x0 > 4) || !(y1 - y0 > 4)) return std::nullopt;
    return PixelRect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// The crop drawn scaled by `scale` into a small buffer, rows from the crop's top edge.
class WorkBuffer {
public:
    static std::optional<WorkBuffer> make(const RgbImage& picture, const PixelRect& crop, double scale) {
        WorkBuffer buffer;
        buffer.m_crop = crop;
        buffer.m_scale = scale;
        buffer.m_width = std::max(4, int(std::floor(crop.width * scale)));
        buffer.m_height = std::max(4, int(std::floor(crop.height * scale)));
        try {
            // The picture is only read: OpenCV wants a non-const pointer for its header.
            const cv::Mat whole(picture.height, picture.width, CV_8UC3,
                                const_cast<std::uint8_t*>(picture.pixels.data()), std::size_t(picture.width) * 3);
            buffer.m_pixels.create(buffer.m_height, buffer.m_width, CV_8UC3);
            cv::resize(whole(cv::Rect(crop.x, crop.y, crop.width, crop.height)), buffer.m_pixels,
                       cv::Size(buffer.m_width, buffer.m_height), 0, 0, cv::INTER_AREA);
        } catch (const cv::Exception&) {
            return std::nullopt;
        }
        return buffer;
    }

    // The colour at picture pixel (px, py); none outside the buffer.
    std::optional<Rgb> read(double px, double py) const {
        const double x = std::trunc((px - m_crop.x) * m_scale), y = std::trunc((py - m_crop.y) * m_scale);
        if (!(x >= 0 && y >= 0 && x < m_width && y < m_height)) return std::nullopt;
        const std::uint8_t* p = m_pixels.ptr<std::uint8_t>(int(y)) + 3 * int(x);
        return Rgb{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
    }

    // The mean colour of `samples` points evenly spaced on a circle, the first to the right of
    // the centre, turning downward; and how many of them could be read.
    struct Ring {
        Rgb mean;
        int count = 0;
    };
    Ring ring(double cx, double cy, int samples, double distance) const {
        Ring ring;
        const double step = 2 * std::numbers::pi / samples;
        for (int k = 0; k < samples; ++k) {
            const double angle = k * step;
            const auto c = read(cx + std::cos(angle) * distance, cy + std::sin(angle) * distance);
            if (!c) continue;
            ring.mean.r += c->r, ring.mean.g += c->g, ring.mean.b += c->b;
            ++ring.count;
        }
        if (ring.count > 0) ring.mean.r /= ring.count, ring.mean.g /= ring.count, ring.mean.b /= ring.count;
        return ring;
    }

private:
    WorkBuffer() = default;

    PixelRect m_crop;
    double m_scale = 1;
    int m_width = 0, m_height = 0;
    cv::Mat m_pixels;
};

constexpr int kDirections = 16;             // candidate directions, π/8 apart
constexpr double kCostPerDistance = 0.004;  // on equal looks the nearer candidate wins

// Population standard deviation of the lumas of the patch round a circular candidate; none when
// too few of its 49 samples lie inside the buffer.
std::optional<double> patchDeviation(const WorkBuffer& buffer, double cx, double cy, double step) {
    std::array<double, 49> lumas{};
    int count = 0;
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) {
            if (i * i + j * j > 16) continue;
            if (const auto c = buffer.read(cx + j * step, cy + i * step)) lumas[std::size_t(count++)] = luma(*c);
        }
    if (count < 21) return std::nullopt;
    double mean = 0;
    for (int k = 0; k < count; ++k) mean += lumas[std::size_t(k)];
    mean /= count;
    double variance = 0;
    for (int k = 0; k < count; ++k) variance += (lumas[std::size_t(k)] - mean) * (lumas[std::size_t(k)] - mean);
    return std::sqrt(variance / count);
}

}  // namespace

Point HealSpot::autoSource(const RgbImage& picture, double x, double y, double radius) {
    const Point fallback{std::min(1.0, x + 2.2 * radius), y};
    if (picture.empty()) return fallback;
    const double width = picture.width, height = picture.height;
    const double rpx = std::max(2.0, radius * width);
    const double cx = x * width, cy = y * height;
    const auto crop =
        cropRect(cx - 4.2 * rpx, cy - 4.2 * rpx, cx + 4.2 * rpx, cy + 4.2 * rpx, picture.width, picture.height);
    if (!crop) return fallback;
    // At most 12 buffer pixels to the spot radius.
    const auto buffer = WorkBuffer::make(picture, *crop, std::min(1.0, 12 / rpx));
    if (!buffer) return fallback;

    const double ringDistance = 1.4 * radius * width;
    const auto target = buffer->ring(cx, cy, kDirections, ringDistance);
    if (target.count <= 4) return fallback;

    double best = std::numeric_limits<double>::infinity();
    std::optional<Point> found;
    for (const double f : {1.8, 2.4, 3.0})
        for (int k = 0; k < kDirections; ++k) {
            const double angle = k * std::numbers::pi / 8;
            const Point p{x + std::cos(angle) * f * radius, y + std::sin(angle) * f * radius * width / height};
            if (!(p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1)) continue;
            const auto candidate = buffer->ring(p.x * width, p.y * height, kDirections, ringDistance);
            if (candidate.count <= 4) continue;
            const auto deviation = patchDeviation(*buffer, p.x * width, p.y * height, 0.25 * radius * width);
            if (!deviation) continue;
            const double cost = 4 * *deviation + 3 * colourDistance(candidate.mean, target.mean) + kCostPerDistance * f;
            if (cost < best) {
                best = cost;
                found = p;
            }
        }
    return found.value_or(fallback);
}

Point HealSpot::autoSource(const RgbImage& picture, const std::vector<Point>& path, double radius, double cx,
                           double cy) {
    const Point fallback{std::min(1.0, cx + 3 * radius), cy};
    if (picture.empty() || path.empty()) return fallback;
    const double width = picture.width, height = picture.height;
    const double rpx = std::max(2.0, radius * width);

    std::vector<Point> pixels;
    pixels.reserve(path.size());
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Point& p : path) {
        pixels.push_back({p.x * width, p.y * height});
        minX = std::min(minX, pixels.back().x), maxX = std::max(maxX, pixels.back().x);
        minY = std::min(minY, pixels.back().y), maxY = std::max(maxY, pixels.back().y);
    }
    const double grow = 11 * rpx;
    const auto crop = cropRect(minX - grow, minY - grow, maxX + grow, maxY + grow, picture.width, picture.height);
    if (!crop) return fallback;
    // At most 6 buffer pixels to the brush radius and 900 on the buffer's long side.
    const double scale = std::min({1.0, 6 / rpx, 900.0 / std::max(crop->width, crop->height)});
    const auto buffer = WorkBuffer::make(picture, *crop, scale);
    if (!buffer) return fallback;

    constexpr int kRingSamples = 12;
    const double ringDistance = 1.7 * rpx;
    struct Sampled {
        Point at;
        Rgb ring;
    };
    std::vector<Sampled> sampled;
    for (const std::size_t i : healsource::sampledPathIndices(pixels.size())) {
        const auto ring = buffer->ring(pixels[i].x, pixels[i].y, kRingSamples, ringDistance);
        if (ring.count > 3) sampled.push_back({pixels[i], ring.mean});
    }

    const Point d{pixels.back().x - pixels.front().x, pixels.back().y - pixels.front().y};
    const double length = std::max(1.0, std::hypot(d.x, d.y));
    const bool anyDirection = length < 2 * rpx;  // a short path accepts every direction
    const double reach = 0.7 * rpx;              // where the texture is compared with the centre

    double best = std::numeric_limits<double>::infinity();
    std::optional<Point> found;
    for (const double f : {2.6, 3.6, 5.0, 7.0, 9.5})
        for (int k = 0; k < kDirections; ++k) {
            const double angle = k * std::numbers::pi / 8;
            const Point o{std::cos(angle) * f * rpx, std::sin(angle) * f * rpx};
            // Away from the path rather than along it, where the copy would repeat the flaw.
            const double across = std::hypot(o.x, o.y) - std::fabs(o.x * d.x + o.y * d.y) / length;
            if (!(across > 2.2 * rpx || anyDirection)) continue;
            double colour = 0, texture = 0;
            int counted = 0;
            bool dropped = false;
            for (const Sampled& s : sampled) {
                const double qx = s.at.x + o.x, qy = s.at.y + o.y;
                const auto ring = buffer->ring(qx, qy, kRingSamples, ringDistance);
                const auto centre = buffer->read(qx, qy);
                if (ring.count <= 3 || !centre) {
                    dropped = true;
                    break;
                }
                colour += colourDistance(ring.mean, s.ring);
                const double l0 = luma(*centre);
                double largest = 0;
                for (const Point n : {Point{-reach, 0}, Point{reach, 0}, Point{0, -reach}, Point{0, reach}})
                    if (const auto c = buffer->read(qx + n.x, qy + n.y))
                        largest = std::max(largest, std::fabs(luma(*c) - l0));
                texture += largest;
                ++counted;
            }
            if (dropped || counted == 0) continue;
            const double cost = 3 * colour / counted + 4 * texture / counted + kCostPerDistance * f;
            if (cost < best) {
                best = cost;
                found = Point{cx + o.x / width, cy + o.y / height};
            }
        }
    return found.value_or(fallback);
}

}  // namespace velmora
