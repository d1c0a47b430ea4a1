/*
 * Turns each store operation into one HTTP request and its reply into a typed value or an
 * API::Error. Most calls build a path under kItems, give API::request the type to decode, await
 * it, and pass on the error or the wanted part of the reply. The picture upload builds and
 * exchanges its request by hand, because its body is raw JPEG and not JSON. message() is the last
 * step for a caller: it turns an error from these calls into a sentence to show.
 */
#include "presets/CommunityAPI.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QNetworkReply>
#include <QString>
#include <QUrl>

namespace velmora::CommunityAPI {
namespace {

constexpr double kTimeout = 20;          // seconds
constexpr double kShareTimeout = 60;     // the share carries the thumbnail
constexpr double kPictureTimeout = 120;  // a 2048-pixel JPEG

const std::string kItems = "/v1/community/items";
// Each call is made before it is awaited: g++ 12 destroys some temporaries of a co_await operand twice.

std::string itemPath(std::string_view id) { return kItems + "/" + API::segment(id); }

// The reply to a share. Strict reading makes a reply without an id an error, so share() does not
// hand back an empty id.
struct Created {
    std::string id;
    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &Created::id);
    }
};
void from_json(const json::Json& j, Created& r) { json::readFields(j, r); }
void to_json(json::Json& j, const Created& r) { json::writeFields(j, r); }

// A single item arrives wrapped in an object under "item"; item() takes it out again.
struct One {
    CommunityItem item;
    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("item", &One::item);
    }
};
void from_json(const json::Json& j, One& r) { json::readFields(j, r); }
void to_json(json::Json& j, const One& r) { json::writeFields(j, r); }

struct Downloads {
    long long downloads = 0;
    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("downloads", &Downloads::downloads);
    }
};
void from_json(const json::Json& j, Downloads& r) { json::readFields(j, r); }
void to_json(json::Json& j, const Downloads& r) { json::writeFields(j, r); }

// Spaces and tabs (any horizontal white space), not line breaks.
bool isHorizontalSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// Works on decoded characters, not bytes, so wide and no-break spaces are trimmed too. Spaces
// between words stay: "\t red cat " becomes "red cat", and a query of blanks becomes empty.
QString trimmedQuery(std::string_view query) {
    QString text = QString::fromUtf8(query.data(), qsizetype(query.size()));
    qsizetype start = 0, end = text.size();
    while (start < end && isHorizontalSpace(text[start])) ++start;
    while (end > start && isHorizontalSpace(text[end - 1])) --end;
    return text.mid(start, end - start);
}

// Encodes the UTF-8 bytes of the value, including "&", "=" and "#", so typed text cannot end its
// parameter or start another.
std::string encoded(const QString& value) { return QUrl::toPercentEncoding(value).toStdString(); }

// The text the service uses for an enum value, from the same table as the JSON coding, so queries
// and bodies agree.
template <class T>
std::string wire(T value) {
    return std::string(json::Codec<T>::enumText(value));
}

// For calls whose success carries nothing the caller needs: the reply must still decode as
// API::OK, then it is dropped and only success or the error goes on.
QCoro::Task<API::Reply<void>> expectOK(std::string path, std::string method, std::optional<std::string> token,
                                       std::optional<json::Json> body) {
    auto call = API::request<API::OK>(std::move(path), std::move(method), std::move(token), std::move(body), kTimeout);
    const auto reply = co_await std::move(call);
    if (!reply) co_return tl::unexpected(reply.error());
    co_return API::Reply<void>{};
}

}  // namespace

// Page size 30 is fixed here and the caller moves the offset. New presets of the user's own,
// second page, query "film look":
// "kind=photo_preset&sort=new&limit=30&offset=30&q=film%20look&mine=1".
std::string listQuery(CommunityKind kind, CommunitySort sort, std::string_view query, bool mine, long long offset) {
    std::string text = "kind=" + wire(kind) + "&sort=" + wire(sort) + "&limit=" + std::to_string(kPageSize) +
                       "&offset=" + std::to_string(offset);
    if (const QString q = trimmedQuery(query); !q.isEmpty()) text += "&q=" + encoded(q);
    if (mine) text += "&mine=1";
    return text;
}

QCoro::Task<API::Reply<Page>> list(CommunityKind kind, CommunitySort sort, std::string query, bool mine,
                                   long long offset, std::optional<std::string> token) {
    std::string path = kItems + "?" + listQuery(kind, sort, query, mine, offset);
    auto call = API::request<Page>(std::move(path), "GET", std::move(token), std::nullopt, kTimeout);
    co_return co_await std::move(call);
}

QCoro::Task<API::Reply<CommunityItem>> item(std::string id, std::optional<std::string> token) {
    auto call = API::request<One>(itemPath(id), "GET", std::move(token), std::nullopt, kTimeout);
    const auto reply = co_await std::move(call);
    if (!reply) co_return tl::unexpected(reply.error());
    co_return reply->item;
}

