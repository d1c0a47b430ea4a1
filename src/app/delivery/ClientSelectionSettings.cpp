/*
 * Sends an album's settings to the service and fetches its photo list, all as coroutines on
 * ClientSelection. Each setter builds a small JSON body and hands it to change(), which gets the
 * token, counts the use, posts, reports a failure and reloads the galleries. The setters then turn
 * its optional reply into a bool or a value. The object may be destroyed while a request is under
 * way, so code that touches members after such a wait first checks a QPointer taken before it.
 */
#include "delivery/ClientSelection.h"

#include "delivery/GalleryCall.h"
#include "delivery/GalleryPaths.h"

#include <QPointer>

namespace velmora {

// A setting: counted, posted, and after a success the list reloaded so the views show the
// service's new state. A success reply without its required key is a failure.
template <class Reply>
QCoro::Task<std::optional<Reply>> ClientSelection::change(std::string gallery, const char* suffix, json::Json body,
                                                          std::string usageEvent, const char* ownMessage) {
    // Without a token the call ends here: nothing is counted, sent or reported through fail().
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    // Counted before the request, so an attempt that fails is counted too.
    count(usageEvent.c_str());
    QPointer<ClientSelection> self(this);
    auto path = gallery::galleryPath(gallery, {suffix});
    auto reply = co_await gallery::call<Reply>("POST", std::move(path), *token, body);
    // An empty result therefore doesn't prove that the setting was refused: the reply may have
    // arrived after this object was gone.
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), ownMessage);
        co_return std::nullopt;
    }
    // Awaited before returning, so a caller that gets a reply continues after the reload has run.
    co_await refreshGalleries();
    co_return std::move(*reply);
}

QCoro::Task<bool> ClientSelection::setCover(std::int64_t photo, std::string gallery) {
    json::Json body{{"i", photo}};
    const auto done = co_await change<API::OK>(std::move(gallery), "cover", std::move(body), "nimbra.cover",
                                               QT_TRANSLATE_NOOP("Velmora", "Chưa đặt được ảnh bìa — kiểm tra mạng"));
    co_return done.has_value();
}

QCoro::Task<bool> ClientSelection::rename(std::string gallery, std::string title) {
    json::Json body{{"title", title}};
    const auto done =
        co_await change<gallery::TitleReply>(std::move(gallery), "title", std::move(body), "nimbra.rename",
                                             QT_TRANSLATE_NOOP("Velmora", "Chưa đổi được tên album — kiểm tra mạng"));
    co_return done.has_value();
}

// Returns the number of days from the service's reply, not the one asked for, so callers should
// show the result rather than their own input.
QCoro::Task<std::optional<std::int64_t>> ClientSelection::keep(std::string gallery, std::int64_t days) {
    json::Json body{{"days", days}};
    const auto done =
        co_await change<gallery::DaysReply>(std::move(gallery), "keep", std::move(body), "nimbra.keep",
                                            QT_TRANSLATE_NOOP("Velmora", "Chưa đổi được ngày tự xoá — kiểm tra mạng"));
    if (!done) co_return std::nullopt;
    co_return done->days;
}

QCoro::Task<bool> ClientSelection::setPin(std::optional<std::string> pin, std::string gallery) {
    // Starts as an empty object, so that removing the PIN posts {} and setting one posts the key
    // "pin" with its text.
    json::Json body = json::Json::object();
    if (pin) body["pin"] = *pin;
    const auto done =
        co_await change<API::OK>(std::move(gallery), "pin", std::move(body), pin ? "nimbra.pin.on" : "nimbra.pin.off",
                                 QT_TRANSLATE_NOOP("Velmora", "Chưa đổi được mã PIN — kiểm tra mạng"));
    co_return done.has_value();
}

QCoro::Task<bool> ClientSelection::setFaces(bool on, std::string gallery) {
    // A guard of its own, because change() checks its pointer only for itself and m_engine is used
    // here after the wait.
    QPointer<ClientSelection> self(this);
    json::Json body{{"on", on}};
    const auto done =
        co_await change<API::OK>(gallery, "faces", std::move(body), on ? "nimbra.faces.on" : "nimbra.faces.off",
                                 QT_TRANSLATE_NOOP("Velmora", "Chưa đổi được tìm ảnh bằng selfie — kiểm tra mạng"));
    if (!done || !self) co_return false;
    // Forced: the reload skips a gallery whose faces were checked less than 10 minutes ago.
    if (on) m_engine.indexFaces(gallery, true);
    co_return true;
}

QCoro::Task<bool> ClientSelection::setRequests(bool on, std::string gallery) {
    QPointer<ClientSelection> self(this);
    json::Json body{{"on", on}};
    const auto done =
        co_await change<API::OK>(gallery, "reqmode", std::move(body), on ? "nimbra.requests.on" : "nimbra.requests.off",
                                 QT_TRANSLATE_NOOP("Velmora", "Chưa đổi được yêu cầu lấy ảnh — kiểm tra mạng"));
    if (!done || !self) co_return false;
    // Only switching on needs the engine; gallery was copied into change() rather than moved so
    // that it is still intact here.
    if (on) m_engine.makePreviews(gallery, true);
    co_return true;
}

QCoro::Task<std::optional<std::vector<ClientSelection::AlbumFile>>> ClientSelection::files(std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    QPointer<ClientSelection> self(this);
    auto reply = co_await gallery::call<gallery::FileList>("GET", gallery::galleryPath(gallery), *token);
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Không tải được danh sách ảnh của album — kiểm tra mạng"));
        co_return std::nullopt;
    }
    // A reply without a file list gives an empty vector, so callers can tell an album with nothing
    // listed from a failed load, which gives none.
    co_return reply->files.value_or(std::vector<AlbumFile>{});
}

}  // namespace velmora
