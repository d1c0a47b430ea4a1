#pragma once

// A UDP port that receives the camera's live view datagrams on its own thread. Only datagrams
// whose sender is the camera's address are handed on: anyone else on the network could otherwise
// put pictures into the live view. Closing it (destruction) ends the thread within one wake-up.

#include "camera/Ptp.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace velmora {

class UdpListener {
public:
    // Binds `address` (numeric) on a free port. `sender` is the camera's host, a numeric address
    // or a name. `received` runs on the listener's thread.
    static std::unique_ptr<UdpListener> open(const std::string& address, std::string sender,
                                             std::function<void(Bytes)> received);
    ~UdpListener();
    UdpListener(const UdpListener&) = delete;
    UdpListener& operator=(const UdpListener&) = delete;

    std::uint16_t port() const { return m_port; }

    static constexpr std::size_t kMaxDatagram = 65535;

private:
    UdpListener(int socket, int wake, std::uint16_t port) : m_socket(socket), m_wake(wake), m_port(port) {}
    void run(std::string sender, std::function<void(Bytes)> received);

    int m_socket = -1;
    int m_wake = -1;  // an eventfd that ends the receive loop
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

}  // namespace velmora
