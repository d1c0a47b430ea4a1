#include "camera/wifi/HttpGet.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kPollSlice{100};  // how often a wait looks at the cancel flag
constexpr std::size_t kMaxHeader = 16 * 1024;

class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

milliseconds remaining(Clock::time_point deadline) {
    return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
}

bool isCancelled(const std::atomic<bool>* cancelled) { return cancelled && cancelled->load(); }

TransferError errorFrom(int code) { return {code, std::strerror(code)}; }

// Waits until the socket is ready for `events`; an error code when the deadline passes first or
// the transfer is cancelled.
int waitFor(int fd, short events, Clock::time_point deadline, const std::atomic<bool>* cancelled) {
    pollfd waiting{fd, events, 0};
    for (;;) {
        if (isCancelled(cancelled)) return ECANCELED;
        const auto left = remaining(deadline);
        if (left.count() == 0) return ETIMEDOUT;
        const int ready = ::poll(&waiting, 1, int(std::min(left, kPollSlice).count()));
        if (ready > 0) return 0;
        if (ready < 0 && errno != EINTR) return errno;
    }
}

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_';
}

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string_view trimmedView(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Head {
    int status = 0;
    std::optional<std::size_t> contentLength;
    bool chunked = false;
};

std::optional<Head> parseHead(std::string_view head) {
    const auto lineEnd = head.find("\r\n");
    const std::string_view statusLine = head.substr(0, lineEnd);
    if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ') return std::nullopt;
    Head parsed;
    if (std::from_chars(statusLine.data() + 9, statusLine.data() + 12, parsed.status).ec != std::errc())
        return std::nullopt;
    std::size_t at = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
    while (at < head.size()) {
        auto end = head.find("\r\n", at);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view line = head.substr(at, end - at);
        at = end + 2;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = lowered(trimmedView(line.substr(0, colon)));
        const std::string_view value = trimmedView(line.substr(colon + 1));
        if (name == "content-length") {
            std::size_t length = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
            if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
            parsed.contentLength = length;
        } else if (name == "transfer-encoding") {
            parsed.chunked = lowered(value).find("chunked") != std::string::npos;
        }
    }
    return parsed;
}

// Decodes a chunked body. Absent while more bytes are needed; an error for a malformed one.
struct Chunked {
    bool complete = false;
    bool malformed = false;
    std::string body;
};

Chunked decodeChunked(std::string_view raw) {
    Chunked out;
    std::size_t at = 0;
    for (;;) {
        const auto lineEnd = raw.find("\r\n", at);
        if (lineEnd == std::string_view::npos) return out;
        std::string_view sizeText = raw.substr(at, lineEnd - at);
        sizeText = trimmedView(sizeText.substr(0, sizeText.find(';')));
        std::size_t size = 0;
        const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
        if (sizeText.empty() || ec != std::errc() || end != sizeText.data() + sizeText.size()) {
            out.malformed = true;
            return out;
        }
        at = lineEnd + 2;
        if (size == 0) {
            // Trailers, if any, end with an empty line.
            out.complete = raw.find("\r\n", at) != std::string_view::npos &&
                           (raw.substr(at, 2) == "\r\n" || raw.find("\r\n\r\n", at) != std::string_view::npos);
            return out;
        }
        if (raw.size() - at < size + 2) return out;
        out.body.append(raw.substr(at, size));
        at += size + 2;
    }
}

// Hands a body to a sink as it arrives, undoing chunked framing on the way; only one chunk's
// worth of bytes is ever held.
class StreamedBody {
public:
    StreamedBody(const Head& head, const HttpGetRequest& request) : m_head(head), m_request(request) {}

    // Takes the next bytes; an error ends the transfer.
    std::optional<TransferError> take(std::string_view bytes) {
        if (!m_head.chunked) {
            if (m_head.contentLength) bytes = bytes.substr(0, *m_head.contentLength - m_delivered);
            return deliver(bytes);
        }
        m_pending.append(bytes);
        for (;;) {
            if (m_chunkLeft == 0) {
                const auto lineEnd = m_pending.find("\r\n");
                if (lineEnd == std::string::npos)
                    return m_pending.size() > 1024 ? std::optional(malformed()) : std::nullopt;
                if (m_afterChunk) {  // the line ending a chunk's data
                    if (lineEnd != 0) return malformed();
                    m_pending.erase(0, 2);
                    m_afterChunk = false;
                    continue;
                }
                std::string_view sizeText = std::string_view(m_pending).substr(0, lineEnd);
                sizeText = trimmedView(sizeText.substr(0, sizeText.find(';')));
                std::size_t size = 0;
                const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);
                if (sizeText.empty() || ec != std::errc() || end != sizeText.data() + sizeText.size())
                    return malformed();
                m_pending.erase(0, lineEnd + 2);
                if (size == 0) {
                    m_complete = true;  // trailers, if any, are not read
                    return std::nullopt;
                }
                if (size > m_request.maxBody) return tooLarge();
                m_chunkLeft = size;
            }
            if (m_pending.empty()) return std::nullopt;
            const std::size_t taken = std::min(m_chunkLeft, m_pending.size());
            if (auto error = deliver(std::string_view(m_pending).substr(0, taken))) return error;
            m_pending.erase(0, taken);
            m_chunkLeft -= taken;
            if (m_chunkLeft == 0) m_afterChunk = true;
        }
    }

    bool complete() const {
        return m_head.chunked ? m_complete : m_head.contentLength && m_delivered == *m_head.contentLength;
    }
    // Whether a closed connection ends the body properly.
    bool endsAtClose() const { return !m_head.chunked && !m_head.contentLength; }

private:
    std::optional<TransferError> deliver(std::string_view bytes) {
        if (bytes.empty()) return std::nullopt;
        m_delivered += bytes.size();
        if (m_delivered > m_request.maxBody) return tooLarge();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        if (!m_request.sink({data, bytes.size()})) return TransferError{EIO, std::strerror(EIO)};
        return std::nullopt;
    }
    static TransferError malformed() { return {EPROTO, "Máy ảnh trả lời không đúng HTTP"}; }
    static TransferError tooLarge() { return {EMSGSIZE, "Máy ảnh trả lời quá dài"}; }

    const Head& m_head;
    const HttpGetRequest& m_request;
    std::string m_pending;
    std::size_t m_chunkLeft = 0;
    bool m_afterChunk = false;
    bool m_complete = false;
    std::size_t m_delivered = 0;
};

}  // namespace

