/*
 * Carries requests to the service and sorts their outcomes into replies and errors. A path becomes
 * a checked URL, a builder adds the token, body and idle limit, and `exchange` sends the result
 * under a size cap and a total deadline. `exchange` hands back HTTP error statuses as ordinary
 * replies; `get` and `post` turn those outside 200–299 into failures. Errors found while building,
 * such as a bad address or an unusable token, are returned before anything is sent. All traffic
 * goes through one network manager.
 */
#include "service/Api.h"

#include "service/AppConfig.h"
#include "service/SessionToken.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>

#include <chrono>
#include <memory>

namespace velmora::API {
namespace {

// The length is passed on because a view need not end in a null character.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Leaves deletion to the event loop, since a reply may still be in the middle of emitting a signal
// when its owner lets go.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Connection and proxy codes (a time-out or a reset included) are transport errors even after
// a status arrived; Qt's content, protocol and server codes only echo an HTTP status, which the
// sender classifies itself.
bool isTransportCode(QNetworkReply::NetworkError code) {
    // Relies on the order of Qt's codes: TimeoutError (4) falls inside the range,
    // ContentNotFoundError (203) lies beyond it.
    return code > QNetworkReply::NoError && code < QNetworkReply::ContentAccessDenied;
}

}  // namespace

bool authorize(QNetworkRequest& request, std::string_view token) {
    // On false the request is left without the header, and the callers here answer with
    // `unusableToken` instead of sending it.
    if (!isUsableToken(token)) return false;
    request.setRawHeader("Authorization", "Bearer " + QByteArray(token.data(), qsizetype(token.size())));
    return true;
}

// Answered as the service answers a session it does not know, so every caller asks for a new sign-in.
Error unusableToken() {
    return Error{Failure::http(401, localized(QT_TRANSLATE_NOOP("Velmora", "Phiên đăng nhập không hợp lệ")))};
}

bool isLoopbackHost(const QString& host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::string Failure::text() const {
    if (kind == Kind::Message) return message;
    // Both values go in with one `arg` call, so a "%1" or "%2" inside the server's message is left
    // as text.
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ báo lỗi (%1): %2")))
        .arg(QString::number(status), QString::fromStdString(message))
        .toStdString();
}

const Failure* asFailure(const Error& error) { return std::get_if<Failure>(&error); }

std::string describe(const Error& error) {
    return std::visit(
        [](const auto& e) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Failure>) return e.text();
            else return e.description;
        },
        error);
}

// A failure explains itself, so its own text replaces the caller's sentence. Other errors get that
// sentence with a hint to check the network.
std::string describe(const Error& error, const std::string& whatDidNotHappen) {
    if (const Failure* failure = asFailure(error)) return failure->text();
    return whatDidNotHappen + " — " + localized(QT_TRANSLATE_NOOP("Velmora", "kiểm tra mạng"));
}

void to_json(json::Json& j, const Err& err) { json::writeFields(j, err); }

void from_json(const json::Json& j, Err& err) { json::readFields(j, err); }

void to_json(json::Json& j, const OK& reply) { json::writeFields(j, reply); }

void from_json(const json::Json& j, OK& reply) { json::readFields(j, reply); }

// Prefers "message" over "error"; a body that does not decode, or has neither, gives the generic
// text.
std::string errorMessage(const QByteArray& body) {
    if (const auto err = decodeReply<Err>(body)) {
        if (err->message) return *err->message;
        if (err->error) return *err->error;
    }
    return localized(QT_TRANSLATE_NOOP("Velmora", "lỗi không rõ"));
}

// The environment variable wins whenever it is set, even to an empty text, and is read on each
// call.
std::string baseURL() {
    if (qEnvironmentVariableIsSet("VELMORA_API")) return qEnvironmentVariable("VELMORA_API").toStdString();
    return AppConfig::builtIn().apiBaseURL;
}

Reply<QUrl> checkedURL(const std::string& text) {
    // Strict mode makes a malformed address invalid where the tolerant mode would repair it.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Plain http is accepted for this machine only; any other host needs https.
    const bool allowed = scheme == u"https" || (scheme == u"http" && isLoopbackHost(url.host()));
    // A "." or ".." segment would let a path name another resource; QUrl cannot keep one
    // percent-encoded, so such a request is not sent at all.
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    // Compares whole segments, so a name such as "a..b" is still accepted.
    const bool dotSegment = segments.contains(u".") || segments.contains(u"..");
    if (!url.isValid() || url.host().isEmpty() || !allowed || dotSegment)
        return tl::unexpected(
            Error{Failure::described(localized(QT_TRANSLATE_NOOP("Velmora", "Địa chỉ máy chủ không hợp lệ")))});
    return url;
}

