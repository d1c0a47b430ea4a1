/*
 * Receives datagrams on a thread of its own and passes on those whose source address belongs to
 * the expected sender. Opening binds the socket, reads back the chosen port and starts the thread,
 * which sleeps in poll on the socket and an eventfd. Destruction signals the eventfd and joins the
 * thread before closing either descriptor. Addresses are compared as raw network-order bytes, 4
 * for IPv4 and 16 for IPv6, so different spellings of one address still match.
 */
#include "camera/wifi/UdpListener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora {
namespace {

// The IPv4 and IPv6 addresses of a host, as raw bytes, for comparing with a sender.
std::vector<std::string> addressesOf(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
    std::vector<std::string> out;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family == AF_INET) {
            const auto& in = reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr;
            out.emplace_back(reinterpret_cast<const char*>(&in), sizeof in);
        } else if (a->ai_family == AF_INET6) {
            const auto& in6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr)->sin6_addr;
            out.emplace_back(reinterpret_cast<const char*>(&in6), sizeof in6);
        }
    }
    ::freeaddrinfo(found);
    return out;
}

// The camera's addresses, filled in once known. A name is resolved on a thread of its own, so a
// slow name server never holds up the closing of the listener; until then nothing is accepted.
struct Senders {
    // Guards addresses, which the resolver thread may fill while the receive loop is searching it.
    std::mutex mutex;
    std::vector<std::string> addresses;

    bool contains(const std::string& address) {
        std::lock_guard lock(mutex);
        return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
    }
    static std::shared_ptr<Senders> of(const std::string& host) {
        auto senders = std::make_shared<Senders>();
        in_addr v4{};
        in6_addr v6{};
        // A numeric address needs no lookup and is stored at once, so its datagrams are accepted
        // from the start.
        if (::inet_pton(AF_INET, host.c_str(), &v4) == 1) {
            senders->addresses.emplace_back(reinterpret_cast<const char*>(&v4), sizeof v4);
        } else if (::inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
            senders->addresses.emplace_back(reinterpret_cast<const char*>(&v6), sizeof v6);
        } else {
            // The detached thread shares ownership of senders, so it can finish after the listener
            // is gone.
            std::thread([senders, host] {
                auto found = addressesOf(host);
                std::lock_guard lock(senders->mutex);
                senders->addresses = std::move(found);
            }).detach();
        }
        return senders;
    }
};

// Gives the source in the same raw form that Senders stores, so the two can be compared as
// strings.
std::string senderOf(const sockaddr_storage& from) {
    if (from.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(from).sin_addr;
        return {reinterpret_cast<const char*>(&in), sizeof in};
    }
    if (from.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(from).sin6_addr;
        // An IPv4-mapped IPv6 address carries the IPv4 address in its last 4 of 16 bytes; cutting
        // it out lets it match a stored IPv4 entry.
        if (IN6_IS_ADDR_V4MAPPED(&in6)) return {reinterpret_cast<const char*>(&in6) + 12, 4};
        return {reinterpret_cast<const char*>(&in6), sizeof in6};
    }
    // Other families give an empty string, which equals no stored address.
    return {};
}

}  // namespace

std::unique_ptr<UdpListener> UdpListener::open(const std::string& address, std::string sender,
                                               std::function<void(Bytes)> received) {
    // Zeroed storage leaves the port at 0, which asks the system to pick a free one.
    sockaddr_storage local{};
    socklen_t length = 0;
    if (auto* in = reinterpret_cast<sockaddr_in*>(&local); ::inet_pton(AF_INET, address.c_str(), &in->sin_addr) == 1) {
        in->sin_family = AF_INET;
        length = sizeof(sockaddr_in);
    } else if (auto* in6 = reinterpret_cast<sockaddr_in6*>(&local);
               ::inet_pton(AF_INET6, address.c_str(), &in6->sin6_addr) == 1) {
        in6->sin6_family = AF_INET6;
        length = sizeof(sockaddr_in6);
    } else {
        return nullptr;
    }
    const int fd = ::socket(local.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    // getsockname overwrites local with the bound address, the source of the port number read
    // below.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        ::close(fd);
        return nullptr;
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        ::close(fd);
        return nullptr;
    }
    const std::uint16_t port = ntohs(local.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(local).sin_port
                                                                : reinterpret_cast<sockaddr_in6&>(local).sin6_port);
    std::unique_ptr<UdpListener> listener(new UdpListener(fd, wake, port));
    // Started only once the object is complete. The raw pointer stays valid because the destructor
    // joins this thread before the members go.
    listener->m_thread =
        std::thread([raw = listener.get(), sender = std::move(sender), received = std::move(received)]() mutable {
            raw->run(std::move(sender), std::move(received));
        });
    return listener;
}

// The order matters: wake the loop, wait for it to end, then close the descriptors it was polling.
// Since this joins the thread, the listener must not be destroyed from inside received.
UdpListener::~UdpListener() {
    // An eventfd takes writes of exactly 8 bytes, hence the 64-bit type.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto wrote = ::write(m_wake, &one, sizeof one);
    if (m_thread.joinable()) m_thread.join();
    ::close(m_socket);
    ::close(m_wake);
}

void UdpListener::run(std::string sender, std::function<void(Bytes)> received) {
    const auto camera = Senders::of(sender);
    std::vector<std::uint8_t> buffer(kMaxDatagram);
    pollfd waiting[2] = {{m_socket, POLLIN, 0}, {m_wake, POLLIN, 0}};
    for (;;) {
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked before the socket, so closing wins over datagrams still queued.
        if (waiting[1].revents != 0) return;
        if ((waiting[0].revents & POLLIN) == 0) continue;
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        // Readiness from poll is no promise that a datagram can be read, and a blocking read would
        // leave the loop deaf to m_wake.
        const ssize_t got = ::recvfrom(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        // Failed reads and empty datagrams are skipped without ending the loop.
        if (got <= 0) continue;
        const std::string source = senderOf(from);
        if (!camera->contains(source)) continue;
        // Hands over a copy of just the bytes received, as buffer is reused for the next datagram.
        received(Bytes(buffer.begin(), buffer.begin() + got));
    }
}

}  // namespace velmora
