#include "PromoMedia.h"

#include "service/Api.h"

#include <QNetworkRequest>
#include <QPointer>

namespace velmora::ui {

std::optional<QUrl> PromoMedia::resolve(const QString& url) {
    const QString full = url.startsWith(u'/') ? QString::fromStdString(API::baseURL()) + url : url;
    const QUrl parsed(full, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative()) return std::nullopt;
    return parsed;
}

void PromoMedia::componentComplete() {
    const auto url = resolve(m_url);
    if (!url) return finish(Status::Invalid);
    // A video announcement is never shown as a still: without a player it is hidden, like one
    // under reduced motion or power saving.
    if (m_type == u"video") return finish(Status::Failed);
    [[maybe_unused]] auto task = fetchPicture(*url);
}

QCoro::Task<> PromoMedia::fetchPicture(QUrl url) {
    QPointer<PromoMedia> self(this);
    // No token and no time-out of its own: the media is public and may be large.
    API::Outgoing outgoing{QNetworkRequest(url), "GET", {}};
    const auto reply = co_await API::exchange(std::move(outgoing));
    if (!self) co_return;  // the card left the screen
    // Exactly 200: a 204 or 206 carries no whole picture. A reply that is not HTTP has status 0.
    if (!reply || reply->status != 200) co_return finish(Status::Failed);
    QImage picture = QImage::fromData(reply->body);
    if (picture.isNull()) co_return finish(Status::Failed);
    m_picture = std::move(picture);
    finish(Status::Ready);
}

void PromoMedia::finish(Status status) {
    m_status = status;
    Q_EMIT statusChanged();
}

}  // namespace velmora::ui