Reply<QUrl> serviceURL(std::string_view path) { return checkedURL(baseURL() + std::string(path)); }

// Keeps an id within one path segment: "a/b" becomes "a%2Fb". Dots are not encoded, so an id of
// ".." is left for `checkedURL` to refuse.
std::string segment(std::string_view id) { return QUrl::toPercentEncoding(qt(id)).toStdString(); }

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    // The pointer clears itself when the application deletes the manager, so a later call makes a
    // new one and does not use a dangling pointer.
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());  // owned by the application
    return *manager;
}

double deadlineOf(const Outgoing& outgoing) {
    // An explicit deadline comes first, then a multiple of the request's idle limit (milliseconds,
    // hence the division), then the default.
    if (outgoing.deadlineSeconds > 0) return outgoing.deadlineSeconds;
    const int idle = outgoing.request.transferTimeout();
    return idle > 0 ? kDeadlinePerIdle * idle / 1000.0 : kDefaultDeadline;
}

// Succeeds with whatever status the server gave; errors are kept for a broken transport, an
// oversized reply or a missed deadline. The hooks below must be connected before the wait, and
// each can end it early by aborting the reply.
QCoro::Task<Reply<RawReply>> exchange(Outgoing outgoing) {
    // The token must never reach another host: Qt would carry the header along a redirect.
    const bool bearer = outgoing.request.hasRawHeader("Authorization");
    outgoing.request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute,
        bearer ? QNetworkRequest::SameOriginRedirectPolicy : QNetworkRequest::UserVerifiedRedirectPolicy);
    // The coroutine owns the reply, so it is also released if the coroutine is destroyed while
    // waiting.
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        network().sendCustomRequest(outgoing.request, outgoing.method, outgoing.body));
    QNetworkReply* const watched = reply.get();
    if (!bearer) {
        // Under this policy a redirect waits for `redirectAllowed`. The target may be relative, so
        // it is resolved against the current address and then held to the same rules as a first
        // request.
        QObject::connect(watched, &QNetworkReply::redirected, watched, [watched](const QUrl& target) {
            if (checkedURL(watched->url().resolved(target).toString(QUrl::FullyEncoded).toStdString()))
                Q_EMIT watched->redirectAllowed();
            else watched->abort();
        });
    }
    // Checked as the reply arrives: the declared length first, then what has come.
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 cap = outgoing.maxReplyBytes;
    const auto refuse = [watched, tooLarge] {
        *tooLarge = true;
        // Aborting finishes the reply with a plain cancellation error, so the flag is set first to
        // record the real reason.
        watched->abort();
    };
    QObject::connect(watched, &QNetworkReply::metaDataChanged, watched, [watched, cap, refuse] {
        const QVariant length = watched->header(QNetworkRequest::ContentLengthHeader);
        // Stops an oversized reply before its body has come in; a reply of exactly `cap` bytes is
        // accepted.
        if (length.isValid() && length.toLongLong() > cap) refuse();
    });
    QObject::connect(watched, &QNetworkReply::downloadProgress, watched, [cap, refuse](qint64 received, qint64) {
        // Covers replies that declare no length.
        if (received > cap) refuse();
    });
    const double deadline = deadlineOf(outgoing);
    auto pastDeadline = std::make_shared<bool>(false);
    // The transfer timeout only limits silence, so a reply that trickles in could go on without
    // end. This timer limits the exchange as a whole.
    auto* const clock = new QTimer(watched);  // goes with the reply
    clock->setSingleShot(true);
    QObject::connect(clock, &QTimer::timeout, watched, [watched, pastDeadline] {
        *pastDeadline = true;
        watched->abort();
    });
    clock->start(std::chrono::milliseconds(qint64(deadline * 1000)));
    co_await reply.get();
    clock->stop();
    // The two flags are read before the reply's own error, because an abort shows there as a
    // cancellation and would be reported as a transport error.
    if (*pastDeadline)
        co_return tl::unexpected(Error{TransportError{
            int(QNetworkReply::TimeoutError),
            QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ không trả lời xong trong %1 giây")))
                .arg(deadline)
                .toStdString()}});
    if (*tooLarge)
        co_return tl::unexpected(
            Error{CodingError{QString::fromStdString(
                                  localized(QT_TRANSLATE_NOOP("Velmora", "Phản hồi của máy chủ quá lớn (hơn %1 byte)")))
                                  .arg(cap)
                                  .toStdString()}});
    const auto code = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An error with no status means no HTTP answer came. A 404, say, has one and goes on to the
    // caller as a reply.
    if (isTransportCode(code) || (code != QNetworkReply::NoError && !status.isValid()))
        co_return tl::unexpected(Error{TransportError{int(code), reply->errorString().toStdString()}});
    // Status 0 stands for a reply that carries no HTTP status.
    RawReply raw{status.isValid() ? status.toInt() : 0, reply->readAll(), {}};
    for (const auto& [name, value] : reply->rawHeaderPairs()) raw.headers.emplace_back(name, value);
    co_return raw;
}

