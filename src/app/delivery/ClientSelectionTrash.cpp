/*
 * Removes photos, deletes galleries and works the service's trash. Removal and deletion report
 * errors through fail() and return what was done, while the trash calls hand the error back in an
 * API::Reply for the caller to show. Calls that change which galleries or photos are live end with
 * refreshGalleries(), except trashedPhotos(), which only drops the cached details. Members are
 * touched after a wait only once a QPointer shows that the object still exists.
 */
#include "delivery/ClientSelection.h"

#include "delivery/GalleryCall.h"
#include "delivery/GalleryPaths.h"

#include <QPointer>

// Removing photos, deleting galleries and the service's trash.

namespace velmora {
namespace {

// Appends the gallery id, "shares", the share id and the action in that order; the order of the
// calls is the order in the path. The result is optional and goes to gallery::call as it is.
std::optional<std::string> trashedSharePath(const ClientSelection::TrashedShare& share, const char* word) {
    gallery::ServicePath path("/v1/gallery");
    path.id(share.galleryId).word("shares").id(share.id).word(word);
    return path.text();
}

// Drops the payload and keeps only success or the error, so calls with different reply types can
// all return Reply<void>.
template <class Reply>
API::Reply<void> done(const API::Reply<Reply>& reply) {
    if (!reply) return tl::unexpected(reply.error());
    return {};
}

}  // namespace

QCoro::Task<bool> ClientSelection::removePhotos(std::vector<std::int64_t> photos, std::string gallery) {
    // An empty list gives false without a request, so false doesn't always come with a message.
    if (photos.empty()) co_return false;
    json::Json body{{"i", photos}};
    co_return co_await remove(std::move(body), std::move(gallery));
}

// The same removal by uid: only the body's key differs, "uid" here and "i" for the numbers above.
QCoro::Task<bool> ClientSelection::removePhotos(std::vector<std::string> uids, std::string gallery) {
    if (uids.empty()) co_return false;
    json::Json body{{"uid", uids}};
    co_return co_await remove(std::move(body), std::move(gallery));
}

QCoro::Task<bool> ClientSelection::remove(json::Json body, std::string gallery) {
    const auto token = this->token();
    if (!token) co_return false;
    QPointer<ClientSelection> self(this);
    // The parameter gallery doesn't hide the namespace here, since name lookup before :: ignores
    // variables.
    auto path = gallery::galleryPath(gallery, {"remove"});
    auto reply = co_await gallery::call<gallery::Removed>("POST", std::move(path), *token, std::move(body));
    if (!self) co_return false;
    if (!reply) {
        fail(reply.error(), QT_TRANSLATE_NOOP("Velmora", "Chưa xoá được ảnh — kiểm tra mạng"));
        co_return false;
    }
    // The engine would otherwise take the removed copies for ones still sent.
    for (const gallery::RemovedPhoto& removed : reply->removed) m_engine.forgetPrint(gallery + "/" + removed.uid);
    co_await refreshGalleries();
    co_return true;
}

// Deletes one gallery after another and returns the ids the service confirmed. With a, b and c,
// and b refused, the result is {a}: b stops the loop and c is never sent.
QCoro::Task<std::set<std::string>> ClientSelection::deleteGalleries(std::vector<std::string> galleries) {
    std::set<std::string> deleted;
    const auto token = this->token();
    if (!token) co_return deleted;
    QPointer<ClientSelection> self(this);
    std::optional<API::Error> refusal;
    for (const std::string& id : galleries) {
        auto path = gallery::galleryPath(id, {"delete"});
        auto reply = co_await gallery::call<API::OK>("POST", std::move(path), *token);
        if (!self) co_return deleted;
        if (!reply) {
            // The rest are not tried: what the service refused may be what they depend on.
            refusal = reply.error();
            break;
        }
        // Each confirmed gallery leaves the local list at once, so the views need not wait for the
        // remaining requests or the reload.
        std::vector<Remote> kept;
        std::copy_if(m_galleries.begin(), m_galleries.end(), std::back_inserter(kept),
                     [&id](const Remote& remote) { return remote.id != id; });
        setGalleries(std::move(kept));
        // The signal goes out only if details were cached for this gallery.
        if (m_details.erase(id)) Q_EMIT detailsChanged();
        deleted.insert(id);
    }
    co_await refreshGalleries();
    // After the reload, whose success would otherwise clear the line at once.
    if (self && refusal) fail(*refusal, QT_TRANSLATE_NOOP("Velmora", "Chưa xoá được — kiểm tra mạng"));
    co_return deleted;
}

QCoro::Task<API::Reply<ClientSelection::Trash>> ClientSelection::trashed() {
    const auto token = this->token();
    // Without a token the answer is an empty trash, not an error.
    if (!token) co_return Trash{};
    auto reply = co_await gallery::call<gallery::TrashListing>("GET", "/v1/gallery/trash", *token);
    if (!reply) co_return tl::unexpected(reply.error());
    // Shares and photos may be absent from the reply and then count as empty lists.
    co_return Trash{std::move(reply->galleries), reply->shares.value_or(std::vector<TrashedShare>{}),
                    reply->photos.value_or(std::vector<TrashedPhoto>{})};
}

QCoro::Task<API::Reply<void>> ClientSelection::trashedPhotos(std::vector<std::int64_t> photos, std::string gallery,
                                                             bool restore) {
    const auto token = this->token();
    if (!token) co_return API::Reply<void>{};
    QPointer<ClientSelection> self(this);
    json::Json body{{"i", photos}};  // sent also when empty
    // The flag picks the last word of the path; "purge" is the choice when restore is false.
    auto path = gallery::galleryPath(gallery, {"photos", restore ? "restore" : "purge"});
    auto reply = co_await gallery::call<API::OK>("POST", std::move(path), *token, std::move(body));
    if (!reply) co_return tl::unexpected(reply.error());
    // The picks are fetched again next time.
    if (self && m_details.erase(gallery)) Q_EMIT detailsChanged();
    co_return API::Reply<void>{};
}

// Needs the reload because the gallery belongs in the live list again. If this object is gone by
// then, the reload is skipped and the call still reports success.
QCoro::Task<API::Reply<void>> ClientSelection::restore(std::string gallery) {
    const auto token = this->token();
    if (!token) co_return API::Reply<void>{};
    QPointer<ClientSelection> self(this);
    auto path = gallery::galleryPath(gallery, {"restore"});
    auto reply = co_await gallery::call<API::OK>("POST", std::move(path), *token);
    if (!reply) co_return tl::unexpected(reply.error());
    if (self) co_await refreshGalleries();
    co_return API::Reply<void>{};
}

// Purges one gallery when an id is given, and empties the whole trash when there is none.
QCoro::Task<API::Reply<void>> ClientSelection::purge(std::optional<std::string> gallery) {
    const auto token = this->token();
    if (!token) co_return API::Reply<void>{};
    QPointer<ClientSelection> self(this);
    if (gallery) {
        auto path = gallery::galleryPath(*gallery, {"purge"});
        auto reply = co_await gallery::call<gallery::PurgeReply>("POST", std::move(path), *token);
        if (!reply) co_return done(reply);
    } else {
        // Emptying goes in rounds while the service reports more, bounded so a service that always
        // says "more" cannot keep the call going.
        for (int round = 1;; ++round) {
            auto reply = co_await gallery::call<gallery::PurgeReply>("POST", "/v1/gallery/trash/empty", *token);
            if (!reply) co_return done(reply);
            // Only an explicit true asks for another round. At least one request and at most
            // kMaxEmptyRounds are sent; reaching that bound counts as success even if the service
            // still reports more.
            if (reply->more != true || round >= kMaxEmptyRounds) break;
        }
    }
    if (self) co_await refreshGalleries();
    co_return API::Reply<void>{};
}

QCoro::Task<API::Reply<void>> ClientSelection::restoreShare(TrashedShare share) {
    const auto token = this->token();
    if (!token) co_return API::Reply<void>{};
    // Nothing of this object is used after the wait, so no QPointer is needed; the gallery list is
    // not reloaded either.
    auto reply = co_await gallery::call<API::OK>("POST", trashedSharePath(share, "restore"), *token);
    co_return done(reply);
}

QCoro::Task<API::Reply<void>> ClientSelection::purgeShare(TrashedShare share) {
    const auto token = this->token();
    if (!token) co_return API::Reply<void>{};
    auto reply = co_await gallery::call<API::OK>("POST", trashedSharePath(share, "purge"), *token);
    co_return done(reply);
}

}  // namespace velmora
