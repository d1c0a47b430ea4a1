#include "beauty/FaceThumb.h"

#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "render/RendererContext.h"
#include "util/Dispatch.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

constexpr int kCropEdge = 128;  // pixels: a 52-point thumbnail at 2x with room to spare

DispatchQueue& cropQueue() {
    static DispatchQueue queue("face thumbnails");
    return queue;
}

QImage cropOf(const std::shared_ptr<const Bitmap>& picture, const QRectF& bounds) {
    if (!picture || picture->format != PixelFormat::RGBA8 || !picture->bytes) return {};
    const auto rect = FaceThumb::cropRect(bounds, picture->width, picture->height);
    if (!rect) return {};
    const QImage whole(picture->bytes.get(), picture->width, picture->height, qsizetype(picture->rowBytes),
                       QImage::Format_RGBA8888_Premultiplied);
    const QRect pixels = rect->toAlignedRect() & whole.rect();
    if (pixels.isEmpty()) return {};
    return whole.copy(pixels).scaled(kCropEdge, kCropEdge, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

}  // namespace

std::optional<QRectF> FaceThumb::cropRect(const QRectF& bounds, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const double side = std::max(bounds.width() * width, bounds.height() * height) * 1.4;
    const double x = bounds.center().x() * width - side / 2;
    const double y = (1 - bounds.center().y()) * height - side / 2;  // bottom-left origin to top-left rows
    const QRectF rect = QRectF(x, y, side, side) & QRectF(0, 0, width, height);
    if (rect.isEmpty()) return std::nullopt;
    return rect;
}

FaceThumb::FaceThumb(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

FaceThumb::~FaceThumb() = default;

Library* FaceThumb::library() const { return m_library; }

void FaceThumb::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { followCurrent(); }))
        return;
    followCurrent();
    Q_EMIT libraryChanged();
}

void FaceThumb::setBounds(const QRectF& bounds) {
    if (bounds == m_bounds) return;
    m_bounds = bounds;
    Q_EMIT boundsChanged();
    m_source = {};
    reload();
}

void FaceThumb::followCurrent() {
    m_watch.follow(m_library, this, [this] { reload(); });
    reload();
}

void FaceThumb::reload() {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    std::shared_ptr<const Bitmap> source = photo ? photo->before : nullptr;
    if (source && source == m_source) return;
    m_source = source;
    const quint64 generation = ++m_generation;
    if (!m_crop.isNull()) {
        m_crop = {};
        Q_EMIT loadedChanged();
        update();
    }
    if (!source || m_bounds.isEmpty()) return;
    QPointer<FaceThumb> self = this;
    cropQueue().async([self, source, bounds = m_bounds, generation] {
        QImage crop = cropOf(source, bounds);
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, crop = std::move(crop)] {
                if (!self || generation != self->m_generation || crop.isNull()) return;
                self->m_crop = crop;
                Q_EMIT self->loadedChanged();
                self->update();
            },
            Qt::QueuedConnection);
    });
}

void FaceThumb::paint(QPainter* painter) {
    if (m_crop.isNull() || width() <= 0 || height() <= 0) return;
    QPainterPath circle;
    circle.addEllipse(boundingRect());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    const QSizeF drawn = QSizeF(m_crop.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter->drawImage(
        QRectF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(), drawn.height()), m_crop);
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_FaceThumb.cpp"
