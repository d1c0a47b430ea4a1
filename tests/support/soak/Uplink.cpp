/*
 * Relays client connections to the service over loopback and delays the client's bytes as if they
 * all shared one slow link. The accept thread gives each connection its own thread, which reads
 * one chunk, books its time on the shared link and sends it on when that time has come; replies go
 * back undelayed. The same bytes run through a parser that splits them into requests and counts
 * body bytes. A connection hands over its requests when it ends, under the mutex that also guards
 * the link's schedule and the list of open connections. The accept and relay loops wake at least
 * every 100 ms to see the stop flag.
 */
#include "Uplink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace velmora::soak {
namespace {

using Clock = std::chrono::steady_clock;

// A link carries this much at a time: small beside a copy, so a refusal cuts the body short.
constexpr std::size_t kLinkChunk = 16 * 1024;
// The buffers on either side of the link, as small as a real peer's: loopback's own let a client
// put megabytes into them at once.
constexpr int kSocketBuffer = 32 * 1024;
constexpr std::size_t kLongestHead = 64 * 1024;

void setBuffer(int socket, int option) {
    ::setsockopt(socket, SOL_SOCKET, option, &kSocketBuffer, sizeof kSocketBuffer);
}

// The requests in the bytes a client sends, framed by their Content-Length.
class Framing {
public:
    void feed(std::string_view bytes, std::vector<LinkedRequest>& done) {
        while (!bytes.empty() && !m_broken) {
            if (m_inBody) {
                // Bytes past the body belong to the next request: with 10 left and 25 given, 10
                // are counted and 15 go on to the next head.
                const std::size_t take = std::size_t(std::min<std::uint64_t>(bytes.size(), m_bodyLeft));
                m_current.carried += take;
                m_bodyLeft -= take;
                bytes.remove_prefix(take);
                if (m_bodyLeft == 0) finish(done);
                continue;
            }
            const std::size_t before = m_head.size();
            m_head.append(bytes);
            // The blank line may be split between two reads, so the search starts 3 bytes back.
            // With 50 bytes held, the last three "\r\n\r", and "\n" arriving, it is found at 47
            // and only 47 + 4 - 50 = 1 new byte belongs to the head.
            const std::size_t end = m_head.find("\r\n\r\n", before >= 3 ? before - 3 : 0);
            if (end == std::string::npos) {
                // A head that outgrows the limit stops the counting for this connection; its bytes
                // are still relayed, and requests already finished stay counted.
                m_broken = m_head.size() > kLongestHead;
                return;
            }
            const std::size_t used = end + 4 - before;
            bytes.remove_prefix(used);
            start(m_head.substr(0, end));
            m_head.clear();
            if (m_bodyLeft == 0) finish(done);
        }
    }
    // What the service left unread when the connection ended belongs to the body under way.
    void end(std::uint64_t unread, std::vector<LinkedRequest>& done) {
        // A connection that ends between requests or inside a head adds nothing. A body cut short
        // is recorded with `carried` below `declared`, and the clamp keeps unread bytes beyond
        // this body out of it.
        if (!m_inBody) return;
        m_current.carried += std::min(unread, m_bodyLeft);
        done.push_back(m_current);
    }

private:
    void start(const std::string& head) {
        m_current = {};
        const std::size_t lineEnd = head.find("\r\n");
        const std::string line = head.substr(0, lineEnd);
        const std::size_t space = line.find(' ');
        m_current.method = line.substr(0, space);
        if (space != std::string::npos) {
            const std::size_t targetEnd = line.find(' ', space + 1);
            std::string target =
                line.substr(space + 1, targetEnd == std::string::npos ? std::string::npos : targetEnd - space - 1);
            m_current.path = target.substr(0, target.find('?'));
        }
        std::string lower = head;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // Header names ignore case, hence the lowered copy. The leading line break keeps longer
        // names that merely end in "content-length" from matching; 17 is the length of the search
        // text, and strtoull skips the space after it. Without the header the request counts as
        // having no body.
        if (const std::size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
            m_current.declared = std::strtoull(lower.c_str() + at + 17, nullptr, 10);
        m_bodyLeft = m_current.declared;
        m_inBody = true;
    }
    void finish(std::vector<LinkedRequest>& done) {
        done.push_back(m_current);
        m_inBody = false;
    }

    std::string m_head;
    bool m_inBody = false;
    bool m_broken = false;
    std::uint64_t m_bodyLeft = 0;
    LinkedRequest m_current;
};

// Non-blocking, so that no call holds a thread past the stop flag; close-on-exec, so that a
// program started meanwhile does not inherit the socket and keep the connection open.
int loopbackSocket() { return ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool connectTo(int socket, int port) {
    const sockaddr_in address = loopback(port);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    if (errno != EINPROGRESS) return false;
    // A socket turns writable when the connect fails as well as when it succeeds, so SO_ERROR has
    // to tell the two apart.
    pollfd wait{socket, POLLOUT, 0};
    if (::poll(&wait, 1, 10000) != 1) return false;
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
    return error == 0;
}

}  // namespace

// If any step fails, the port stays 0 and no accept thread runs. Binding to port 0 lets the kernel
// choose one, which getsockname reads back.
Uplink::Uplink(int servicePort, double bytesPerSecond) : m_servicePort(servicePort), m_bytesPerSecond(bytesPerSecond) {
    m_listener = loopbackSocket();
    if (m_listener < 0) return;
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    setBuffer(m_listener, SO_RCVBUF);  // accepted sockets take it over
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 64) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

Uplink::~Uplink() {
    m_stopping = true;
    // The accept thread must end first: it alone changes `m_relays`, and it polls the listener,
    // which is therefore closed last.
    if (m_acceptor.joinable()) m_acceptor.join();
    for (Relay& relay : m_relays) relay.thread.join();
    if (m_listener >= 0) ::close(m_listener);
}

std::vector<LinkedRequest> Uplink::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::size_t Uplink::openConnections() const {
    std::lock_guard lock(m_mutex);
    return m_open.size();
}

// At 1,000,000 bytes a second a 16,384-byte chunk takes about 16.4 ms. If two connections book one
// each at the same moment on an idle link, the first is released after 16.4 ms and the second
// after 32.8 ms. Starting from `now` at the earliest keeps idle time from being saved up for a
// later burst.
Clock::time_point Uplink::book(std::size_t bytes) {
    const auto now = Clock::now();
    if (m_bytesPerSecond <= 0) return now;
    std::lock_guard lock(m_mutex);
    m_linkFree = std::max(m_linkFree, now) + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(double(bytes) / m_bytesPerSecond));
    return m_linkFree;
}

void Uplink::acceptLoop() {
    while (!m_stopping) {
        pollfd wait{m_listener, POLLIN, 0};
        if (::poll(&wait, 1, 100) != 1) continue;
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) continue;
        // Relays that ended give their threads back as new ones start.
        std::erase_if(m_relays, [](Relay& relay) {
            // The flag is the thread's last act, so this join does not hold up new connections.
            if (!*relay.done) return false;
            relay.thread.join();
            return true;
        });
        // Shared, because the entry in `m_relays` moves as the vector grows or shrinks while the
        // thread still has to set the flag.
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_relays.push_back({std::thread([this, client, done] {
                                relay(client);
                                *done = true;
                            }),
                            done});
    }
}

