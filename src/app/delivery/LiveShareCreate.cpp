#include "delivery/LiveShare.h"

#include "delivery/GalleryCall.h"
#include "delivery/UploadReplies.h"
#include "util/Localized.h"

#include <QPointer>

namespace velmora {

QCoro::Task<API::Reply<LiveGallery>> LiveShare::create(const std::string& title, const LiveAlbumRequest& request) {
    return createAlbum(title, request.full, request.days, request.pin, request.faces, request.requests,
                       request.remember);
}

QCoro::Task<API::Reply<LiveGallery>> LiveShare::createAlbum(std::string title, bool full, int days,
                                                            std::optional<std::string> pin, bool faces, bool requests,
                                                            bool remember) {
    QPointer<LiveShare> self(this);
    const auto current = token();
    if (!current)
        co_return tl::unexpected(API::Error{API::Failure::described(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đăng nhập tài khoản Velmora để giao ảnh live")))});
    nlohmann::ordered_json body{{"title", title}, {"days", days}, {"live", true}, {"full", full}};
    if (pin) body["pin"] = *pin;
    body["faces"] = faces;
    body["requests"] = requests;
    body["remember"] = remember;
    auto reply = co_await gallery::callInOrder<upload::Created>("POST", "/v1/gallery", *current, std::move(body));
    if (!reply) co_return tl::unexpected(reply.error());
    if (self && self->m_usage != reply->usage) {
        self->m_usage = reply->usage;  // a reply without a quota clears it
        Q_EMIT self->usageChanged();
    }
    co_return LiveGallery{reply->id,        reply->link, reply->guestLink,
                          reply->expiresAt, true,        std::optional<bool>(reply->full.value_or(false)),
                          reply->pin};
}

}  // namespace velmora
