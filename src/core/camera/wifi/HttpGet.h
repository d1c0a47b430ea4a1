#pragma once

// A bounded HTTP/1.1 exchange for talking to cameras on the local network: one request per
// connection, a connect time-out within an overall deadline that also ends every wait for bytes,
// a cap on the reply's body, a way to give up early, and no redirect followed (a reply that
// points elsewhere is handed back as it is). It blocks; callers run it off the main thread.

#include "camera/wifi/TcpConnect.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <tl/expected.hpp>

namespace velmora {

struct HttpGetRequest {
    std::string url;  // "http://host[:port]/path?query"; anything else fails
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds timeout{10000};      // for the whole exchange, connection included
    std::size_t maxBody = 4u << 20;                // camera replies are short texts and menu listings
    const std::atomic<bool>* cancelled = nullptr;  // checked at least every 100 ms
    // A POST sends `body` (with its length); any other method sends none.
    std::string method = "GET";
    std::string body;
    // When set, the body goes here piece by piece instead of into the reply (which stays empty);
    // a false answer ends the transfer. `maxBody` still bounds the whole.
    std::function<bool(std::span<const std::uint8_t>)> sink;
    // Of `timeout`, what making the connection may take at most.
    std::chrono::milliseconds connectTimeout{5000};
};

struct HttpReply {
    int status = 0;
    std::string body;  // raw bytes
};

tl::expected<HttpReply, TransferError> httpGet(const HttpGetRequest& request);

// The parts of an http URL, or none when it is not one this client sends: the host must be a
// name or address (IPv6 in brackets), the port 1-65535, the target printable ASCII only.
struct HttpUrl {
    std::string host;
    std::uint16_t port = 80;
    std::string target;  // path and query, "/" at least
};
std::optional<HttpUrl> parseHttpUrl(std::string_view url);

// The text with every byte but an ASCII letter or digit written as %XX.
std::string percentEncodeAlphanumerics(std::string_view text);

// The bytes as text, each invalid UTF-8 sequence replaced by U+FFFD.
std::string repairUtf8(std::string_view bytes);

}  // namespace velmora
