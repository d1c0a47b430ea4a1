#pragma once

// The one way the app talks to the maker's service: requests built in one fixed way, one
// sender, and one error type with one wording.
//
// Every call ends in exactly one of three ways besides success: the transport's own error
// (no connection, time-out, cancellation), a coding error (a 2xx body that is not the reply
// record, or a request body that cannot be written), or `Failure` for a status outside
// 200-299. Callers tell them apart with `asFailure`.

#include "util/Error.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/JsonBudget.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QNetworkAccessManager;

namespace velmora::API {

struct Failure {
    enum class Kind { Http, Message };
    Kind kind = Kind::Message;
    int status = 0;  // Http only; 0 for a reply that is not an HTTP reply
    std::string message;

    static Failure http(int status, std::string message) { return {Kind::Http, status, std::move(message)}; }
    static Failure described(std::string message) { return {Kind::Message, 0, std::move(message)}; }

    // The user's line: Http gives "Máy chủ báo lỗi (<status>): <message>", Message its text.
    std::string text() const;
    friend bool operator==(const Failure&, const Failure&) = default;
};

struct TransportError {
    int code = 0;  // QNetworkReply::NetworkError
    std::string description;
    friend bool operator==(const TransportError&, const TransportError&) = default;
};

struct CodingError {
    std::string description;
    friend bool operator==(const CodingError&, const CodingError&) = default;
};

using Error = std::variant<TransportError, CodingError, Failure>;
template <class T>
using Reply = tl::expected<T, Error>;

const Failure* asFailure(const Error& error);
// The failure's text, or the error's own description.
std::string describe(const Error& error);
// The failure's text, or the caller's own line followed by " — kiểm tra mạng".
std::string describe(const Error& error, const std::string& whatDidNotHappen);

// The server's error body.
struct Err {
    std::optional<std::string> message;
    std::optional<std::string> error;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("message", &Err::message);
        visit("error", &Err::error);
    }
};
void from_json(const json::Json&, Err&);
void to_json(json::Json&, const Err&);
// "message", else "error", else the localised "lỗi không rõ"; a body that is not an Err counts as empty.
std::string errorMessage(const QByteArray& body);

// The reply of the many calls that only confirm: {"ok": Bool}, its value not examined.
struct OK {
    bool ok = false;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("ok", &OK::ok);
    }
};
void from_json(const json::Json&, OK&);
void to_json(json::Json&, const OK&);

// The platform this client tells the service it runs on.
inline constexpr const char* kPlatform = "linux";

// The most a reply body may hold: a JSON reply, and a picture (studio logo, announcement media).
// A reply that declares or delivers more fails before the rest is read.
inline constexpr qint64 kMaxJSONReply = 64LL << 20;
inline constexpr qint64 kMaxMediaReply = 32LL << 20;
// The most values a JSON reply may build: the longest album detail holds a few hundred thousand,
// and a million stays near a hundred megabytes however small each value is.
inline constexpr std::size_t kMaxReplyElements = 1'000'000;

// VELMORA_API when the environment holds it (even empty), else the built-in base URL.
std::string baseURL();
// baseURL() followed by a path (and query). Plain http is allowed only for loopback hosts,
// since the bearer token travels with every request; anything else must be https.
Reply<QUrl> serviceURL(std::string_view path);
// "localhost" (any case), 127.0.0.0/8 or ::1: this machine.
bool isLoopbackHost(const QString& host);
// The same scheme rule for a whole URL.
Reply<QUrl> checkedURL(const std::string& text);
// An identifier as one path segment: everything but letters, digits, "-", ".", "_" and "~" is
// percent-encoded, "/" included. An id that is "." or ".." is refused by serviceURL, so no id
// can change which resource a path names.
std::string segment(std::string_view id);

// Every call has two clocks: the request's transfer time-out, the longest silence, and a whole-call
// deadline, so a reply that drips a byte now and then cannot hold a call for ever. Unless a
// request names its own, the deadline is three times its idle time-out: JSON calls 60 s (20 s
// idle), picture downloads 90 s (30 s), logo uploads 180 s (60 s); a request without an idle
// time-out gets kDefaultDeadline.
inline constexpr double kDeadlinePerIdle = 3;
inline constexpr double kDefaultDeadline = 180;  // seconds