// Header names compare without regard to case; the first match wins, and an absent header gives an
// empty value.
QByteArray RawReply::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

// Starts as a GET and becomes a POST with a JSON object when there is a body.
Reply<Outgoing> buildRequest(std::string_view path, const std::optional<std::string>& token,
                             const std::optional<TextBody>& body) {
    auto url = serviceURL(path);
    if (!url) return tl::unexpected(url.error());
    Outgoing outgoing{QNetworkRequest(*url), "GET", {}};
    outgoing.request.setTransferTimeout(20000);
    // No token means an anonymous request, while a token that cannot be used fails here.
    if (token && !authorize(outgoing.request, *token)) return tl::unexpected(unusableToken());
    if (body) {
        json::Json object = json::Json::object();
        for (const auto& [key, value] : *body) object[key] = value;
        auto text = json::dump(object);
        if (!text) return tl::unexpected(Error{CodingError{text.error().message}});
        outgoing.method = "POST";
        outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        outgoing.body = QByteArray::fromStdString(*text);
    }
    return outgoing;
}

// Unlike the overload above, the method is the caller's and a body does not change it.
Reply<Outgoing> buildRequest(std::string_view path, std::string_view method, const std::optional<std::string>& token,
                             const std::optional<json::Json>& body, double timeoutSeconds) {
    auto url = serviceURL(path);
    if (!url) return tl::unexpected(url.error());
    Outgoing outgoing{QNetworkRequest(*url), QByteArray(method.data(), qsizetype(method.size())), {}};
    // Seconds to whole milliseconds: 1.5 becomes 1500.
    outgoing.request.setTransferTimeout(int(timeoutSeconds * 1000));
    if (token && !authorize(outgoing.request, *token)) return tl::unexpected(unusableToken());
    if (body) {
        auto text = json::dump(*body);
        if (!text) return tl::unexpected(Error{CodingError{text.error().message}});
        outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        outgoing.body = QByteArray::fromStdString(*text);
    }
    return outgoing;
}

QCoro::Task<Reply<QByteArray>> get(std::string path, std::string token) {
    auto url = serviceURL(path);
    if (!url) co_return tl::unexpected(url.error());
    // Takes the media cap in place of the default one for the reply's size.
    Outgoing outgoing{QNetworkRequest(*url), "GET", {}, kMaxMediaReply};
    outgoing.request.setTransferTimeout(30000);
    if (!authorize(outgoing.request, token)) co_return tl::unexpected(unusableToken());
    auto raw = co_await exchange(std::move(outgoing));
    if (!raw) co_return tl::unexpected(raw.error());
    // The body of a refused download is dropped; the failure carries the status and a fixed word.
    if (raw->status < 200 || raw->status > 299) co_return tl::unexpected(Error{Failure::http(raw->status, "download")});
    co_return raw->body;
}

QCoro::Task<Reply<void>> post(QByteArray body, std::string path, std::string type, std::string token) {
    auto url = serviceURL(path);
    if (!url) co_return tl::unexpected(url.error());
    Outgoing outgoing{QNetworkRequest(*url), "POST", std::move(body)};
    outgoing.request.setTransferTimeout(60000);
    outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(type));
    if (!authorize(outgoing.request, token)) co_return tl::unexpected(unusableToken());
    auto raw = co_await exchange(std::move(outgoing));
    if (!raw) co_return tl::unexpected(raw.error());
    // The body of a successful answer is ignored.
    if (raw->status >= 200 && raw->status <= 299) co_return Reply<void>{};
    // Stays in place unless the body parses to an object whose "message" is a string.
    std::string message = "upload";
    if (auto parsed =
            json::parse(std::string_view(raw->body.constData(), std::size_t(raw->body.size())), kMaxReplyElements);
        parsed && parsed->is_object())
        if (const json::Json* text = json::member(*parsed, "message"); text && text->is_string())
            message = text->get<std::string>();
    co_return tl::unexpected(Error{Failure::http(raw->status, std::move(message))});
}

}  // namespace velmora::API