std::optional<HttpUrl> parseHttpUrl(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) return std::nullopt;
    url.remove_prefix(scheme.size());
    const auto authorityEnd = url.find_first_of("/?");
    const std::string_view authority = url.substr(0, authorityEnd);
    HttpUrl parsed;
    std::string_view portText;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        parsed.host = std::string(authority.substr(1, close - 1));
        if (parsed.host.empty() || !std::all_of(parsed.host.begin(), parsed.host.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
            }))
            return std::nullopt;
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        if (!rest.empty()) portText = rest.substr(1);
        if (!rest.empty() && portText.empty()) return std::nullopt;
    } else {
        const auto colon = authority.find(':');
        parsed.host = std::string(authority.substr(0, colon));
        if (parsed.host.empty() || !std::all_of(parsed.host.begin(), parsed.host.end(), isHostCharacter))
            return std::nullopt;
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    if (!portText.empty()) {
        unsigned port = 0;
        const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
        if (ec != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
            return std::nullopt;
        parsed.port = std::uint16_t(port);
    }
    parsed.target = authorityEnd == std::string_view::npos ? "/" : std::string(url.substr(authorityEnd));
    if (parsed.target.starts_with('?')) parsed.target.insert(0, "/");
    // A space or control character would let the target split the request line.
    if (!std::all_of(parsed.target.begin(), parsed.target.end(), [](char c) { return c > 0x20 && c < 0x7F; }))
        return std::nullopt;
    return parsed;
}

tl::expected<int, TransferError> connectTcp(const std::string& host, std::uint16_t port, Clock::time_point deadline,
                                            const std::atomic<bool>* cancelled) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); status != 0)
        return tl::unexpected(TransferError{status == EAI_SYSTEM ? errno : 0, ::gai_strerror(status)});
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    int error = EHOSTUNREACH;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int fd =
            ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        error = ::connect(fd, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
        if (error == EINPROGRESS) {
            error = waitFor(fd, POLLOUT, deadline, cancelled);
            if (error == 0) {
                socklen_t size = sizeof error;
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            }
        }
        if (error == 0) return fd;
        ::close(fd);
        if (error == ETIMEDOUT || error == ECANCELED) break;
    }
    return tl::unexpected(errorFrom(error));
}

