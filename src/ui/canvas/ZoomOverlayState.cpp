/*
 * Turns clicks and drags on the photo into edits of the zoom circles, and the circles back into
 * points for drawing. Circles are stored as fractions, so drawing multiplies by the photo's size
 * and a drag divides by it. The selection lives in the edit operations as an id, looked up again
 * on each use. Edits go through changeCircle, and the changed signal refills the rows.
 */
#include "canvas/ZoomOverlayState.h"

#include "library/EditOperations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::ui {
namespace {

constexpr double kZoomMoveSlop = 2;  // a press alone only selects

}  // namespace

// Drags do nothing without edit tools or while two fingers are down.
bool ZoomOverlayState::ignoring() const { return !editTools() || editTools()->twoFingers(); }

std::optional<ZoomArea> ZoomOverlayState::selectedCircle() const {
    const auto id = editOperations() ? editOperations()->zoomSelectedID() : std::nullopt;
    if (!id) return std::nullopt;
    for (const auto& circle : manual().zoom)
        if (circle.id == *id) return circle;
    return std::nullopt;
}

int ZoomOverlayState::selected() const {
    // An empty id equals no circle's id, so both no selection and an id whose circle is gone end
    // in −1.
    const auto id = editOperations() ? editOperations()->zoomSelectedID() : std::nullopt;
    const auto& zoom = manual().zoom;
    for (std::size_t i = 0; i < zoom.size(); ++i)
        if (zoom[i].id == id) return int(i);
    return -1;
}

ZoomOverlayState::ZoomOverlayState(QObject* parent) : OverlayState(parent) {
    connect(this, &ZoomOverlayState::changed, this, [this] { m_circles.setRows(circles()); });
}

QVariantList ZoomOverlayState::circles() const {
    QVariantList out;
    const int chosen = selected();
    const auto& zoom = manual().zoom;
    for (std::size_t i = 0; i < zoom.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("place"), int(i)},
                               {QStringLiteral("cx"), zoom[i].x * w()},
                               {QStringLiteral("cy"), zoom[i].y * h()},
                               {QStringLiteral("radius"), zoom[i].radius * w()},
                               {QStringLiteral("selected"), int(i) == chosen}});
    return out;
}

QPointF ZoomOverlayState::handle() const {
    const auto c = selectedCircle();
    if (!c) return {};
    // Puts the handle on the circle's edge at 45° to the lower right. With radius 0.1 on a photo
    // 1000 points wide, r is about 70.7, so the handle is 100 points from the centre, the distance
    // resize() reads back.
    const double r = c->radius * w() * std::numbers::sqrt2 / 2;
    return {c->x * w() + r, c->y * h() + r};
}

void ZoomOverlayState::changeCircle(const Uuid& id, const std::function<void(ZoomArea&)>& change) {
    changeManual([&](ManualRetouch& m) {
        // Finds the circle by id within the edit itself; if it is no longer there, nothing is
        // changed.
        const auto found = std::find_if(m.zoom.begin(), m.zoom.end(), [&](const ZoomArea& z) { return z.id == id; });
        if (found != m.zoom.end()) change(*found);
    });
}

void ZoomOverlayState::tap(double x, double y) {
    if (!editOperations()) return;
    const PointD p = fraction(x, y);
    if (const auto circle = selectedCircle()) {
        changeCircle(circle->id, [&](ZoomArea& z) { z.x = p.x, z.y = p.y; });
        return;
    }
    editOperations()->addZoomArea(p.x, p.y);
}

void ZoomOverlayState::moveCircle(int index, double tx, double ty) {
    const auto& zoom = manual().zoom;
    if (ignoring() || index < 0 || std::size_t(index) >= zoom.size()) return;
    const ZoomArea circle = zoom[std::size_t(index)];
    editOperations()->setZoomSelectedID(circle.id);
    // Kept from the first event until endMove(). The translation counts from the press, so adding
    // it to the circle's current place would count earlier steps again.
    if (!m_start) m_start = circle;
    // An event of (1, 1) is about 1.4 points long and leaves the circle where it is.
    if (std::hypot(tx, ty) <= kZoomMoveSlop) return;
    const ZoomArea start = *m_start;
    changeCircle(start.id, [&](ZoomArea& z) {
        // Only the centre is held on the photo: from 0.9, a drag of 200 points on a width of 1000
        // gives 1.1, stored as 1.
        z.x = std::clamp(start.x + tx / w(), 0.0, 1.0);
        z.y = std::clamp(start.y + ty / h(), 0.0, 1.0);
    });
}

void ZoomOverlayState::endMove() { m_start.reset(); }

void ZoomOverlayState::resize(double x, double y) {
    const auto c = selectedCircle();
    if (ignoring() || !c) return;
    // Measured in points, as x and y are fractions of different lengths; the result is then
    // divided by the width, the radius's unit.
    const double d = std::hypot(x - c->x * w(), y - c->y * h());
    changeCircle(c->id, [&](ZoomArea& z) { z.radius = std::clamp(d / w(), kMinRadius, kMaxRadius); });
}

}  // namespace velmora::ui
