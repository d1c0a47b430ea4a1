#include "OriginalThumb.h"

#include "RgbQImage.h"
#include "io/QuickImage.h"

#include <QCache>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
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
    return screen ? screen->devicePixelRatio() : 2;
}

}  // namespace

OriginalThumb::OriginalThumb(QQuickItem* parent) : QQuickPaintedItem(parent) {}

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
    if (isComponentComplete()) load();
}

void OriginalThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void OriginalThumb::load() {
    const quint64 generation = ++m_generation;
    if (!m_image.isNull()) {
        m_image = {};
        Q_EMIT loadedChanged();
        update();
    }
    if (m_path.isEmpty()) return;
    {
        std::lock_guard lock(cache().mutex);
        if (const QImage* hit = cache().images.object(m_path)) {
            m_image = *hit;
            Q_EMIT loadedChanged();
            update();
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
            if (cost <= OriginalThumb::kCacheBytes) cache().images.insert(path, new QImage(image), int(cost));
        }
        QMetaObject::invokeMethod(
            self,
            [self, generation, image = std::move(image)] {
                if (!self || generation != self->m_generation) return;
                self->m_image = image;
                Q_EMIT self->loadedChanged();
                self->update();
            },
            Qt::QueuedConnection);
    });
}

void OriginalThumb::paint(QPainter* painter) {
    if (width() <= 0 || height() <= 0) return;
    QPainterPath shape;
    shape.addRoundedRect(boundingRect(), m_radius, m_radius);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(shape, m_fill);
    if (m_image.isNull()) return;
    const QSizeF target = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    const QRectF drawn((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(),
                       target.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(shape);
    painter->drawImage(drawn, m_image);
}

}  // namespace velmora::ui
