#pragma once

#include <cmath>

namespace velmora {

// A point in any 2-D frame; the frame (normalised or pixels, y up or down) is the user's to say.
struct PointD {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

// An axis-aligned rectangle given by its minimum corner and size.
struct RectD {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double midX() const { return x + width / 2; }
    double midY() const { return y + height / 2; }
    PointD centre() const { return {midX(), midY()}; }

    friend bool operator==(const RectD&, const RectD&) = default;
};

// Euclidean distance, √(Δx² + Δy²).
inline double distance(PointD a, PointD b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace velmora