QCoro::Task<API::Reply<std::string>> share(NewItem item, std::string token) {
    auto body = json::toJson(item);
    // An item that cannot be encoded ends the call before anything is sent; `*body` may be read
    // only past this check.
    if (!body) co_return tl::unexpected(API::Error{API::CodingError{body.error().message}});
    auto call = API::request<Created>(kItems, "POST", std::move(token), std::move(*body), kShareTimeout);
    const auto reply = co_await std::move(call);
    if (!reply) co_return tl::unexpected(reply.error());
    co_return reply->id;
}

QCoro::Task<API::Reply<void>> remove(std::string id, std::string token) {
    auto call = expectOK(itemPath(id), "DELETE", std::move(token), std::nullopt);
    co_return co_await std::move(call);
}

QCoro::Task<API::Reply<LikeState>> like(std::string id, bool on, std::string token) {
    // The wanted state picks the path: id "a1" goes to "/v1/community/items/a1/like" when on and
    // to ".../a1/unlike" when off. The reply brings the resulting state and count together.
    std::string path = itemPath(id) + (on ? "/like" : "/unlike");
    auto call = API::request<LikeState>(std::move(path), "POST", std::move(token), std::nullopt, kTimeout);
    co_return co_await std::move(call);
}

QCoro::Task<API::Reply<void>> sendCompare(std::string id, Picture which, QByteArray jpeg, std::string token) {
    const std::string path = itemPath(id) + (which == Picture::Before ? "/before" : "/after");
    // Built without a JSON body; the content type and the picture bytes are then set on the
    // finished request, which must happen before it is moved into the exchange.
    auto outgoing = API::buildRequest(path, "POST", token, std::nullopt, kPictureTimeout);
    if (!outgoing) co_return tl::unexpected(outgoing.error());
    outgoing->request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("image/jpeg"));
    outgoing->body = std::move(jpeg);
    auto call = API::exchange(std::move(*outgoing));
    const auto raw = co_await std::move(call);
    if (!raw) co_return tl::unexpected(raw.error());
    // An HTTP refusal gets here as a reply and not as an error, so the status is judged by hand.
    // Even 204 counts as a failure.
    if (raw->status == 200) co_return API::Reply<void>{};
    // The fallback sentence, replaced only when the body is a JSON object with a string "message".
    // An empty body, an HTML page or a reply past the element limit keeps it.
    std::string message = localized(QT_TRANSLATE_NOOP("Velmora", "Chưa gửi được ảnh trước / sau"));
    if (const auto parsed =
            json::parse(std::string_view(raw->body.constData(), std::size_t(raw->body.size())), API::kMaxReplyElements);
        parsed && parsed->is_object())
        if (const json::Json* text = json::member(*parsed, "message"); text && text->is_string())
            message = text->get<std::string>();
    co_return tl::unexpected(API::Error{API::Failure::described(std::move(message))});
}

QCoro::Task<API::Reply<long long>> countDownload(std::string id) {
    auto call = API::request<Downloads>(itemPath(id) + "/download", "POST", std::nullopt, std::nullopt, kTimeout);
    const auto reply = co_await std::move(call);
    if (!reply) co_return tl::unexpected(reply.error());
    co_return reply->downloads;
}

QCoro::Task<API::Reply<void>> report(std::string id, std::string reason, std::string token) {
    json::Json body = json::Json::object();
    body["reason"] = reason;
    auto call = expectOK(itemPath(id) + "/report", "POST", std::move(token), std::move(body));
    co_return co_await std::move(call);
}

// The service's own failures are tested first, with 401 picked out before their general text.
// Whatever matches no case ends at the last sentence.
std::string message(const API::Error& error) {
    if (const API::Failure* failure = API::asFailure(error)) {
        if (failure->kind == API::Failure::Kind::Http && failure->status == 401)
            return localized(QT_TRANSLATE_NOOP("Velmora", "Phiên đăng nhập đã hết hạn, hãy đăng nhập lại."));
        return failure->message;
    }
    // Only these two codes are told as a missing network; other transport errors, such as a
    // refused connection, fall through to the last return.
    if (const auto* transport = std::get_if<API::TransportError>(&error)) {
        if (transport->code == QNetworkReply::NetworkSessionFailedError ||
            transport->code == QNetworkReply::TemporaryNetworkFailureError)
            return localized(QT_TRANSLATE_NOOP("Velmora", "Không có kết nối mạng."));
    }
    if (std::holds_alternative<API::CodingError>(error))
        return localized(QT_TRANSLATE_NOOP("Velmora", "Dữ liệu từ máy chủ không hợp lệ."));
    return localized(QT_TRANSLATE_NOOP("Velmora", "Không kết nối được máy chủ. Thử lại sau nhé."));
}

// Both directions walk the type's forEachField, so a field added there is read and written without
// a change here.
void to_json(json::Json& j, const Page& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, Page& r) { json::readFields(j, r); }
void to_json(json::Json& j, const NewItem& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, NewItem& r) { json::readFields(j, r); }
void to_json(json::Json& j, const LikeState& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, LikeState& r) { json::readFields(j, r); }

}  // namespace velmora::CommunityAPI
