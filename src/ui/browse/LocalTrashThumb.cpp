/*
 * Asks the thumbnail store for a trashed photo's picture and shows it when it arrives, provided
 * the item still exists and no later load has begun.
 */
#include "browse/LocalTrashThumb.h"

#include "kit/RgbQImage.h"

#include "library/ThumbnailStore.h"

#include <QPointer>

namespace velmora::ui {

LocalTrashThumb::LocalTrashThumb(QQuickItem* parent) : RoundedPicture(0, parent) {}

void LocalTrashThumb::setPhotoId(const QString& id) {
    if (id == m_photoId) return;
    m_photoId = id;
    Q_EMIT photoIdChanged();
    // While QML is still setting properties the path may be missing, so the first load waits for
    // componentComplete().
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
    // Begun before the id is checked, so an empty or malformed id also counts as a new load.
    const quint64 generation = beginLoad();
    const auto id = Uuid::parse(m_photoId.toStdString());
    if (!id) return;
    QPointer<LocalTrashThumb> self = this;
    ThumbnailStore::shared().load(*id, m_path.toStdString(), true, [self, generation](Thumbnail picture) {
        if (!self || !self->isCurrent(generation) || !picture || picture->empty()) return;
        self->show(generation, toQImage(*picture));
    });
}

}  // namespace velmora::ui
