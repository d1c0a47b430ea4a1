// A camera on the loopback interface whose every byte is the fuzzer's: the handshake's answer,
// the replies of one transaction and the event connection's packets, under the standard framing
// and under the flavour that carries USB containers. The transport must never crash, hang past its
// time-outs, or allocate what a length field claims before it is checked.

#include "camera/PtpipTransport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <span>

using namespace velmora;
using namespace std::chrono_literals;

namespace {

// The camera's side: one listening socket on 127.0.0.1 for the whole run.
struct Listener {
    int fd = -1;
    std::uint16_t port = 0;
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            __builtin_trap();
        port = ntohs(address.sin_port);
    }
    // A connection made within `wait`, or -1.
    int accept(std::chrono::milliseconds wait) const {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, int(wait.count())) <= 0) return -1;
        return ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    }
};

void drain(int fd) {
    char buffer[4096];
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 5) > 0 && ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {}
}

// Everything the camera says on one connection, then the end of what it will ever say.
void answer(int fd, std::span<const std::uint8_t> bytes) {
    drain(fd);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += std::size_t(n);
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Listener listener;
    if (size < 3) return 0;
    PtpipFraming framing;
    if (data[0] & 1) {
        framing.usbContainers = true;
        framing.initMagic = 0x52;
        framing.nameField = 54;
    }
    const std::size_t split = std::min<std::size_t>(size - 3, std::size_t(data[1]) << 8 | data[2]);
    const std::span<const std::uint8_t> command(data + 3, split), events(data + 3 + split, size - 3 - split);

    const std::uint8_t guid[16]{};
    PtpipTransport transport("127.0.0.1", listener.port, framing, "fuzz", guid);
    std::promise<std::optional<std::string>> connected;
    auto outcome = connected.get_future();
    transport.connect(2000ms, [&](std::optional<std::string> error) { connected.set_value(std::move(error)); });

    const int commandFd = listener.accept(2000ms);
    if (commandFd >= 0) answer(commandFd, command);
    int eventFd = -1;
    while (outcome.wait_for(1ms) != std::future_status::ready)
        if (eventFd < 0 && (eventFd = listener.accept(1ms)) >= 0) answer(eventFd, events);
    if (!outcome.get()) {
        std::promise<void> done;
        PtpOperation operation;
        operation.code = 0x1001;  // GetDeviceInfo: a data-in phase
        transport.send(operation, 300ms, [&](Bytes, Bytes, std::optional<std::string>) { done.set_value(); });
        done.get_future().wait();
    }
    transport.close();
    for (const int fd : {commandFd, eventFd})
        if (fd >= 0) ::close(fd);
    // A connection the transport made after the camera stopped listening for it.
    for (int late; (late = listener.accept(0ms)) >= 0;) ::close(late);
    return 0;
}