void Uplink::relay(int client) {
    const int service = loopbackSocket();
    if (service < 0) {
        ::close(client);
        return;
    }
    setBuffer(service, SO_SNDBUF);
    // With the service down, the client sees its connection accepted and then closed without a
    // reply, and no request is recorded.
    if (!connectTo(service, m_servicePort)) {
        ::close(service);
        ::close(client);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_open.push_back(client);
    }
    Framing framing;
    std::vector<LinkedRequest> done;
    std::string toService, toClient;
    std::size_t toServiceSent = 0;
    Clock::time_point released{};
    bool clientEnded = false, serviceEnded = false;
    char buffer[kLinkChunk];
    while (!m_stopping) {
        const auto now = Clock::now();
        const bool onTheLink = toServiceSent < toService.size() && now < released;
        pollfd ends[2] = {{client, 0, 0}, {service, 0, 0}};
        // One chunk at a time: the next is read once the last is through the link.
        if (!clientEnded && toServiceSent == toService.size()) ends[0].events |= POLLIN;
        if (!toClient.empty()) ends[0].events |= POLLOUT;
        // Past 1 MiB of waiting reply the service is left unread until the client catches up,
        // which bounds the memory held here.
        if (!serviceEnded && toClient.size() < 1024 * 1024) ends[1].events |= POLLIN;
        // Asked for only once the chunk is released; a writable socket would otherwise end each
        // poll at once and the loop would spin.
        if (toServiceSent < toService.size() && !onTheLink) ends[1].events |= POLLOUT;
        // The cast rounds down, so 1 ms is added: 2.7 ms left gives a wait of 3, not a wake-up
        // before the release.
        const int wait =
            onTheLink ? int(std::chrono::duration_cast<std::chrono::milliseconds>(released - now).count()) + 1 : 100;
        if (::poll(ends, 2, std::min(wait, 100)) < 0 && errno != EINTR) break;
        // Poll reports POLLHUP and POLLERR unasked, so the requested events are tested too:
        // reading now would overwrite a chunk still waiting to be sent.
        if (ends[0].revents & (POLLIN | POLLHUP | POLLERR) && ends[0].events & POLLIN) {
            const ssize_t read = ::recv(client, buffer, sizeof buffer, 0);
            if (read > 0) {
                framing.feed(std::string_view(buffer, std::size_t(read)), done);
                toService.assign(buffer, std::size_t(read));
                toServiceSent = 0;
                released = book(std::size_t(read));
            } else if (read == 0) {
                break;  // the client closed: a reply under way has no one to go to (no client here half-closes)
            } else if (errno != EAGAIN && errno != EINTR) {
                break;  // the client went
            }
        }
        if (ends[1].revents & POLLOUT) {
            const ssize_t sent =
                ::send(service, toService.data() + toServiceSent, toService.size() - toServiceSent, MSG_NOSIGNAL);
            if (sent > 0) toServiceSent += std::size_t(sent);
            else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
                // The service stopped reading and closed: nothing more of the body gets through.
                toService.clear();
                toServiceSent = 0;
                // Stops reading the client but keeps the loop going, so that an early answer from
                // the service still reaches it. What the client sends from here on stays in the
                // kernel's buffer for the count at the end.
                clientEnded = true;
            }
        }
        if (ends[1].revents & (POLLIN | POLLHUP | POLLERR) && !serviceEnded) {
            const ssize_t read = ::recv(service, buffer, sizeof buffer, 0);
            if (read > 0) toClient.append(buffer, std::size_t(read));
            else if (read == 0 || (errno != EAGAIN && errno != EINTR)) serviceEnded = true;
        }
        if (ends[0].revents & POLLOUT) {
            const ssize_t sent = ::send(client, toClient.data(), toClient.size(), MSG_NOSIGNAL);
            if (sent > 0) toClient.erase(0, std::size_t(sent));
            else if (sent < 0 && errno != EAGAIN && errno != EINTR) break;
        }
        // The client went altogether (its unread bytes are counted below).
        if (ends[0].revents & (POLLHUP | POLLERR) && !(ends[0].revents & POLLIN)) break;
        // The service closed and its last words went out: so does the client's side, cutting off
        // whatever the client still sends, as the service's own close would.
        if (serviceEnded && toClient.empty()) break;
    }
    // Has to be asked before the socket is closed, when the kernel drops these bytes.
    int unread = 0;
    ::ioctl(client, FIONREAD, &unread);
    framing.end(std::uint64_t(std::max(unread, 0)), done);
    {
        std::lock_guard lock(m_mutex);
        // Both changes share one lock, so whoever sees the connection gone also finds its
        // requests. The entry goes before the close, after which the kernel may give the same
        // number to a new connection.
        std::erase(m_open, client);
        m_requests.insert(m_requests.end(), done.begin(), done.end());
    }
    ::close(service);
    ::close(client);
}

}  // namespace velmora::soak
