// Feeds arbitrary bytes to what the camera HTTP client reads from the network: as the reply of a
// camera on loopback (status line, headers, framing, body, under a small cap), as a URL to
// parse, and as text to repair. Nothing may crash, hang or pass the cap.

#include "camera/wifi/HttpGet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

using namespace velmora;

namespace {

constexpr std::size_t kCap = 1024;

// A camera on 127.0.0.1 that answers each connection with the reply it was last given, after
// reading the request, and then closes it.
class LoopbackCamera {
public:
    LoopbackCamera() {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0)
            __builtin_trap();
        socklen_t size = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/cam.cgi?mode=getstate";
        std::thread([this] { serve(); }).detach();  // lives as long as the fuzzing process
    }
    const std::string& url() const { return m_url; }
    void setReply(std::string reply) {
        std::lock_guard lock(m_mutex);
        m_reply = std::move(reply);
    }

private:
    void serve() {
        for (;;) {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0) continue;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, std::size_t(got));
            }
            std::string reply;
            {
                std::lock_guard lock(m_mutex);
                reply = m_reply;
            }
            for (std::size_t sent = 0; sent < reply.size();) {
                const ssize_t wrote = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) break;
                sent += std::size_t(wrote);
            }
            ::close(fd);
        }
    }

    int m_listener = -1;
    std::string m_url;
    std::mutex m_mutex;
    std::string m_reply;
};

bool isValidUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
        at += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LoopbackCamera camera;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    if (const auto url = parseHttpUrl(bytes)) {
        if (url->host.empty() || url->port == 0 || !url->target.starts_with('/')) __builtin_trap();
        for (const char c : url->target)
            if (c <= 0x20 || c >= 0x7F) __builtin_trap();
    }
    const std::string repaired = repairUtf8(bytes);
    if (!isValidUtf8(repaired) || repairUtf8(repaired) != repaired) __builtin_trap();

    camera.setReply(bytes);
    HttpGetRequest request{camera.url(), {{"X-SESSION_ID", "0123456789abcdef"}}, std::chrono::seconds(5), kCap};
    if (const auto reply = httpGet(request); reply && reply->body.size() > kCap) __builtin_trap();
    std::size_t streamed = 0;
    request.sink = [&](std::span<const std::uint8_t> chunk) {
        streamed += chunk.size();
        return true;
    };
    if (const auto reply = httpGet(request); reply && (streamed > kCap || !reply->body.empty())) __builtin_trap();
    return 0;
}
