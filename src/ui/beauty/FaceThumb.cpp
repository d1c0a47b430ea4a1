/*
 * Draws one face of the current photo as a round picture. A change of selection, photo or bounds
 * leads to reload(), which drops the old crop and has a new one made on the crop queue. The
 * finished crop returns through the event loop and is taken only if its generation is still the
 * newest. The item's members are touched on the GUI thread alone; the queued work sees only what
 * it captured.
 */
#include "beauty/FaceThumb.h"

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
    // Wraps the picture's memory without copying it. The caller's shared pointer keeps the bytes
    // alive meanwhile, and copy() below gives the crop pixels of its own.
    const QImage whole(picture->bytes.get(), picture->width, picture->height, qsizetype(picture->rowBytes),
                       QImage::Format_RGBA8888_Premultiplied);
    const QRect pixels = rect->toAlignedRect() & whole.rect();
    if (pixels.isEmpty()) return {};
    // The shorter side becomes 128 and the longer one may exceed it: a 336 × 168 crop, cut at the
    // picture's edge, becomes 256 × 128.
    return whole.copy(pixels).scaled(kCropEdge, kCropEdge, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

}  // namespace

std::optional<QRectF> FaceThumb::cropRect(const QRectF& bounds, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    // Bounds of 0.2 × 0.3 in a 1000 × 800 picture are 200 × 240 pixels, so the side is 240 × 1.4 =
    // 336. A centre at (0.5, 0.75) then puts the corner at (332, 32).
    const double side = std::max(bounds.width() * width, bounds.height() * height) * 1.4;
    const double x = bounds.center().x() * width - side / 2;
    const double y = (1 - bounds.center().y()) * height - side / 2;  // bottom-left origin to top-left rows
    const QRectF rect = QRectF(x, y, side, side) & QRectF(0, 0, width, height);
    if (rect.isEmpty()) return std::nullopt;
    return rect;
}

FaceThumb::FaceThumb(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

FaceThumb::~FaceThumb() = default;

void FaceThumb::setSelectionState(SelectionState* selection) {
    if (selection == m_selection) return;
    disconnect(m_moved);
    m_selection = selection;
    if (m_selection)
        m_moved = connect(m_selection, &SelectionState::currentPhotoChanged, this, &FaceThumb::followCurrent);
    followCurrent();
    Q_EMIT selectionStateChanged();
}

void FaceThumb::setBounds(const QRectF& bounds) {
    if (bounds == m_bounds) return;
    m_bounds = bounds;
    Q_EMIT boundsChanged();
    // Forgetting the source gets reload() past its same-picture check, as the new bounds need a
    // new crop of the same picture.
    m_source = {};
    reload();
}

void FaceThumb::followCurrent() {
    disconnect(m_photo);
    m_photo = {};
    if (const PhotoRef photo = m_selection ? m_selection->current() : nullptr)
        m_photo = connect(photo.get(), &PhotoItem::changed, this, &FaceThumb::reload);
    reload();
}

void FaceThumb::reload() {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    std::shared_ptr<const Bitmap> source = photo ? photo->before : nullptr;
    // A photo change that leaves this picture in place keeps the crop. A null source goes on, to
    // clear what is shown.
    if (source && source == m_source) return;
    m_source = source;
    // Raised before the return below, so a crop still under way is also dropped when no new one is
    // started.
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
        // Posted to the application, not the item, which may be gone by now; the QPointer is
        // tested only back on the GUI thread.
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
    // Covers the whole item whatever the crop's shape; the circle cuts off what sticks out.
    const QSizeF drawn = QSizeF(m_crop.size()).scaled(size(), Qt::KeepAspectRatioByExpanding);
    painter->drawImage(
        QRectF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2, drawn.width(), drawn.height()), m_crop);
}

}  // namespace velmora::ui