tl::expected<HttpReply, TransferError> httpGet(const HttpGetRequest& request) {
    const auto deadline = Clock::now() + request.timeout;
    const auto url = parseHttpUrl(request.url);
    if (!url) return tl::unexpected(TransferError{EINVAL, "Địa chỉ không hợp lệ: " + request.url});

    const bool isPost = request.method == "POST";
    std::string message = (isPost ? "POST " : "GET ") + url->target + " HTTP/1.1\r\nHost: ";
    message += url->host.find(':') != std::string::npos ? "[" + url->host + "]" : url->host;
    if (url->port != 80) message += ":" + std::to_string(url->port);
    message += "\r\nConnection: close\r\nCache-Control: no-cache\r\nAccept-Encoding: identity\r\n";
    for (const auto& [name, value] : request.headers) {
        const auto clean = [](const std::string& text) {
            return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
        };
        if (!clean(name) || !clean(value)) return tl::unexpected(TransferError{EINVAL, "Header không hợp lệ: " + name});
        message += name + ": " + value + "\r\n";
    }
    if (isPost) message += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    message += "\r\n";
    if (isPost) message += request.body;

    auto opened = connectTcp(url->host, url->port, deadline, request.cancelled);
    if (!opened) return tl::unexpected(opened.error());
    const Socket socket(*opened);

    for (std::size_t sent = 0; sent < message.size();) {
        if (const int error = waitFor(socket.fd(), POLLOUT, deadline, request.cancelled))
            return tl::unexpected(errorFrom(error));
        const ssize_t wrote = ::send(socket.fd(), message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno != EAGAIN && errno != EINTR) return tl::unexpected(errorFrom(errno));
        if (wrote > 0) sent += std::size_t(wrote);
    }

    std::string raw;
    std::optional<Head> head;
    std::size_t bodyStart = 0;
    std::optional<StreamedBody> streamed;
    char buffer[16 * 1024];
    const auto tooLarge = [&] { return tl::unexpected(TransferError{EMSGSIZE, "Máy ảnh trả lời quá dài"}); };
    for (;;) {
        bool ended = false;
        if (const int error = waitFor(socket.fd(), POLLIN, deadline, request.cancelled))
            return tl::unexpected(errorFrom(error));
        const ssize_t got = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno == EAGAIN || errno == EINTR) continue;
            return tl::unexpected(errorFrom(errno));
        }
        if (got == 0) ended = true;
        raw.append(buffer, std::size_t(got));

        if (!head) {
            const auto headEnd = raw.find("\r\n\r\n");
            if (headEnd == std::string::npos) {
                if (raw.size() > kMaxHeader) return tooLarge();
                if (ended) return tl::unexpected(TransferError{EPROTO, "Máy ảnh trả lời không đúng HTTP"});
                continue;
            }
            head = parseHead(std::string_view(raw).substr(0, headEnd));
            if (!head) return tl::unexpected(TransferError{EPROTO, "Máy ảnh trả lời không đúng HTTP"});
            bodyStart = headEnd + 4;
            if (request.sink) {
                if (head->contentLength && *head->contentLength > request.maxBody) return tooLarge();
                streamed.emplace(*head, request);
            }
        }
        if (streamed) {
            // Only what arrived since the last turn is handed on; nothing piles up in `raw`.
            if (auto error = streamed->take(std::string_view(raw).substr(bodyStart))) return tl::unexpected(*error);
            raw.clear();
            bodyStart = 0;
            if (streamed->complete() || (ended && streamed->endsAtClose())) return HttpReply{head->status, {}};
            if (ended) return tl::unexpected(TransferError{ECONNRESET, "Máy ảnh ngắt giữa chừng"});
            continue;
        }
        const std::string_view body = std::string_view(raw).substr(bodyStart);
        // Chunk framing adds a few bytes per chunk; a reply past twice the cap is too large anyway.
        if (body.size() > (head->chunked ? 2 * request.maxBody + 1024 : request.maxBody)) return tooLarge();
        if (head->chunked) {
            Chunked decoded = decodeChunked(body);
            if (decoded.malformed) return tl::unexpected(TransferError{EPROTO, "Máy ảnh trả lời không đúng HTTP"});
            if (decoded.body.size() > request.maxBody) return tooLarge();
            if (decoded.complete) return HttpReply{head->status, std::move(decoded.body)};
            if (ended) return tl::unexpected(TransferError{ECONNRESET, "Máy ảnh ngắt giữa chừng"});
        } else if (head->contentLength) {
            if (*head->contentLength > request.maxBody) return tooLarge();
            if (body.size() >= *head->contentLength)
                return HttpReply{head->status, std::string(body.substr(0, *head->contentLength))};
            if (ended) return tl::unexpected(TransferError{ECONNRESET, "Máy ảnh ngắt giữa chừng"});
        } else if (ended) {
            return HttpReply{head->status, std::string(body)};
        }
    }
}

std::string percentEncodeAlphanumerics(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte)) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
    }
    return out;
}

std::string repairUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 0;
        std::uint32_t low = 0;
        if (lead < 0x80) {
            out += char(lead);
            ++at;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, low = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = 0x10000;
        std::uint32_t code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        std::size_t taken = 1;
        bool valid = length != 0;
        while (valid && taken < length) {
            if (at + taken >= bytes.size()) {
                valid = false;
                break;
            }
            const auto next = static_cast<unsigned char>(bytes[at + taken]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = code << 6 | (next & 0x3F);
            ++taken;
        }
        if (valid && (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        if (valid) {
            out.append(bytes.substr(at, length));
            at += length;
        } else {
            // One replacement for the maximal invalid prefix (at least the lead byte).
            out += replacement;
            at += std::max<std::size_t>(1, taken);
        }
    }
    return out;
}

}  // namespace velmora
