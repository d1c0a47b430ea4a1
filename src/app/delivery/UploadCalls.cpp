/*
 * Sends the upload requests and turns their outcomes into UploadResult values. sendCopy() chooses
 * between put() and post() for one picture, while jsonCall() sends a JSON body to a service path.
 * The calls share the time limits computed here: a limit on silence, which a caller may tighten
 * with `quiet`, and a deadline for the exchange. put() and post() hand back a reply of whatever
 * status, so sendCopy() checks it; jsonCall() checks the status itself.
 */
#include "delivery/UploadCalls.h"

#include "delivery/GalleryPaths.h"
#include "delivery/GoogleDrive.h"

#include <QDateTime>
#include <QNetworkRequest>

#include <algorithm>

namespace velmora::upload {
namespace {

// Only a failed exchange becomes a failure here; a reply with an error status passes through as a
// success.
UploadResult<API::RawReply> classified(API::Reply<API::RawReply> raw) {
    if (!raw) return tl::unexpected(UploadFailure::from(raw.error()));
    return std::move(*raw);
}

// `quiet` can only shorten the limit, and the scale applies to `timeout` alone. With a scale of 1,
// a timeout of 60 and a quiet of 8 give 8000 ms; without quiet it is 60000 ms.
int transferTimeoutMs(double timeout, std::optional<double> quiet) {
    const double idle = timeout * timeoutScale();
    return int(std::min(idle, quiet.value_or(idle)) * 1000);
}

}  // namespace

double timeoutScale() {
    // Read once and kept for the life of the process. Values outside 0.01 to 1, or text that is no
    // number, count as 1, so the variable can shorten the limits but not lengthen them.
    static const double scale = [] {
        const QByteArray text = qgetenv("VELMORA_UPLOAD_TIMEOUT_SCALE");
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && value >= 0.01 && value <= 1 ? value : 1.0;
    }();
    return scale;
}

// Both in seconds, `idleTimeout` as the call gives it; the scale applies to the result.
double deadlineFor(double idleTimeout) {
    // From kLargeTimeout upwards the deadline is a fixed length; below that it grows in proportion
    // to the idle time-out.
    return (idleTimeout >= kLargeTimeout ? kLargeDeadline : API::kDeadlinePerIdle * idleTimeout) * timeoutScale();
}

std::optional<QUrl> handedOutURL(const std::string& text) {
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https") return url;
    const QUrl base(QString::fromStdString(API::baseURL()));
    // Plain http passes only while the service's own base address is a loopback host.
    if (scheme == u"http" && API::isLoopbackHost(base.host())) return url;
    return std::nullopt;
}

std::optional<double> retryAfter(const API::RawReply& reply) {
    const QByteArray header = reply.header("Retry-After");
    if (header.isEmpty()) return std::nullopt;
    // The current time goes along because a Retry-After header may hold a date instead of a number
    // of seconds.
    const auto wait = GoogleDrive::retryAfter(header, QDateTime::currentDateTimeUtc());
    if (!wait) return std::nullopt;
    // Capped at ten minutes: a wait of 3600 seconds comes back as 600.
    return std::min(double(wait->count()), 600.0);
}

// A success from this call always has a status from 200 to 299; others become an http failure with
// the service's message and, if given, its wait.
QCoro::Task<UploadResult<API::RawReply>> jsonCall(std::optional<std::string> path, std::string token, json::Json body,
                                                  double timeout, std::optional<double> quiet) {
    if (!path) co_return tl::unexpected(UploadFailure::refusedAlbumId());
    auto outgoing = API::buildRequest(*path, "POST", token, body, timeout * timeoutScale());
    if (!outgoing) co_return tl::unexpected(UploadFailure::from(outgoing.error()));
    outgoing->request.setTransferTimeout(transferTimeoutMs(timeout, quiet));
    outgoing->deadlineSeconds = deadlineFor(timeout);
    auto raw = co_await API::exchange(std::move(*outgoing));
    if (!raw) co_return tl::unexpected(UploadFailure::from(raw.error()));
    if (raw->status < 200 || raw->status > 299)
        co_return tl::unexpected(
            UploadFailure::from(API::Failure::http(raw->status, API::errorMessage(raw->body)), retryAfter(*raw)));
    co_return std::move(*raw);
}

// Carries no token, since the address is one handed out by a reply and not a service path. The
// arguments are taken by value because the coroutine must keep them while it is suspended.
QCoro::Task<UploadResult<API::RawReply>> put(QUrl url, QByteArray type, QByteArray bytes, double timeout,
                                             std::optional<double> quiet) {
    API::Outgoing outgoing{QNetworkRequest(url), "PUT", std::move(bytes), API::kMaxJSONReply, deadlineFor(timeout)};
    outgoing.request.setTransferTimeout(transferTimeoutMs(timeout, quiet));
    outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    co_return classified(co_await API::exchange(std::move(outgoing)));
}

QCoro::Task<UploadResult<API::RawReply>> post(std::optional<std::string> path, std::string token, QByteArray type,
                                              QByteArray bytes, double timeout, std::optional<double> quiet) {
    if (!path) co_return tl::unexpected(UploadFailure::refusedAlbumId());
    auto url = API::serviceURL(*path);
    if (!url) co_return tl::unexpected(UploadFailure::from(url.error()));
    API::Outgoing outgoing{QNetworkRequest(*url), "POST", std::move(bytes), API::kMaxJSONReply, deadlineFor(timeout)};
    outgoing.request.setTransferTimeout(transferTimeoutMs(timeout, quiet));
    outgoing.request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    // A token that cannot be used ends the call before anything is sent.
    if (!API::authorize(outgoing.request, token)) co_return tl::unexpected(UploadFailure::from(API::unusableToken()));
    co_return classified(co_await API::exchange(std::move(outgoing)));
}

// One copy: by PUT to the address the reply handed out, else by POST to its service path. A
// refusal at a handed-out address (or where the reply named one that is not acceptable) reads as
// a lost connection, a refusal on the service path as the service's status.
QCoro::Task<UploadResult<void>> sendCopy(std::string gallery, std::int64_t index, std::string kind, QByteArray bytes,
                                         std::optional<std::string> address, std::string token, double timeout,
                                         std::function<void(const QUrl&)> putStarting, std::optional<double> quiet) {
    if (address) {
        // An address that handedOutURL() turns down falls through to the POST below.
        if (const auto url = handedOutURL(*address)) {
            // Called just before the PUT starts, so `putStarting` must hold a function whenever an
            // address is given.
            putStarting(*url);
            const QByteArray type("image/jpeg");
            // The bytes are moved into the request, so from here on each branch returns; there
            // would be nothing left to POST.
            auto reply = co_await put(*url, type, std::move(bytes), timeout, quiet);
            if (!reply) co_return tl::unexpected(reply.error());
            if (reply->status < 200 || reply->status > 299) {
                UploadFailure refused = UploadFailure::connectionLost();
                // Tells this refusal apart from a connection that really broke off: a reply did
                // come, and it may name a wait.
                refused.answered = true;
                refused.retryAfter = retryAfter(*reply);
                co_return tl::unexpected(std::move(refused));
            }
            co_return UploadResult<void>{};
        }
    }
    const std::string indexText = std::to_string(index);
    const auto path = gallery::galleryPath(gallery, {"photo", indexText, kind});
    const QByteArray type("image/jpeg");
    auto reply = co_await post(path, std::move(token), type, std::move(bytes), timeout, quiet);
    if (!reply) co_return tl::unexpected(reply.error());
    if (reply->status < 200 || reply->status > 299) {
        // An address still set at this point is one that was not acceptable, so the refusal reads
        // as a lost connection; without one, the status itself is reported.
        UploadFailure refused =
            address ? UploadFailure::connectionLost() : UploadFailure::http(reply->status, "upload");
        refused.answered = true;
        refused.retryAfter = retryAfter(*reply);
        co_return tl::unexpected(std::move(refused));
    }
    co_return UploadResult<void>{};
}

}  // namespace velmora::upload
