/*
 * Draws a card's picture and fetches such pictures from the shared thumbnail store. The setters
 * keep a ready-to-draw copy in step with the image and the colour choice, so painting only has to
 * scale, clip and draw it.
 */
#include "home/CoverPicture.h"

#include "kit/RgbQImage.h"
#include "library/PhotoItem.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora::ui {

CoverPicture::CoverPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void CoverPicture::setImage(const QImage& image) {
    m_image = image;
    // Converting here keeps the cost out of every repaint. setGrayscale() comes back through this
    // line, so the copy is rebuilt from the untouched original.
    m_shown = m_grayscale ? m_image.convertToFormat(QImage::Format_Grayscale8) : m_image;
    Q_EMIT imageChanged();
    update();
}

void CoverPicture::setGrayscale(bool grayscale) {
    if (grayscale == m_grayscale) return;
    m_grayscale = grayscale;
    setImage(m_image);
}

void CoverPicture::setCornerRadius(double radius) {
    if (radius == m_cornerRadius) return;
    m_cornerRadius = radius;
    Q_EMIT imageChanged();
    update();
}

void CoverPicture::paint(QPainter* painter) {
    if (m_shown.isNull() || width() <= 0 || height() <= 0) return;
    const QSizeF filled = QSizeF(m_shown.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    // Centres the overflow: a 300x200 image in a 100x100 item scales to 150x100 and starts at x =
    // -25.
    const QRectF target((width() - filled.width()) / 2, (height() - filled.height()) / 2, filled.width(),
                        filled.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The rectangle runs one radius past the bottom, so its lower curves fall outside the item and
    // only the top corners come out round: at height 150 and radius 10 they begin at 150.
    clip.addRoundedRect(QRectF(0, 0, width(), height() + m_cornerRadius), m_cornerRadius, m_cornerRadius);
    painter->setClipPath(clip.intersected([&] {
        QPainterPath area;
        area.addRect(boundingRect());
        return area;
    }()));
    painter->drawImage(target, m_shown);
}

void loadCover(QObject* owner, const PhotoItem& photo, bool edited, std::function<void(QImage)> deliver) {
    QPointer<QObject> guard(owner);
    ThumbnailStore::shared().load(photo.id, photo.url, edited,
                                  [guard, deliver = std::move(deliver)](Thumbnail thumbnail) {
                                      if (guard) deliver(thumbnail ? toQImage(*thumbnail) : QImage());
                                  });
}

}  // namespace velmora::ui
