#pragma once

#include "service/Api.h"
#include "util/Json.h"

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

}  // namespace velmora::gallery
