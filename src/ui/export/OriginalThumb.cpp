/*
 * Loads a picture file's thumbnail off the GUI thread and shows it in the item, with one image
 * cache shared by all items. A path change or component completion leads to load(), which first
 * tries the cache and otherwise decodes on the global thread pool. The worker fills the cache
 * under its mutex, then queues the picture back to the main thread.
 */
#include "export/OriginalThumb.h"

#include "io/QuickImage.h"
#include "kit/RgbQImage.h"

#include <QCache>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>

#include <mutex>

namespace velmora::ui {
namespace {

struct ThumbCache {
    std::mutex mutex;
    QCache<QString, QImage> images{int(OriginalThumb::kCacheBytes)};
};

ThumbCache& cache() {
    static ThumbCache shared;
    return shared;
}

qreal screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the scale counts as 2, so load() asks for an edge of 108 × 2 = 216
    // pixels.
    return screen ? screen->devicePixelRatio() : 2;
}

}  // namespace

OriginalThumb::OriginalThumb(QQuickItem* parent) : RoundedPicture(5, parent) {}

qint64 OriginalThumb::cachedBytes() {
    std::lock_guard lock(cache().mutex);
    return cache().images.totalCost();
}

void OriginalThumb::clearCache() {
    std::lock_guard lock(cache().mutex);
    cache().images.clear();
}

void OriginalThumb::setPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    Q_EMIT pathChanged();
    // A path set before completion is only stored; componentComplete() then loads it once.
    if (isComponentComplete()) load();
}

void OriginalThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void OriginalThumb::load() {
    const quint64 generation = beginLoad();
    if (m_path.isEmpty()) return;
    {
        std::lock_guard lock(cache().mutex);
        // The cache owns this image and another thread's insert may evict it, so the lock stays
        // held until show() returns.
        if (const QImage* hit = cache().images.object(m_path)) {
            show(generation, *hit);
            return;
        }
    }
    const int edge = int(std::ceil(std::max(kRequestWidth, kRequestHeight) * screenScale()));
    QPointer<OriginalThumb> self = this;
    const QString path = m_path;
    QThreadPool::globalInstance()->start([self, generation, path, edge] {
        auto picture = quickImage(path.toStdString(), edge);
        if (!picture || picture->empty()) return;  // the placeholder stays, nothing is cached
        QImage image = toQImage(*picture);
        {
            std::lock_guard lock(cache().mutex);
            const qint64 cost = qint64(image.width()) * image.height() * 4;
            // The cost is in bytes: 216 × 144 pixels count as 124,416.
            if (cost <= OriginalThumb::kCacheBytes) cache().images.insert(path, new QImage(image), int(cost));
        }
        // The thumbnail may go on the main thread at any moment, so it is looked for there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, image = std::move(image)] {
                if (self) self->show(generation, image);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace velmora::ui
