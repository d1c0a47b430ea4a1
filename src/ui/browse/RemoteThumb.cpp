#include "browse/RemoteThumb.h"

#include "delivery/GalleryImages.h"
#include "service/Api.h"
#include "service/OffMainThread.h"
#include "util/Log.h"

#include <QNetworkRequest>
#include <QPointer>

namespace velmora::ui {

RemoteThumb::RemoteThumb(QQuickItem* parent) : RoundedPicture(0, parent) {}

void RemoteThumb::setSource(const QUrl& source) {
    if (source == m_source) return;
    m_source = source;
    Q_EMIT sourceChanged();
    if (isComponentComplete()) load(beginLoad(), m_source);
}

void RemoteThumb::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load(beginLoad(), m_source);
}

QCoro::Task<> RemoteThumb::load(quint64 generation, QUrl source) {
    if (source.isEmpty()) co_return;
    QPointer<RemoteThumb> self(this);
    API::Outgoing outgoing{QNetworkRequest(source), "GET", {}, kMaxBytes};
    outgoing.request.setTransferTimeout(30000);
    outgoing.request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    const auto reply = co_await API::exchange(std::move(outgoing));
    if (!self || !isCurrent(generation)) co_return;
    QImage image;
    if (reply && reply->status == 200) {
        auto decoding = offMainThread([body = reply->body] { return QImage::fromData(body); });
        image = co_await decoding;
        if (!self || !isCurrent(generation)) co_return;
    }
    if (image.isNull()) Log::debug("trash", "No picture from " + gallery::loggableURL(source).toStdString());
    show(generation, std::move(image));
    Q_EMIT finished();
}

}  // namespace velmora::ui