// Sets "Authorization: Bearer <token>"; false, and nothing set, for a token with characters a
// token cannot have (see isUsableToken).
bool authorize(QNetworkRequest& request, std::string_view token);
// The error of a request refused for its token: Failure::http(401, …), as for a session the
// service does not know.
Error unusableToken();

// A built request: exactly what goes on the wire.
struct Outgoing {
    QNetworkRequest request;
    QByteArray method;
    QByteArray body;
    qint64 maxReplyBytes = kMaxJSONReply;
    double deadlineSeconds = 0;  // 0: by the idle time-out, as above
};
// The deadline `exchange` gives the request, in seconds.
double deadlineOf(const Outgoing& outgoing);

struct RawReply {
    int status = 0;
    QByteArray body;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // The first header of that name, any case; empty when there is none.
    QByteArray header(const QByteArray& name) const;
};

// The process-wide HTTP session (main thread).
QNetworkAccessManager& network();

// Runs the request; only transport errors fail (a passed deadline is QNetworkReply::TimeoutError),
// and a reply body over `maxReplyBytes` (a coding error). A request carrying the bearer token follows redirects within
// its own origin only (scheme, host and port); any other follows those that keep the scheme rule of checkedURL.
QCoro::Task<Reply<RawReply>> exchange(Outgoing outgoing);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A 2xx body as the reply record. json::Json accepts any JSON value; std::optional<R> reads
// the literal null as absent.
template <class T>
Reply<T> decodeReply(const QByteArray& body) {
    auto parsed = json::parse(std::string_view(body.constData(), std::size_t(body.size())), kMaxReplyElements);
    if (!parsed) return tl::unexpected(Error{CodingError{parsed.error().message}});
    if constexpr (std::is_same_v<T, json::Json>) {
        return std::move(*parsed);
    } else if constexpr (IsOptional<T>::value) {
        if (parsed->is_null()) return T{};
        auto record = json::fromJson<typename T::value_type>(*parsed);
        if (!record) return tl::unexpected(Error{CodingError{record.error().message}});
        return T{std::move(*record)};
    } else {
        auto record = json::fromJson<T>(*parsed);
        if (!record) return tl::unexpected(Error{CodingError{record.error().message}});
        return std::move(*record);
    }
}

// The one sender: classifies the reply by status and decodes a success as T.
template <class T>
QCoro::Task<Reply<T>> send(Outgoing outgoing) {
    auto raw = co_await exchange(std::move(outgoing));
    if (!raw) co_return tl::unexpected(raw.error());
    if (raw->status < 200 || raw->status > 299)
        co_return tl::unexpected(Error{Failure::http(raw->status, errorMessage(raw->body))});
    co_return decodeReply<T>(raw->body);
}

using TextBody = std::map<std::string, std::string>;

// First form: GET, or POST of a JSON object of texts when a body is given; 20 s.
Reply<Outgoing> buildRequest(std::string_view path, const std::optional<std::string>& token,
                             const std::optional<TextBody>& body);
// Second form: any method, an optional JSON body, the caller's time-out in seconds.
Reply<Outgoing> buildRequest(std::string_view path, std::string_view method, const std::optional<std::string>& token,
                             const std::optional<json::Json>& body, double timeoutSeconds);

template <class T>
QCoro::Task<Reply<T>> request(std::string path, std::optional<std::string> token, std::optional<TextBody> body = {}) {
    auto outgoing = buildRequest(path, token, body);
    if (!outgoing) co_return tl::unexpected(outgoing.error());
    co_return co_await send<T>(std::move(*outgoing));
}

template <class T>
QCoro::Task<Reply<T>> request(std::string path, std::string method, std::optional<std::string> token,
                              std::optional<json::Json> body, double timeoutSeconds) {
    auto outgoing = buildRequest(path, method, token, body, timeoutSeconds);
    if (!outgoing) co_return tl::unexpected(outgoing.error());
    co_return co_await send<T>(std::move(*outgoing));
}

// Raw bytes for the studio logo: GET with 30 s, POST with 60 s. A refusal is Failure::http
// with "download", or with the reply's "message" text else "upload".
QCoro::Task<Reply<QByteArray>> get(std::string path, std::string token);
QCoro::Task<Reply<void>> post(QByteArray body, std::string path, std::string type, std::string token);

}  // namespace velmora::API
