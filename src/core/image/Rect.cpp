/*
 * Builds and combines rectangles stored as origin plus size, mostly by working out edges and
 * passing them to fromEdges. Emptiness is tested first where an empty operand would distort the
 * result. Nothing here changes its operands.
 */
#include "image/Rect.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// Far beyond any photo, yet exact in a double and safe to add margins to.
constexpr double kInfiniteEdge = 1.0e15;
}  // namespace

Rect Rect::infinite() { return {-kInfiniteEdge, -kInfiniteEdge, 2 * kInfiniteEdge, 2 * kInfiniteEdge}; }

Rect Rect::fromEdges(double minX, double minY, double maxX, double maxY) {
    return {minX, minY, maxX - minX, maxY - minY};
}

// One unbounded axis is enough, and half of infinite()'s size still counts, so cutting infinite()
// at x = 0 leaves it infinite.
bool Rect::isInfinite() const { return width >= kInfiniteEdge || height >= kInfiniteEdge; }

bool Rect::contains(const Rect& o) const {
    return !isEmpty() && o.minX() >= minX() && o.minY() >= minY() && o.maxX() <= maxX() && o.maxY() <= maxY();
}

Rect Rect::intersected(const Rect& o) const {
    const Rect r = fromEdges(std::max(minX(), o.minX()), std::max(minY(), o.minY()), std::min(maxX(), o.maxX()),
                             std::min(maxY(), o.maxY()));
    // Disjoint inputs give a negative size; returning Rect{} makes all empty results compare
    // equal.
    return r.isEmpty() ? Rect{} : r;
}

Rect Rect::united(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    return fromEdges(std::min(minX(), o.minX()), std::min(minY(), o.minY()), std::max(maxX(), o.maxX()),
                     std::max(maxY(), o.maxY()));
}

Rect Rect::outset(double margin) const {
    if (isEmpty()) return {};
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::integral() const {
    if (isEmpty()) return {};
    return fromEdges(std::floor(minX()), std::floor(minY()), std::ceil(maxX()), std::ceil(maxY()));
}

Rect Rect::clampedInto(const Rect& b) const {
    if (isEmpty() || b.isEmpty()) return {};
    // With b spanning 0 to 10, a span of 15 to 20 becomes 9 to 10, the nearest edge pixel. b must
    // be at least 1 wide and high, or std::clamp's limits cross.
    const double x0 = std::clamp(minX(), b.minX(), b.maxX() - 1), x1 = std::clamp(maxX(), b.minX() + 1, b.maxX());
    const double y0 = std::clamp(minY(), b.minY(), b.maxY() - 1), y1 = std::clamp(maxY(), b.minY() + 1, b.maxY());
    return fromEdges(x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1));
}

}  // namespace velmora
