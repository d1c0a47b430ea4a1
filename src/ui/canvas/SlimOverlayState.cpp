/*
 * Shows the slim areas as turned bands with handles, and turns taps and handle drags into changes
 * of the stored areas. A centre is kept as fractions of width and height, but both half sizes are
 * fractions of the width. Handle edits act on the selected area, and changes to an existing area
 * go through changeArea(), which finds it by id. A move is a run of moveBand() calls closed by
 * endMove().
 */
#include "canvas/SlimOverlayState.h"

#include "library/EditOperations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::ui {
namespace {

// A press or a tiny movement selects a band without moving it.
constexpr double kMoveSlop = 2;
// Too close to the centre to give the knob a direction.
constexpr double kTurnSlop = 6;

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace

// Without tools there is nothing to edit, and during a two-finger gesture handle drags must not
// change a band.
bool SlimOverlayState::ignoring() const { return !editTools() || editTools()->twoFingers(); }

std::optional<SlimArea> SlimOverlayState::selectedArea() const {
    const auto id = editOperations() ? editOperations()->slimSelectedID() : std::nullopt;
    if (!id) return std::nullopt;
    for (const auto& area : manual().slim)
        if (area.id == *id) return area;
    return std::nullopt;
}

int SlimOverlayState::selected() const {
    const auto id = editOperations() ? editOperations()->slimSelectedID() : std::nullopt;
    const auto& slim = manual().slim;
    for (std::size_t i = 0; i < slim.size(); ++i)
        if (slim[i].id == id) return int(i);
    return -1;
}

SlimOverlayState::SlimOverlayState(QObject* parent) : OverlayState(parent) {
    connect(this, &SlimOverlayState::changed, this, [this] { m_bands.setRows(bands()); });
}

QVariantList SlimOverlayState::bands() const {
    QVariantList out;
    const int chosen = selected();
    const auto& slim = manual().slim;
    for (std::size_t i = 0; i < slim.size(); ++i) {
        const SlimArea& a = slim[i];
        // Both sides scale with the width, so a band keeps its shape while it turns. On an 800 ×
        // 600 photo a halfLength of 0.2 gives a height of 320.
        out.append(QVariantMap{{QStringLiteral("place"), int(i)},
                               {QStringLiteral("cx"), a.x * w()},
                               {QStringLiteral("cy"), a.y * h()},
                               {QStringLiteral("width"), 2 * a.halfWidth * w()},
                               {QStringLiteral("height"), 2 * a.halfLength * w()},
                               {QStringLiteral("angle"), degrees(a.angle)},
                               {QStringLiteral("selected"), int(i) == chosen}});
    }
    return out;
}

QVariantList SlimOverlayState::widthHandles() const {
    const auto a = selectedArea();
    if (!a) return {};
    // The width axis points along (cos, sin). As y grows downwards, a positive angle turns the
    // band clockwise on screen.
    const double cx = a->x * w(), cy = a->y * h(), hw = a->halfWidth * w();
    QVariantList out;
    for (double s : {1.0, -1.0})
        out.append(QPointF(cx + s * hw * std::cos(a->angle), cy + s * hw * std::sin(a->angle)));
    return out;
}

QVariantList SlimOverlayState::lengthHandles() const {
    const auto a = selectedArea();
    if (!a) return {};
    // The length axis points along (sin, −cos), square to the width axis; at angle 0 the first
    // handle is straight above the centre.
    const double cx = a->x * w(), cy = a->y * h(), hl = a->halfLength * w();
    QVariantList out;
    for (double s : {1.0, -1.0})
        out.append(QPointF(cx + s * hl * std::sin(a->angle), cy - s * hl * std::cos(a->angle)));
    return out;
}

QPointF SlimOverlayState::knob() const {
    const auto a = selectedArea();
    if (!a) return {};
    const double cx = a->x * w(), cy = a->y * h(), hw = a->halfWidth * w(), hl = a->halfLength * w();
    const double c = std::cos(a->angle), s = std::sin(a->angle);
    // The corner at the positive end of the width axis and the negative end of the length axis:
    // the bottom right one at angle 0. turn() relies on this choice of corner.
    return {cx + hw * c - hl * s, cy + hw * s + hl * c};
}

double SlimOverlayState::handleAngle() const {
    const auto a = selectedArea();
    return a ? degrees(a->angle) : 0;
}

// The area is looked up by id inside the change, and nothing happens if it is no longer there.
void SlimOverlayState::changeArea(const Uuid& id, const std::function<void(SlimArea&)>& change) {
    changeManual([&](ManualRetouch& m) {
        const auto found = std::find_if(m.slim.begin(), m.slim.end(), [&](const SlimArea& a) { return a.id == id; });
        if (found != m.slim.end()) change(*found);
    });
}

void SlimOverlayState::tap(double x, double y) {
    if (!editOperations()) return;
    const PointD p = fraction(x, y);
    // With a band selected, a tap moves its centre there; only without one does it add a new band.
    if (const auto area = selectedArea()) {
        changeArea(area->id, [&](SlimArea& a) { a.x = p.x, a.y = p.y; });
        return;
    }
    editOperations()->addSlimArea(p.x, p.y);
}

void SlimOverlayState::moveBand(int index, double tx, double ty) {
    const auto& slim = manual().slim;
    if (ignoring() || index < 0 || std::size_t(index) >= slim.size()) return;
    const SlimArea area = slim[std::size_t(index)];
    editOperations()->setSlimSelectedID(area.id);
    // Keeps the area as it was when the move began. tx and ty are the whole way since then, so
    // adding them to the current centre would count earlier steps again. From x = 0.5, 80 points
    // on a width of 800 give 0.6.
    if (!m_start) m_start = area;
    if (std::hypot(tx, ty) <= kMoveSlop) return;
    const SlimArea start = *m_start;
    changeArea(start.id, [&](SlimArea& a) {
        a.x = std::clamp(start.x + tx / w(), 0.0, 1.0);
        a.y = std::clamp(start.y + ty / h(), 0.0, 1.0);
    });
}

// Without this the next move would still start from, and change, the band held in m_start.
void SlimOverlayState::endMove() { m_start.reset(); }

void SlimOverlayState::resizeWidth(double x, double y) {
    const auto a = selectedArea();
    if (ignoring() || !a) return;
    // Projects the pointer onto the width axis, ignoring movement along the band; the absolute
    // value lets either handle be dragged. At angle 0, 80 points from the centre on a width of 800
    // give a half width of 0.1.
    const double d = std::abs((x - a->x * w()) * std::cos(a->angle) + (y - a->y * h()) * std::sin(a->angle));
    changeArea(a->id, [&](SlimArea& s) { s.halfWidth = std::clamp(d / w(), kMinHalfWidth, kMaxHalfWidth); });
}

void SlimOverlayState::resizeLength(double x, double y) {
    const auto a = selectedArea();
    if (ignoring() || !a) return;
    // The same along the length axis, and divided by the width too, as halfLength is stored in
    // that unit.
    const double d = std::abs((x - a->x * w()) * std::sin(a->angle) - (y - a->y * h()) * std::cos(a->angle));
    changeArea(a->id, [&](SlimArea& s) { s.halfLength = std::clamp(d / w(), kMinHalfLength, kMaxHalfLength); });
}

void SlimOverlayState::turn(double x, double y) {
    const auto a = selectedArea();
    if (ignoring() || !a) return;
    // Directions are measured clockwise from straight up. With equal half sizes the knob of an
    // unturned band lies at 180° − 45° = 135°, so a pointer directly to the right, at 90°, gives
    // an angle of −45°.
    const double dx = x - a->x * w(), dy = y - a->y * h();
    if (std::hypot(dx, dy) <= kTurnSlop) return;
    // The knob's corner follows the pointer's direction; stored unwrapped.
    const double angle = std::atan2(dx, -dy) - (std::numbers::pi - std::atan2(a->halfWidth * w(), a->halfLength * w()));
    changeArea(a->id, [&](SlimArea& s) { s.angle = angle; });
}

}  // namespace velmora::ui
