/*
 * Binds a datagram socket to one local address when the sender is made, then sends each datagram
 * from it to the port named in the call, so the receiver sees that address as the source.
 */
#pragma once

// Sends UDP datagrams from a chosen loopback address, as a camera's live view stream would.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::test {

class UdpSender {
public:
    explicit UdpSender(const std::string& from) : m_fd(::socket(AF_INET, SOCK_DGRAM, 0)) {
        // The port stays zero, so the system picks the source port; only the address is fixed.
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
            throw std::runtime_error("no UDP sender on " + from);
    }
    ~UdpSender() { ::close(m_fd); }
    // Not copyable: the destructor closes the descriptor, and a copy would close it a second time.
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    void send(std::uint16_t port, const std::vector<std::uint8_t>& datagram,
              const std::string& to = "127.0.0.1") const {
        sockaddr_in target{};
        target.sin_family = AF_INET;
        target.sin_port = htons(port);
        ::inet_pton(AF_INET, to.c_str(), &target.sin_addr);
        ::sendto(m_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&target), sizeof target);
    }

private:
    int m_fd;
};

}  // namespace velmora::test
