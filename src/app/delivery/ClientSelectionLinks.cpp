/*
 * Sends the private-link and guest-request calls and hands each result straight to the caller. A
 * call takes the token first, builds a path from checked ids, awaits gallery::call and turns a
 * refusal into an empty result or false. The calls that change something also report a refusal
 * through fail; the two list reads leave `error` as it was. Accepting or declining a request
 * reloads the gallery list before returning. Where members are used after an await, a QPointer
 * taken beforehand tells whether the object still exists.
 */
#include "delivery/ClientSelection.h"

#include "delivery/GalleryCall.h"
#include "delivery/GalleryPaths.h"

#include <QPointer>

// Private links and guest requests: the calls hand their results to the caller, which keeps the
// lists it shows; none of them clears `error`.

namespace velmora {
namespace {

// Addresses one link as /v1/gallery/<gallery>/shares/<share>, with "delete" as a further segment
// when that word is given. An id that cannot go into a path gives nullopt, which the callers pass
// on to gallery::call untested.
std::optional<std::string> sharePath(const std::string& gallery, const std::string& share, const char* word = nullptr) {
    gallery::ServicePath path("/v1/gallery");
    path.id(gallery).word("shares").id(share);
    if (word) path.word(word);
    return path.text();
}

std::optional<std::string> requestPath(const std::string& gallery, const std::string& request,
                                       const char* word = nullptr) {
    // The parameter `gallery` and the namespace of that name do not clash: before `::` only
    // namespaces, types and templates are looked up.
    gallery::ServicePath path("/v1/gallery");
    path.id(gallery).word("requests").id(request);
    if (word) path.word(word);
    return path.text();
}

}  // namespace

QCoro::Task<std::optional<std::vector<ClientSelection::Share>>> ClientSelection::shares(std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    auto path = gallery::galleryPath(gallery, {"shares"});
    // No QPointer is needed here: after the await only the local reply is used.
    auto reply = co_await gallery::call<gallery::ShareList>("GET", std::move(path), *token);
    if (!reply) co_return std::nullopt;
    co_return std::move(reply->shares);
}

QCoro::Task<std::optional<ClientSelection::Share>> ClientSelection::createShare(std::string title,
                                                                                std::vector<std::int64_t> photos,
                                                                                std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    // Counted once a token is known but before the reply, so a creation the service refuses counts
    // too.
    count("nimbra.share.create");
    QPointer<ClientSelection> self(this);
    json::Json body{{"title", title}, {"i", photos}};
    auto path = gallery::galleryPath(gallery, {"shares"});
    auto reply = co_await gallery::call<Share>("POST", std::move(path), *token, std::move(body));
    // This check has to come before fail, which writes m_error through `this`.
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa tạo được link riêng — kiểm tra mạng"));
        co_return std::nullopt;
    }
    co_return std::move(*reply);
}

QCoro::Task<std::optional<ClientSelection::Share>> ClientSelection::updateShare(
    std::string share, std::optional<std::string> title, std::optional<std::vector<std::int64_t>> photos,
    std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    // Starting from an explicit object keeps the body an object even when neither field is given.
    // An absent field is left out, while a present but empty photo list is still sent: title "A"
    // alone gives {"title":"A"}.
    json::Json body = json::Json::object();
    if (title) body["title"] = *title;
    if (photos) body["i"] = *photos;
    QPointer<ClientSelection> self(this);
    auto reply = co_await gallery::call<Share>("POST", sharePath(gallery, share), *token, std::move(body));
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa lưu được link riêng — kiểm tra mạng"));
        co_return std::nullopt;
    }
    co_return std::move(*reply);
}

QCoro::Task<bool> ClientSelection::deleteShare(std::string share, std::string gallery) {
    const auto token = this->token();
    if (!token) co_return false;
    QPointer<ClientSelection> self(this);
    auto reply = co_await gallery::call<API::OK>("POST", sharePath(gallery, share, "delete"), *token);
    if (!self) co_return false;
    if (!reply) fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa xoá được link riêng — kiểm tra mạng"));
    // The decoded reply holds nothing used here; that it arrived without an error is the whole
    // result.
    co_return reply.has_value();
}

QCoro::Task<std::optional<std::vector<ClientSelection::GuestRequest>>> ClientSelection::requests(std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    auto path = gallery::galleryPath(gallery, {"requests"});
    auto reply = co_await gallery::call<gallery::RequestList>("GET", std::move(path), *token);
    // nullopt says the list could not be read; a gallery without requests gives an empty vector
    // instead.
    if (!reply) co_return std::nullopt;
    co_return std::move(reply->requests);
}

QCoro::Task<std::optional<std::pair<ClientSelection::GuestRequest, ClientSelection::Share>>>
ClientSelection::acceptRequest(std::string request, std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    QPointer<ClientSelection> self(this);
    auto reply =
        co_await gallery::call<gallery::AcceptedRequest>("POST", requestPath(gallery, request, "accept"), *token);
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa chấp nhận được — kiểm tra mạng"));
        co_return std::nullopt;
    }
    // The list carries the gallery's count of waiting requests.
    co_await refreshGalleries();
    // The reply lives in the coroutine's own frame, so it outlasts the reload and needs no second
    // check of `self`. The result does not depend on how the reload went, because the request is
    // already accepted.
    co_return std::pair{std::move(reply->request), std::move(reply->share)};
}

QCoro::Task<std::optional<ClientSelection::GuestRequest>> ClientSelection::declineRequest(std::string request,
                                                                                          std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    QPointer<ClientSelection> self(this);
    auto reply =
        co_await gallery::call<gallery::RequestReply>("POST", requestPath(gallery, request, "decline"), *token);
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa từ chối được — kiểm tra mạng"));
        co_return std::nullopt;
    }
    // A declined request no longer waits, so the list's count needs the same reload as after
    // accepting. A refusal has returned above without one.
    co_await refreshGalleries();
    co_return std::move(reply->request);
}

QCoro::Task<std::optional<ClientSelection::GuestRequest>> ClientSelection::editRequest(
    std::string request, std::optional<std::vector<std::int64_t>> h, std::optional<std::vector<std::int64_t>> p,
    std::string gallery) {
    const auto token = this->token();
    if (!token) co_return std::nullopt;
    json::Json body = json::Json::object();
    // The two lists are independent: h = {4} with p absent gives {"h":[4]}, and a present but
    // empty list is sent as an empty one.
    if (h) body["h"] = *h;
    if (p) body["p"] = *p;
    QPointer<ClientSelection> self(this);
    auto reply =
        co_await gallery::call<gallery::RequestReply>("POST", requestPath(gallery, request), *token, std::move(body));
    if (!self) co_return std::nullopt;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa lưu được — kiểm tra mạng"));
        co_return std::nullopt;
    }
    // No reload here, unlike accept and decline, so galleries() stays as it was.
    co_return std::move(reply->request);
}

}  // namespace velmora
