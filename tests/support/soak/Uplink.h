#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The venue's uplink between the app and the service: a loopback relay that carries the app's bytes
// to the service at the link's rate, one link shared by every connection, and counts the bytes of
// each request's body that crossed it. A service that answers early and closes cuts the client off
// after what the link carried meanwhile, as on a real network; on bare loopback the kernel takes a
// whole copy into its buffers before the answer comes, so a refused body always counted in full.
namespace velmora::soak {

// One request as it crossed the link.
struct LinkedRequest {
    std::string method;
    std::string path;
    std::uint64_t declared = 0;  // its Content-Length
    std::uint64_t carried = 0;   // body bytes that crossed the link, those the service left unread included
};

class Uplink {
public:
    // Listens on a free loopback port and relays to `servicePort`; 0 bytes a second: no limit.
    Uplink(int servicePort, double bytesPerSecond);
    ~Uplink();
    Uplink(const Uplink&) = delete;
    Uplink& operator=(const Uplink&) = delete;

    int port() const { return m_port; }
    // The requests of connections that ended, in the order they ended.
    std::vector<LinkedRequest> requests() const;
    // Connections under way; their requests are counted when they end.
    std::size_t openConnections() const;

private:
    void acceptLoop();
    void relay(int client);
    // When `bytes` more may go: after those already on the link.
    std::chrono::steady_clock::time_point book(std::size_t bytes);

    int m_servicePort;
    double m_bytesPerSecond;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex;
    std::chrono::steady_clock::time_point m_linkFree{};
    std::vector<LinkedRequest> m_requests;
    std::vector<int> m_open;  // client sockets of the connections under way
    struct Relay {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Relay> m_relays;
    std::thread m_acceptor;
};

}  // namespace velmora::soak
