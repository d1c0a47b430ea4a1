/*
 * Paints a decoded image so that it covers the item's rectangle inside rounded corners. The
 * setters store a value, announce it and call update(), and the scene graph later calls paint,
 * which works out scale and position afresh from the current item size.
 */
#include "home/PromoPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace velmora::ui {

PromoPicture::PromoPicture(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void PromoPicture::setImage(const QImage& image) {
    m_image = image;
    Q_EMIT imageChanged();
    update();
}

// The comparison is relative, so against a radius of 0 only another exact 0 counts as unchanged.
void PromoPicture::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, m_radius)) return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void PromoPicture::paint(QPainter* painter) {
    // A null image has zero width and height, which the scale below divides by.
    if (m_image.isNull() || width() <= 0 || height() <= 0) return;
    const QRectF frame(0, 0, width(), height());
    // Fill: the larger of the two scales, so the frame is covered and the rest is cut off.
    const qreal scale = std::max(frame.width() / m_image.width(), frame.height() / m_image.height());
    // A 400×200 image in a 100×100 frame has scales 0.25 and 0.5. The larger gives 200×100, placed
    // from x = -50 to 150, and the clip hides 50 on each side.
    const QSizeF drawn(m_image.width() * scale, m_image.height() * scale);
    const QRectF target(frame.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    QPainterPath clip;
    clip.addRoundedRect(frame, m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image);
}

}  // namespace velmora::ui
