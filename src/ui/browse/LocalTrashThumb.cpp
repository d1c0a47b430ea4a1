#include "LocalTrashThumb.h"

#include "RgbQImage.h"

#include "library/ThumbnailStore.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace velmora::ui {

LocalTrashThumb::LocalTrashThumb(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &LocalTrashThumb::lookChanged, this, [this] { update(); });
}

void LocalTrashThumb::setPhotoId(const QString& id) {
    if (id == m_photoId) return;
    m_photoId = id;
    Q_EMIT photoIdChanged();
    if (isComponentComplete()) load();
}

void LocalTrashThumb::setPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    Q_EMIT pathChanged();
}

void LocalTrashThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void LocalTrashThumb::load() {
    const quint64 generation = ++m_generation;
    if (!m_image.isNull()) {
        m_image = {};
        Q_EMIT loadedChanged();
        update();
    }
    const auto id = Uuid::parse(m_photoId.toStdString());
    if (!id) return;
    QPointer<LocalTrashThumb> self = this;
    ThumbnailStore::shared().load(*id, m_path.toStdString(), true, [self, generation](Thumbnail picture) {
        if (!self || generation != self->m_generation || !picture || picture->empty()) return;
        self->m_image = toQImage(*picture);
        Q_EMIT self->loadedChanged();
        self->update();
    });
}

void LocalTrashThumb::paint(QPainter* painter) {
    if (width() <= 0 || height() <= 0) return;
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(shape, m_fill);
    if (m_image.isNull()) return;
    // Fill the item, cutting the overflow of the longer side evenly.
    const QSizeF target = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF drawn((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(),
                       target.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(shape);
    painter->drawImage(drawn, m_image);
}

}  // namespace velmora::ui
