/*
 * Looks for the patch to heal a spot from by trying 48 shifts of its outline, 16 directions at
 * each of three distances. A ring of sample points around every point of the area is built once;
 * each shift is scored by the summed squared RGB difference between the ring and its shifted copy,
 * and the lowest sum wins. The returned function shares ownership of the picture, so the caller
 * may drop its own pointer.
 */
#include "HealSource.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace velmora {

namespace {

constexpr int kRingSamples = 24;        // samples on the ring around each point of the area
constexpr double kRingRadius = 1.3;     // in spot radii: just outside the healed disc
constexpr int kDirections = 16;
constexpr double kDistances[] = {2.2, 3.0, 4.0};  // candidate offsets, in spot radii

}  // namespace

HealSourceFinder healSourceFinder(std::shared_ptr<const PixelBuffer> picture) {
    return [picture](const std::vector<LiquifyStroke::Point>& area, double radius, LiquifyStroke::Point centre) {
        const double w = picture->width(), h = picture->height();
        const PixelView view = picture->view();
        // Normalised (top-left origin) to working pixels (bottom-left origin).
        const auto pixel = [&](double x, double y) { return float2{float(x * w), float(h - y * h)}; };
        const double r = radius * w;
        std::vector<float2> ring;
        for (const auto& p : area)
            for (int k = 0; k < kRingSamples; ++k) {
                const double a = 2 * std::numbers::pi * k / kRingSamples;
                const float2 c = pixel(p.x, p.y);
                ring.push_back({float(c.x + kRingRadius * r * std::cos(a)), float(c.y + kRingRadius * r * std::sin(a))});
            }
        const auto inside = [&](float2 p) { return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h; };
        double best = std::numeric_limits<double>::infinity();
        LiquifyStroke::Point source = centre;
        for (const double distance : kDistances)
            for (int k = 0; k < kDirections; ++k) {
                const double a = 2 * std::numbers::pi * k / kDirections;
                const float2 d{float(distance * r * std::cos(a)), float(distance * r * std::sin(a))};
                double score = 0;
                bool fits = true;
                for (const float2& s : ring) {
                    const float2 moved{s.x + d.x, s.y + d.y};
                    // One ring point outside the picture rules the whole shift out. The sum is
                    // then only partial, and `fits` keeps it from being compared.
                    if (!inside(moved)) {
                        fits = false;
                        break;
                    }
                    const float4 x = view.sample(s), y = view.sample(moved);
                    score += (x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b);
                }
                // The strict comparison keeps the earlier shift on a tie, so the nearer distance
                // wins.
                if (fits && score < best) {
                    best = score;
                    // Back to normalised, top-left coordinates: pixel y grows upwards, so the
                    // shift is subtracted. With h = 1000, a shift 100 pixels up takes y from 0.5
                    // to 0.4.
                    source = {centre.x + d.x / w, centre.y - d.y / h};
                }
            }
        return source;
    };
}

}  // namespace velmora
