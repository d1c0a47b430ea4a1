// The one request routine of Google delivery and the mapping of Google's refusals.
#include "delivery/GoogleDrive.h"

#include "util/Localized.h"

#include <QPointer>
#include <QStringDecoder>

namespace velmora {
namespace {

// "\n(Google: <message>)" when the error reply carries a message.
std::string googleSuffix(const QByteArray& body) {
    // A body that is not JSON, or lacks a text at error.message, gives an empty suffix, so the
    // caller can append the result without a check.
    const auto parsed =
        json::parse(std::string_view(body.constData(), std::size_t(body.size())), API::kMaxReplyElements);
    if (!parsed || !parsed->is_object()) return {};
    const json::Json* error = json::member(*parsed, "error");
    if (!error || !error->is_object()) return {};
    const json::Json* message = json::member(*error, "message");
    if (!message || !message->is_string()) return {};
    return "\n(Google: " + message->get<std::string>() + ")";
}

// The body as UTF-8 text; empty when it is not valid UTF-8.
std::string bodyText(const QByteArray& body) {
    // The conversion happens when the QString is built, so hasError() has an answer only after
    // that line. An empty result matches none of the words failure() looks for, and the status
    // alone decides.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(body);
    return utf8.hasError() ? std::string() : text.toStdString();
}

// A case-sensitive search through the raw text: one hit is enough, wherever in the reply it
// stands.
bool contains(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

// Turns status and body into the Failure that steers the queue. The values after the text are
// status, fatal and disconnect; where fatal is left out, run() tries the batch again and counts an
// attempt. The specific refusals have to be tested before the general ones that end each group.
GoogleDrive::Failure GoogleDrive::failure(int status, const QByteArray& body, bool photos) {
    const std::string text = bodyText(body);
    const std::string suffix = googleSuffix(body);
    if (photos && status >= 400 && status <= 499) {
        if (status == 429)
            return {
                localized(QT_TRANSLATE_NOOP("Velmora", "Google Photos đang giới hạn lượt tải, thử lại sau")) + suffix,
                429};
        // Another try cannot succeed until the API is switched on, so the queue pauses, but the
        // account stays connected.
        if (status == 403 && contains(text, {"SERVICE_DISABLED", "has not been used"}))
            return {localized(QT_TRANSLATE_NOOP("Velmora",
                                                "Photos Library API chưa được bật cho Velmora trên Google Cloud (APIs "
                                                "& Services → Library → Photos Library API → Enable)")),
                    403, true};
        if (status == 403 && contains(text, {"insufficient"}))
            return {localized(QT_TRANSLATE_NOOP(
                        "Velmora", "Chưa có quyền thêm ảnh vào Google Photos — bấm Kết nối lại và cho phép")),
                    403, true};
        // Other 4xx refusals of Photos pause the queue, except 404: a 400 is fatal, while a 404
        // goes through the normal attempts.
        return {"Google Photos " + std::to_string(status) + suffix, status, status != 404};
    }
    if (status == 429)
        return {localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive đang giới hạn lượt tải, thử lại sau")) + suffix,
                429};
    if (status == 403) {
        if (contains(text, {"SERVICE_DISABLED", "accessNotConfigured", "has not been used"}))
            return {localized(QT_TRANSLATE_NOOP("Velmora",
                                                "Google Drive API chưa được bật cho Velmora trên Google Cloud (APIs & "
                                                "Services → Library → Google Drive API → Enable)")),
                    403, true};
        // Full storage keeps the jobs and the connection, so the upload can go on once there is
        // room.
        if (contains(text, {"storageQuotaExceeded"}))
            return {localized(QT_TRANSLATE_NOOP(
                        "Velmora",
                        "Google Drive của bạn đã đầy — dọn bớt hoặc mua thêm dung lượng Google One, rồi bấm Thử lại")),
                    403, true};
        // Google also reports rate limits as 403. They must be caught before the return below,
        // which would disconnect the account. Both words are needed, since "userRateLimitExceeded"
        // has a capital R and does not contain "rateLimitExceeded".
        if (contains(text, {"rateLimitExceeded", "userRateLimitExceeded"}))
            return {
                localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive đang giới hạn lượt tải, thử lại sau")) + suffix,
                403};
        // A 403 with none of the known reasons is taken as a missing permission: run() pauses the
        // queue and calls disconnectAccount().
        return {
            localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive từ chối quyền (kết nối lại và cho phép lưu ảnh)")) +
                suffix,
            403, true, true};
    }
    // The status travels with the failure because uploadDriveBatch() recognises a vanished folder
    // by its 404.
    return {localized(QT_TRANSLATE_NOOP("Velmora", "Google Drive lỗi %lld"), {std::to_string(status)}) + suffix,
            status};
}

// Accepts both forms of the header: "120" gives 120 s, and a date 30 s after `now` gives 30 s.
// Empty, negative or unreadable values give nothing, and retryDelay() then uses its usual wait.
std::optional<std::chrono::seconds> GoogleDrive::retryAfter(const QByteArray& header, const QDateTime& now) {
    const QByteArray value = header.trimmed();
    if (value.isEmpty()) return std::nullopt;
    bool number = false;
    const qlonglong seconds = value.toLongLong(&number);
    if (number) return seconds < 0 ? std::nullopt : std::optional(std::chrono::seconds(seconds));
    // HTTP dates name their zone "GMT", which the RFC 2822 reader takes only as a numeric offset.
    QString text = QString::fromLatin1(value);
    if (text.endsWith(u" GMT")) text = text.chopped(4) + QStringLiteral(" +0000");
    const QDateTime date = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!date.isValid()) return std::nullopt;
    // A date already past means no extra wait, not a negative one.
    return std::chrono::seconds(std::max<qint64>(0, now.secsTo(date)));
}

// The answer decides whether failure() applies the Photos rules or the Drive rules to a refusal.
bool GoogleDrive::isPhotos(const QUrl& url) const {
    if (url.host().contains(u"photoslibrary")) return true;
    // An overridden endpoint (a local test service) may serve Drive too: Photos paths start "/v1/".
    return url.toString(QUrl::FullyEncoded).startsWith(QString::fromStdString(m_photosAPI)) &&
           url.path().startsWith(u"/v1/");
}

GoogleDrive::Reply<QUrl> GoogleDrive::endpoint(const std::string& base, const std::string& path) const {
    auto url = API::checkedURL(base + path);
    if (!url) return tl::unexpected(googleError(url.error()));
    return *url;
}

// Gets a token, sends the request and repeats it once after a 401. What is neither a success nor
// an expected 308 comes back as a Failure.
QCoro::Task<GoogleDrive::Reply<API::RawReply>> GoogleDrive::send(API::Outgoing outgoing, GoogleSendOptions options) {
    QPointer<GoogleDrive> self(this);
    const auto token = co_await accessToken();
    if (!self) co_return tl::unexpected(Error{API::TransportError{0, "cancelled"}});
    if (!token) co_return tl::unexpected(token.error());
    // The copy is given away to exchange(), while `outgoing` stays whole for the repeat after a
    // 401.
    API::Outgoing request = outgoing;
    if (!API::authorize(request.request, *token)) co_return tl::unexpected(googleError(API::unusableToken()));
    // A resumable chunk is answered 308 with a Range header: that is no redirect to follow.
    request.request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Read here because `request` is moved from in the next step.
    const QUrl url = request.request.url();
    auto reply = co_await API::exchange(std::move(request));
    if (!self) co_return tl::unexpected(Error{API::TransportError{0, "cancelled"}});
    if (!reply) co_return tl::unexpected(googleError(reply.error()));
    if (reply->status == 401 && !options.retried) {
        // The refused access token is forgotten before accessToken() is asked again. With
        // `retried` set, a second 401 goes on to failure() instead of looping.
        if (m_tokens) m_tokens->access.reset();
        co_return co_await send(std::move(outgoing), {.retried = true, .resumable = options.resumable});
    }
    // A 308 is a success only for a resumable upload; for other requests it ends as a Failure, as
    // redirects are not followed.
    if ((reply->status >= 200 && reply->status <= 299) || (options.resumable && reply->status == 308))
        co_return std::move(*reply);
    Failure refused = failure(reply->status, reply->body, isPhotos(url));
    // The header is read for 429 and 5xx alone, so a rate limit sent as 403 waits the usual time.
    if (reply->status == 429 || reply->status >= 500)
        refused.retryAfter = retryAfter(reply->header("Retry-After"), QDateTime::currentDateTimeUtc());
    co_return tl::unexpected(Error{std::move(refused)});
}

}  // namespace velmora
