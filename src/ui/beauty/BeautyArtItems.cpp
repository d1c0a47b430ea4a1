/*
 * Two painted items for the beauty tiles, one showing a stored picture and the other a drawn
 * illustration. Their setters resolve the input once, signal and request a repaint; paint then
 * works from the kept result.
 */
#include "beauty/BeautyArtItems.h"

#include "beauty/ArtStore.h"

#include <QPainter>

namespace velmora::ui {

ArtTile::ArtTile(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void ArtTile::setKey(const QString& key) {
    if (key == m_key) return;
    m_key = key;
    // Looked up here, on the main thread, where the store lives; paint only draws.
    m_picture = ArtStore::shared().image(key).value_or(QImage());
    Q_EMIT keyChanged();
    update();
}

void ArtTile::paint(QPainter* painter) {
    if (m_picture.isNull() || width() <= 0 || height() <= 0) return;
    // Scaled to cover and then centred: a 200×100 picture in a 100×100 item stays 200×100 and
    // starts at x = -50.
    const QSizeF drawn = QSizeF(m_picture.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(
        QRectF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(), drawn.height()),
        m_picture);
}

BeautyArt::BeautyArt(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void BeautyArt::setArt(const QVariantMap& art) {
    if (art == m_map) return;
    m_map = art;
    m_art = illustrationFromMap(art);
    Q_EMIT artChanged();
    update();
}

void BeautyArt::paint(QPainter* painter) {
    // A map that yields no illustration leaves the item blank.
    if (m_art) drawIllustration(*painter, size(), *m_art);
}

}  // namespace velmora::ui
