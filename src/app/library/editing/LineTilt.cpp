// The line detector of auto level: an edge-angle histogram of the blurred grey picture, whose
// peak within ±20° of the horizontal or vertical is the photo's tilt.
#include "library/LineTilt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr double kLongSide = 640;
constexpr int kSmallestSide = 16;
constexpr float kEdgeStrength = 0.12f;  // weaker gradients are noise or texture
constexpr int kBins = 401;              // −20…+20 degrees in tenths
constexpr int kSmoothReach = 5;         // triangle of weights 1…6…1
constexpr double kDominance = 4;        // peak over the mean that counts as one direction
// Edges within ±20° must carry this share of all edge strength. The border rows and columns
// the blur leaves sharp give a few weak edges at any angle; on a photo whose lines all lean
// beyond the range they alone would fill the histogram and pass for a direction.
constexpr double kLeastInRangeShare = 0.05;

int reducedSide(int side, double scale) {
    const int reduced = int(double(side) * scale);
    return reduced < 17 ? kSmallestSide : reduced;
}

// One axis of a separable resample: source positions and weights for each output position,
// a triangle as wide as the reduction (never narrower than one source pixel).
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;  // `reach` per output position
    int reach = 0;
};

Taps taps(int from, int to) {
    const double scale = double(from) / double(to);
    const double radius = std::max(1.0, scale);
    Taps t;
    t.reach = int(std::ceil(radius)) * 2 + 1;
    t.first.resize(std::size_t(to));
    t.count.resize(std::size_t(to));
    t.weights.assign(std::size_t(to) * std::size_t(t.reach), 0.0f);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = std::max(0, int(std::floor(centre - radius)) + 1);
        const int hi = std::min(from - 1, int(std::ceil(centre + radius)) - 1);
        double sum = 0;
        int n = 0;
        float* w = &t.weights[std::size_t(i) * std::size_t(t.reach)];
        for (int s = lo; s <= hi && n < t.reach; ++s, ++n) {
            w[n] = float(std::max(0.0, 1.0 - std::abs(s - centre) / radius));
            sum += w[n];
        }
        if (n == 0) {  // an output pixel past the last source pixel takes the nearest one
            t.first[std::size_t(i)] = std::clamp(int(std::lround(centre)), 0, from - 1);
            t.count[std::size_t(i)] = 1;
            w[0] = 1;
            continue;
        }
        for (int k = 0; k < n; ++k) w[k] = sum > 0 ? float(w[k] / sum) : 1.0f / float(n);
        t.first[std::size_t(i)] = lo;
        t.count[std::size_t(i)] = n;
    }
    return t;
}

// Two 3 × 3 box passes; border pixels keep their values.
void blurTwice(GreyPicture& grey) {
    std::vector<float> next = grey.pixels;
    const int w = grey.width;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 1; y + 1 < grey.height; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                float sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) sum += grey.at(x + dx, y + dy);
                next[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum / 9.0f;
            }
        grey.pixels = next;
    }
}

double roundHalfAway(double value) { return std::round(value); }

}  // namespace

std::optional<GreyPicture> lineTiltGrey(const Bitmap& bitmap) {
    if (bitmap.format != PixelFormat::RGBA8 || bitmap.width <= 0 || bitmap.height <= 0 || !bitmap.bytes)
        return std::nullopt;
    const double scale = std::min(kLongSide / double(std::max(bitmap.width, bitmap.height)), 1.0);
    const int width = reducedSide(bitmap.width, scale);
    const int height = reducedSide(bitmap.height, scale);

    const Taps across = taps(bitmap.width, width);
    const Taps down = taps(bitmap.height, height);
    // Rows are reduced across first, then the reduced rows down.
    std::vector<float> rows(std::size_t(bitmap.height) * std::size_t(width));
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.row(y);
        for (int x = 0; x < width; ++x) {
            const float* w = &across.weights[std::size_t(x) * std::size_t(across.reach)];
            float sum = 0;
            for (int k = 0; k < across.count[std::size_t(x)]; ++k) {
                const std::uint8_t* p = row + std::size_t(across.first[std::size_t(x)] + k) * 4;
                sum += w[k] * (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]);
            }
            rows[std::size_t(y) * std::size_t(width) + std::size_t(x)] = sum;
        }
    }
    GreyPicture grey{width, height, std::vector<float>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y) {
        const float* w = &down.weights[std::size_t(y) * std::size_t(down.reach)];
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = 0; k < down.count[std::size_t(y)]; ++k)
                sum += w[k] * rows[std::size_t(down.first[std::size_t(y)] + k) * std::size_t(width) + std::size_t(x)];
            // Whole bytes, as a grey bitmap holds them.
            grey.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::clamp(std::round(sum), 0.0f, 255.0f) / 255.0f;
        }
    }
    return grey;
}

std::optional<double> lineTilt(const Bitmap& bitmap) {
    auto grey = lineTiltGrey(bitmap);
    if (!grey) return std::nullopt;
    return lineTilt(std::move(*grey));
}

std::optional<double> lineTilt(GreyPicture grey) {
    if (grey.width < 3 || grey.height < 3) return std::nullopt;
    blurTwice(grey);

    std::array<double, kBins> bins{};
    double total = 0;
    double inRange = 0;
    for (int y = 1; y + 1 < grey.height; ++y)
        for (int x = 1; x + 1 < grey.width; ++x) {
            // Row y − 1 is the upper neighbour: y points up in the formulas.
            const float ul = grey.at(x - 1, y - 1), u = grey.at(x, y - 1), ur = grey.at(x + 1, y - 1);
            const float l = grey.at(x - 1, y), r = grey.at(x + 1, y);
            const float ll = grey.at(x - 1, y + 1), lo = grey.at(x, y + 1), lr = grey.at(x + 1, y + 1);
            const double gx = double((ur + 2 * r + lr) - (ul + 2 * l + ll));
            const double gy = double((ul + 2 * u + ur) - (ll + 2 * lo + lr));
            const double m = std::sqrt(gx * gx + gy * gy);
            if (m < kEdgeStrength) continue;
            double e = std::atan2(gy, gx) * 180.0 / std::numbers::pi + 90.0;
            e = std::fmod(std::fmod(e, 180.0) + 180.0, 180.0);
            const double d = e - 90.0 * roundHalfAway(e / 90.0);
            total += m;
            if (std::abs(d) <= 20.0) {
                const int bin = std::clamp(int(roundHalfAway((d + 20.0) * 10.0)), 0, kBins - 1);
                bins[std::size_t(bin)] += m;
                inRange += m;
            }
        }
    if (total == 0 || inRange < kLeastInRangeShare * total) return std::nullopt;

    std::array<double, kBins> smoothed{};
    double sum = 0;
    for (int k = 0; k < kBins; ++k) {
        double value = 0;
        for (int j = -kSmoothReach; j <= kSmoothReach; ++j)
            if (const int at = k + j; at >= 0 && at < kBins)
                value += double(kSmoothReach + 1 - std::abs(j)) * bins[std::size_t(at)];
        smoothed[std::size_t(k)] = value;
        sum += value;
    }
    const auto peak = std::max_element(smoothed.begin(), smoothed.end());  // the first of equal maxima
    // No edge within the range at all is no direction either (not the range's first bin).
    if (*peak <= 0 || *peak < kDominance * (sum / kBins)) return std::nullopt;
    const double tilt = double(peak - smoothed.begin()) / 10.0 - 20.0;
    if (std::abs(tilt) < 0.1) return 0.0;
    return roundHalfAway(tilt * 10.0) / 10.0;
}

}  // namespace velmora
