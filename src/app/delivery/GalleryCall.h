#pragma once

#include "service/Api.h"
#include "util/Json.h"

#include <QNetworkRequest>

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>

namespace velmora::gallery {

inline constexpr double kCallTimeout = 20;  // seconds

// One gallery call: the method, the path (none when an id was refused: the call then fails before
// anything is sent, as a coding error), "Bearer " and the token, an optional body sent as compact
// JSON, and the reply decoded as `Reply`.
template <class Reply>
QCoro::Task<API::Reply<Reply>> call(std::string method, std::optional<std::string> path, std::string token,
                                    std::optional<json::Json> body = std::nullopt, double timeout = kCallTimeout) {
    if (!path) co_return tl::unexpected(API::Error{API::CodingError{"an id that cannot go into a path"}});
    co_return co_await API::request<Reply>(std::move(*path), std::move(method), std::move(token), std::move(body),
                                           timeout);
}

// The same with a body whose keys go out in the order written, for the calls whose body the
// service documents key by key.
template <class Reply>
QCoro::Task<API::Reply<Reply>> callInOrder(std::string method, std::string path, std::string token,
                                           nlohmann::ordered_json body, double timeout = kCallTimeout) {
    auto outgoing = API::buildRequest(path, method, token, std::nullopt, timeout);
    if (!outgoing) co_return tl::unexpected(outgoing.error());
    // Invalid UTF-8 in a text is replaced rather than thrown: a name read from disk may hold it.
    const std::string text = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    outgoing->request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    outgoing->body = QByteArray::fromStdString(text);
    co_return co_await API::send<Reply>(std::move(*outgoing));
}

}  // namespace velmora::gallery
