/*
 * Decides what a press, a drag and a release do to a tone curve's points. change() tells taps from
 * drags and passes each step to drag(), which grabs or adds a point and then moves it; end()
 * removes a point or remembers a tap. The object keeps just the active index and flags between
 * calls, so the caller must store each returned list and pass it back as the bound one.
 */
#include "basic/CurveEditing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::ui {
namespace {

constexpr double kNeighbourGap = 0.01;
constexpr double kRemoveBeyond = 0.1;  // how far outside 0…1 a dragged point must go to be removed
constexpr double kTapTravel = 4;       // points a press may travel and still count as a tap

// Adds one to the index instead of subtracting from the count, which would wrap around for an
// empty list.
bool interior(int index, std::size_t count) { return index != 0 && std::size_t(index) + 1 != count; }

}  // namespace

// Flips y, so (50, 50) in a 200 × 200 box becomes (0.25, 0.75). The width test and the least
// height of 1 keep a box not yet laid out from dividing by zero.
CurvePoint CurveEditing::toCurve(QPointF location, QSizeF box) {
    const double x = box.width() > 1 ? location.x() / box.width() : location.x();
    return {x, 1 - location.y() / std::max(1.0, box.height())};
}

QPointF CurveEditing::toBox(const CurvePoint& point, QSizeF box) {
    return {point.x * box.width(), (1 - point.y) * box.height()};
}

Curve CurveEditing::sortedByX(Curve points) {
    std::stable_sort(points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    return points;
}

std::optional<Curve> CurveEditing::change(const Curve& bound, QPointF location, QPointF translation, QSizeF box) {
    // No active point means a press is beginning. Once set, m_moved holds until the next press, so
    // a drag that returns to its origin is still no tap.
    if (!m_active) m_moved = false;
    else if (std::hypot(translation.x(), translation.y()) > kTapTravel) m_moved = true;
    return drag(bound, location, box, !m_active);
}

std::optional<Curve> CurveEditing::drag(const Curve& bound, QPointF location, QSizeF box, bool isStart) {
    const auto [x, y] = toCurve(location, box);
    Curve sorted = sortedByX(bound);
    if (isStart) {
        std::optional<int> nearest;
        double nearestDistance = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // Measured in box points rather than curve levels, to compare with hitRadius().
            const double distance = std::hypot((sorted[i].x - x) * box.width(), (sorted[i].y - y) * box.height());
            if (distance < nearestDistance) {  // strict: the earlier point wins a tie
                nearestDistance = distance;
                nearest = int(i);
            }
        }
        if (nearest && nearestDistance < hitRadius()) {
            m_active = nearest;  // and the grabbed point jumps to the pointer below
        } else if (x > 0.02 && x < 0.98 && sorted.size() < std::size_t(kMaxPoints)) {
            // The new point lies on the present curve whatever the pointer's height.
            const CurvePoint added{x, ToneCurve::evaluate(sorted, x)};
            sorted.push_back(added);
            sorted = sortedByX(std::move(sorted));
            // Sorting may have placed the new point anywhere, so its index is looked up
            // afterwards.
            const auto at = std::find(sorted.begin(), sorted.end(), added);
            m_active = at == sorted.end() ? std::nullopt : std::optional(int(at - sorted.begin()));
            return sorted;
        } else {
            return std::nullopt;
        }
    }
    if (!m_active || std::size_t(*m_active) >= sorted.size()) return std::nullopt;
    const int i = *m_active;
    const bool inner = interior(i, sorted.size());
    // Only a flag: the point stays in the list, held at the limits, until end() removes it, so
    // dragging back inside rescues it.
    m_removing = inner && (x < -kRemoveBeyond || x > 1 + kRemoveBeyond || y < -kRemoveBeyond || y > 1 + kRemoveBeyond);
    double newX = sorted[std::size_t(i)].x;
    if (inner)
        newX = std::min(std::max(sorted[std::size_t(i) - 1].x + kNeighbourGap, x),
                        sorted[std::size_t(i) + 1].x - kNeighbourGap);
    const double newY = std::isnan(y) ? 0 : std::clamp(y, 0.0, 1.0);
    sorted[std::size_t(i)] = {newX, newY};
    return sorted;
}

std::optional<Curve> CurveEditing::end(const Curve& bound, double seconds) {
    std::optional<Curve> written;
    if (m_active && std::size_t(*m_active) < bound.size()) {
        const int i = *m_active;
        const bool inner = interior(i, bound.size());
        const auto removed = [&] {
            Curve left = bound;
            left.erase(left.begin() + i);
            return left;
        };
        if (m_removing && inner) {
            written = removed();
            m_lastTap.reset();
        } else if (m_moved) {
            m_lastTap.reset();
        } else {
            const CurvePoint& tapped = bound[std::size_t(i)];
            // A second tap counts only if the point still has exactly the same levels: taps at 1.0
            // s and 1.3 s remove it, at 1.0 s and 1.5 s the later one starts a new pair.
            if (inner && m_lastTap && m_lastTap->point == tapped && seconds - m_lastTap->seconds < kDoubleTapSeconds) {
                written = removed();
                m_lastTap.reset();
            } else {
                m_lastTap = Tap{tapped, seconds};
            }
        }
    }
    m_active.reset();
    m_removing = false;
    return written;
}

}  // namespace velmora::ui
