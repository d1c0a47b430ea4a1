#include "home/PromoMedia.h"

#include "home/MotionPreference.h"
#include "kit/MotionSetting.h"
#include "service/Api.h"
#include "service/OffMainThread.h"

#include <QNetworkRequest>
#include <QPointer>

namespace velmora::ui {

std::optional<QUrl> PromoMedia::resolve(const QString& url) {
    const QString full = url.startsWith(u'/') ? QString::fromStdString(API::baseURL()) + url : url;
    const QUrl parsed(full, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative()) return std::nullopt;
    auto checked = API::checkedURL(parsed.toString(QUrl::FullyEncoded).toStdString());
    if (!checked) return std::nullopt;
    return *checked;
}

void PromoMedia::componentComplete() {
    const auto url = resolve(m_url);
    if (!url) return finish(Status::Invalid);
    if (m_type == u"video") {
        [[maybe_unused]] auto task = prepareVideo(*url);
        return;
    }
    [[maybe_unused]] auto task = fetchPicture(*url);
}

QCoro::Task<> PromoMedia::prepareVideo(QUrl url) {
    QPointer<PromoMedia> self(this);
    const bool reduced = MotionSetting::shared().reduced() ||
                         co_await offMainThread([] { return MotionPreference::shared().reduced(); });
    if (!self) co_return;
    // Never shown as a still: under reduced motion (the app's or the desktop's) or power saving the
    // whole card is hidden.
    if (reduced) co_return finish(Status::Failed);
    m_videoUrl = std::move(url);
    finish(Status::Ready);
}

QCoro::Task<> PromoMedia::fetchPicture(QUrl url) {
    QPointer<PromoMedia> self(this);
    // No token: the media is public.
    API::Outgoing outgoing{QNetworkRequest(url), "GET", {}, API::kMaxMediaReply};
    outgoing.request.setTransferTimeout(kTimeoutMs);
    const auto reply = co_await API::exchange(std::move(outgoing));
    if (!self) co_return;  // the card left the screen
    // Exactly 200: a 204 or 206 carries no whole picture. A reply that is not HTTP has status 0.
    if (!reply || reply->status != 200) co_return finish(Status::Failed);
    auto decoding = offMainThread([body = reply->body] { return QImage::fromData(body); });
    QImage picture = co_await decoding;
    if (!self) co_return;
    if (picture.isNull()) co_return finish(Status::Failed);
    m_picture = std::move(picture);
    finish(Status::Ready);
}

void PromoMedia::finish(Status status) {
    m_status = status;
    Q_EMIT statusChanged();
}

}  // namespace velmora::ui
