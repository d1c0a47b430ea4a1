/*
 * Holds a committed zoom and pan beside the running pinch and drag, and folds a gesture into them
 * when it ends. The drawn scale and offset are computed from both and limited on reading.
 */
#include "camera/PageZoom.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

PageZoom::PageZoom(QObject* parent) : QObject(parent) {}

void PageZoom::setSize(QSizeF size) {
    if (size == m_size) return;
    m_size = size;
    Q_EMIT changed();
}

double PageZoom::scale() const { return std::clamp(m_zoom * m_pinch, 1.0, kMaxZoom); }

QPointF PageZoom::clamped(QPointF offset, QSizeF size, double product) {
    // A non-finite product allows no movement. At 2.5 on a page 400 wide, the offset may reach 300
    // either way.
    const double extra = product < 1 || !std::isfinite(product) ? 0 : std::min(product, kMaxZoom) - 1;
    const double lx = extra * size.width() / 2, ly = extra * size.height() / 2;
    return {std::clamp(offset.x(), -lx, lx), std::clamp(offset.y(), -ly, ly)};
}

void PageZoom::pinch(double magnification) {
    m_pinch = std::isfinite(magnification) && magnification > 0 ? magnification : 1;
    Q_EMIT changed();
}

void PageZoom::endPinch(double magnification) {
    m_pinch = 1;
    // An unusable final magnification drops the pinch and keeps the committed zoom.
    if (std::isfinite(magnification) && magnification > 0) m_zoom = std::clamp(m_zoom * magnification, 1.0, kMaxZoom);
    if (m_zoom < kSnap) {
        m_zoom = 1;
        m_pan = {};
    }
    Q_EMIT changed();
}

void PageZoom::drag(QPointF translation) {
    if (!zoomed()) return;
    m_drag = translation;
    Q_EMIT changed();
}

void PageZoom::endDrag(QPointF translation) {
    m_drag = {};
    if (zoomed()) m_pan = clamped(m_pan + translation, m_size, m_zoom);
    Q_EMIT changed();
}

void PageZoom::doubleTap(QPointF at) {
    if (m_zoom > kSnap) {
        m_zoom = 1;
        m_pan = {};
    } else {
        m_zoom = kDoubleTapZoom;
        // With a width of 400, a tap at x = 100 gives a pan of 150: scaling about the centre moves
        // the point from 100 to 250 left of it, and the pan brings it back.
        m_pan = {(m_size.width() / 2 - at.x()) * (kDoubleTapZoom - 1),
                 (m_size.height() / 2 - at.y()) * (kDoubleTapZoom - 1)};
    }
    Q_EMIT changed();
}

void PageZoom::reset() {
    m_zoom = 1;
    m_pan = {};
    m_pinch = 1;
    m_drag = {};
    Q_EMIT changed();
}

}  // namespace velmora::ui
