/*
 * Fetches a picture in one coroutine that can wait for the address to settle, downloads, decodes
 * and optionally blurs on another thread, then shows the result. Each load carries the generation
 * it got from beginLoad() and stops after a wait if that is no longer current, so a late answer
 * cannot replace the picture of a newer address.
 */
#include "RemoteThumb.h"

#include "delivery/GalleryImages.h"
#include "service/Api.h"
#include "service/OffMainThread.h"
#include "util/Log.h"

#include <QNetworkRequest>
#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>

namespace velmora::ui {

namespace {

// A soft, more saturated copy: shrunk so that one pixel spans about the blur radius, then drawn
// enlarged with smoothing, which spreads each pixel over its neighbours.
QImage blurred(QImage image, qreal radius) {
    // The divisor is half the radius, at least 1: a 400x300 image with radius 8 shrinks to 100x75
    // before being enlarged again. The outer max keeps one pixel for a large radius.
    const int edge = std::max(1, int(std::max(image.width(), image.height()) / std::max<qreal>(radius / 2, 1)));
    QImage small =
        image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < small.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            QColor color = QColor::fromRgba(line[x]);
            float h, s, v, a;
            color.getHsvF(&h, &s, &v, &a);
            // Capped because 0.9 * 1.3 = 1.17 would leave the valid range.
            color.setHsvF(h, std::min(1.0f, s * 1.3f), v, a);
            line[x] = color.rgba();
        }
    }
    return small.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

RemoteThumb::RemoteThumb(QQuickItem* parent) : RoundedPicture(0, parent) {}

void RemoteThumb::setSource(const QUrl& source) {
    if (source == m_source) return;
    m_source = source;
    Q_EMIT sourceChanged();
    // Before completion, blur and settle may not be set yet; componentComplete() starts that first
    // load.
    if (isComponentComplete()) load(beginLoad(), m_source);
}

void RemoteThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load(beginLoad(), m_source);
}

QCoro::Task<> RemoteThumb::load(quint64 generation, QUrl source) {
    if (source.isEmpty()) co_return;
    QPointer<RemoteThumb> self(this);
    if (m_settle > 0) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(m_settle));
        if (!self || !isCurrent(generation)) co_return;
    }
    // Copied here so the worker never reads the item, which may change or be destroyed meanwhile.
    const qreal blur = m_blur;
    API::Outgoing outgoing{QNetworkRequest(source), "GET", {}, kMaxBytes};
    outgoing.request.setTransferTimeout(30000);
    outgoing.request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    const auto reply = co_await API::exchange(std::move(outgoing));
    if (!self || !isCurrent(generation)) co_return;
    QImage image;
    if (reply && reply->status == 200) {
        auto decoding = offMainThread([body = reply->body, blur] {
            QImage decoded = QImage::fromData(body);
            return blur > 0 && !decoded.isNull() ? blurred(std::move(decoded), blur) : decoded;
        });
        image = co_await decoding;
        if (!self || !isCurrent(generation)) co_return;
    }
    if (image.isNull()) Log::debug("trash", "No picture from " + gallery::loggableURL(source).toStdString());
    // A failed load passes a null image through the same path, so finished() is still emitted.
    show(generation, std::move(image));
    Q_EMIT finished();
}

}  // namespace velmora::ui
