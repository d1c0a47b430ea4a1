#pragma once

#include <algorithm>
#include <cmath>

namespace velmora {

// A point in any 2-D frame; the frame (normalised or pixels, y up or down) is the user's to say.
struct PointD {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

// A width and height in any frame.
struct SizeD {
    double width = 0;
    double height = 0;
    friend bool operator==(const SizeD&, const SizeD&) = default;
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
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    double area() const { return width * height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    // The common part; (0, 0, 0, 0) when the two do not overlap.
    RectD intersected(const RectD& o) const {
        const double x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const double x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        if (!(x1 > x0 && y1 > y0)) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    bool intersects(const RectD& o) const { return !intersected(o).isEmpty(); }
    RectD outset(double d) const { return {x - d, y - d, width + 2 * d, height + 2 * d}; }

    friend bool operator==(const RectD&, const RectD&) = default;
};

// Euclidean distance, √(Δx² + Δy²).
inline double distance(PointD a, PointD b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace velmora
