#include "RemoteThumb.h"

#include "delivery/GalleryImages.h"
#include "service/Api.h"
#include "service/OffMainThread.h"
#include "util/Log.h"

#include <QNetworkRequest>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace velmora::ui {

RemoteThumb::RemoteThumb(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RemoteThumb::lookChanged, this, [this] { update(); });
}

void RemoteThumb::setSource(const QUrl& source) {
    if (source == m_source) return;
    m_source = source;
    Q_EMIT sourceChanged();
    if (isComponentComplete()) load(++m_generation, m_source);
}

void RemoteThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load(++m_generation, m_source);
}

QCoro::Task<> RemoteThumb::load(quint64 generation, QUrl source) {
    if (!m_image.isNull()) {
        m_image = {};
        Q_EMIT loadedChanged();
        update();
    }
    if (source.isEmpty()) co_return;
    QPointer<RemoteThumb> self(this);
    API::Outgoing outgoing{QNetworkRequest(source), "GET", {}, kMaxBytes};
    outgoing.request.setTransferTimeout(30000);
    outgoing.request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    const auto reply = co_await API::exchange(std::move(outgoing));
    if (!self || generation != m_generation) co_return;
    QImage image;
    if (reply && reply->status == 200) {
        auto decoding = offMainThread([body = reply->body] { return QImage::fromData(body); });
        image = co_await decoding;
        if (!self || generation != m_generation) co_return;
    }
    if (image.isNull()) Log::debug("trash", "No picture from " + gallery::loggableURL(source).toStdString());
    m_image = std::move(image);
    if (!m_image.isNull()) {
        Q_EMIT loadedChanged();
        update();
    }
    Q_EMIT finished();
}

void RemoteThumb::paint(QPainter* painter) {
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
