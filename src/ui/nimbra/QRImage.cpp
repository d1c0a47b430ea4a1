/*
 * Encodes the text once when it changes and keeps the bitmap, so repaints and resizes only draw it
 * again.
 */
#include "nimbra/QRImage.h"

#include "nimbra/QRCard.h"

#include <QPainter>

#include <algorithm>

namespace velmora::ui {

QRImage::QRImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Keeps the item's texture from being interpolated when the scene scales it; the hint set in
    // paint covers only the drawing into that texture.
    setSmooth(false);
}

void QRImage::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    // The code is replaced before the signal, because `placeholder` is notified by the same signal
    // and reads m_code.
    m_code = QRCard::qr(text);
    Q_EMIT textChanged();
    update();
}

void QRImage::paint(QPainter* painter) {
    constexpr double kRadius = 6;
    constexpr double kMargin = 6;
    painter->setPen(Qt::NoPen);
    if (!m_code) {
        painter->setBrush(QColor::fromRgbF(0.5, 0.5, 0.5, 0.3));
        painter->drawRoundedRect(boundingRect(), kRadius, kRadius);
        return;
    }
    // In a 200 x 120 item the tile is 120 square and starts at x = 40, with the code 108 wide
    // inside it.
    const double side = std::min(width(), height());
    const QRectF tile((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(tile, kRadius, kRadius);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(tile.adjusted(kMargin, kMargin, -kMargin, -kMargin), *m_code);
}

}  // namespace velmora::ui
