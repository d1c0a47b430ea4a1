#pragma once

#include <cstdint>

namespace velmora {

// A rectangle of the working space: origin at the bottom left, y up, in pixels. Extents of
// constant colours and clamped images are infinite; an empty rectangle has no area.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    static Rect infinite();
    static Rect fromEdges(double minX, double minY, double maxX, double maxY);

    double minX() const { return x; }
    double minY() const { return y; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool isInfinite() const;
    bool contains(const Rect& other) const;

    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect outset(double margin) const;
    Rect translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    // The smallest rectangle of whole pixels that covers this one.
    Rect integral() const;
    // The rectangle moved (and shrunk if needed) to lie inside `bounds` by at least one pixel:
    // the pixels a clamped image reads for this rectangle.
    Rect clampedInto(const Rect& bounds) const;

    std::int64_t pixelCount() const { return isEmpty() ? 0 : std::int64_t(width) * std::int64_t(height); }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace velmora
