/*
 * Paints a rounded fill and a picture over it, and guards the picture with a load number.
 * beginLoad() hands out a new number and show() accepts only the latest, so a slow answer to an
 * earlier load cannot replace a newer one.
 */
#include "RoundedPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

RoundedPicture::RoundedPicture(qreal radius, QQuickItem* parent) : QQuickPaintedItem(parent), m_radius(radius) {
    setAntialiasing(true);
    // The look properties write their members directly, so this connection is what repaints the
    // item after a change.
    connect(this, &RoundedPicture::lookChanged, this, [this] { update(); });
}

quint64 RoundedPicture::beginLoad() {
    if (!m_image.isNull()) {
        m_image = {};
        Q_EMIT loadedChanged();
        update();
    }
    return ++m_generation;
}

void RoundedPicture::show(quint64 load, QImage image) {
    if (!isCurrent(load) || image.isNull()) return;
    m_image = std::move(image);
    Q_EMIT loadedChanged();
    update();
}

void RoundedPicture::paint(QPainter* painter) {
    if (width() <= 0 || height() <= 0) return;
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_fill.isValid() && m_fill.alpha() > 0) painter->fillPath(shape, m_fill);
    if (m_image.isNull()) return;
    // For a 300x200 picture in a 100x100 item, expanding gives 150x100 drawn from x = -25, and the
    // clip below cuts 25 from each side. With `fit` it becomes about 100x67, centred vertically.
    const QSizeF target =
        QSizeF(m_image.size()).scaled(size(), m_fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const QRectF drawn((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(),
                       target.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(shape);
    painter->drawImage(drawn, m_image);
}

}  // namespace velmora::ui
