#pragma once

#include "delivery/UploadFailure.h"
#include "service/Api.h"
#include "util/Json.h"

#include <QByteArray>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora::upload {

// Idle time-outs (the longest silence), in seconds.
inline constexpr double kCallTimeout = 20;    // add, done, parts
inline constexpr double kCopyTimeout = 60;    // thumbnail and view copies
inline constexpr double kLargeTimeout = 300;  // full-size copies and video parts
// Whole-call deadlines, past which the attempt ends as a lost connection and its slot frees:
// calls 60 s and copies 180 s (three times their idle time-out); a full-size copy or a 64 MB
// video part 1800 s, some 36 kB/s.
inline constexpr double kLargeDeadline = 1800;
double deadlineFor(double idleTimeout);
// Soak tests of a lossy network shorten every idle time-out and deadline by the factor in
// VELMORA_UPLOAD_TIMEOUT_SCALE (0.01 to 1), so that a stall costs seconds instead of a minute;
// unset or unreadable, 1.
double timeoutScale();

// An address the service handed out for a copy or a part: https, or http when the service itself
// is on this machine. Anything else (file:, qrc:, a text that does not parse) is none, as if the
// reply had named no address: a PUT to file: would write a local file.
std::optional<QUrl> handedOutURL(const std::string& text);

// The Retry-After of a refusal in seconds, capped; none when absent or unreadable.
std::optional<double> retryAfter(const API::RawReply& reply);

// `quiet`, where given, is a shorter limit on silence than the idle time-out, in seconds as they
// stand (ReplyPace::quietLimit): a stalled try ends sooner and the next goes out.

// A JSON call to the service with the bearer token, its reply decoded as `Reply`; a refusal is
// Failure::http with the service's message and any Retry-After. No path: an id was refused.
QCoro::Task<UploadResult<API::RawReply>> jsonCall(std::optional<std::string> path, std::string token, json::Json body,
                                                  double timeout = kCallTimeout, std::optional<double> quiet = {});

template <class Reply>
QCoro::Task<UploadResult<Reply>> call(std::optional<std::string> path, std::string token, json::Json body,
                                      double timeout = kCallTimeout, std::optional<double> quiet = {}) {
    auto raw = co_await jsonCall(std::move(path), std::move(token), std::move(body), timeout, quiet);
    if (!raw) co_return tl::unexpected(raw.error());
    auto decoded = API::decodeReply<Reply>(raw->body);
    if (!decoded) co_return tl::unexpected(UploadFailure::from(decoded.error()));
    co_return std::move(*decoded);
}

// Bytes to a handed-out address by PUT, with only the content type: never the token.
QCoro::Task<UploadResult<API::RawReply>> put(QUrl url, QByteArray type, QByteArray bytes, double timeout,
                                             std::optional<double> quiet = {});
// Bytes to a service path by POST with the bearer token.
QCoro::Task<UploadResult<API::RawReply>> post(std::optional<std::string> path, std::string token, QByteArray type,
                                              QByteArray bytes, double timeout, std::optional<double> quiet = {});

// One copy of a photo or poster: by PUT to the address the reply handed out, else by POST to
// "/v1/gallery/<id>/photo/<i>/<kind>". A refusal where the reply named an address (also one
// that is not acceptable) reads as a lost connection, marked as answered and with any Retry-After;
// on the service path as its status.
QCoro::Task<UploadResult<void>> sendCopy(std::string gallery, std::int64_t index, std::string kind, QByteArray bytes,
                                         std::optional<std::string> address, std::string token, double timeout,
                                         std::function<void(const QUrl&)> putStarting,
                                         std::optional<double> quiet = {});

}  // namespace velmora::upload
