/*
 * Turns a left press, drag and release into one pick: m_picking marks the span in between, and
 * each step stores a clamped pointer from which the loupe's centre is derived.
 */
#include "canvas/ColorPickLayer.h"

#include "canvas/HandCursor.h"
#include "canvas/OnPhoto.h"

#include <QMouseEvent>

namespace velmora::ui {

ColorPickLayer::ColorPickLayer(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);  // so the cursor shows while hovering
    setCursor(eyedropperCursor());
}

QPointF ColorPickLayer::loupeCentre() const {
    const PointD centre = canvas::loupeCentre({m_pickAt.x(), m_pickAt.y()}, {width(), height()});
    return {centre.x, centre.y};
}

void ColorPickLayer::follow(QPointF pointer) {
    const PointD held = canvas::clampPick({pointer.x(), pointer.y()}, {width(), height()});
    m_pickAt = {held.x, held.y};
    m_picking = true;
    Q_EMIT pickAtChanged();
}

void ColorPickLayer::mousePressEvent(QMouseEvent* event) {
    // Without an area there is no pixel to hold, so the press is refused and m_picking stays
    // false, which makes the move and release handlers refuse too.
    if (!(width() > 0 && height() > 0)) return event->ignore();
    follow(event->position());
    event->accept();
}

void ColorPickLayer::mouseMoveEvent(QMouseEvent* event) {
    if (!m_picking) return event->ignore();
    follow(event->position());
}

void ColorPickLayer::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_picking) return event->ignore();
    follow(event->position());
    const QPointF at = m_pickAt;
    // Cleared before picked goes out, so its handlers find the pick already ended. A held point of
    // (50, 20) on a 200 by 100 layer sends (0.25, 0.2).
    m_picking = false;
    Q_EMIT pickAtChanged();
    if (width() > 0 && height() > 0) Q_EMIT picked(at.x() / width(), at.y() / height());
}

void ColorPickLayer::mouseUngrabEvent() {
    // A pick taken away (the window lost the pointer) ends without picking.
    if (!m_picking) return;
    m_picking = false;
    Q_EMIT pickAtChanged();
}

}  // namespace velmora::ui
