#pragma once

// Finds cameras on the computer's local IPv4 /24 network: every host address is probed, at most
// 64 at a time, either through the Panasonic command interface (which names the model) or by a
// TCP connection to the PTP/IP port. Lives on the main loop's thread; probes run off it.

#include "camera/MainLoop.h"
#include "camera/wifi/NetInterfaces.h"
#include "util/Dispatch.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct CameraProbeSettings {
    std::uint16_t httpPort = 80;
    std::uint16_t ptpipPort = 15740;
    std::chrono::milliseconds connectTimeout{800};
    std::chrono::milliseconds httpTimeout{1500};
};

class CameraFinder {
public:
    struct Found {
        std::string host;                  // dotted IPv4 address, the entry's identity
        std::optional<std::string> model;  // named by a Panasonic camera
        friend bool operator==(const Found&, const Found&) = default;
    };
    using Interfaces = std::function<std::optional<std::vector<NetInterface>>()>;
    using Probes = CameraProbeSettings;
    static constexpr int kProbesInFlight = 64;

    explicit CameraFinder(MainLoop& loop, Interfaces interfaces = systemInterfaces, Probes probes = {});
    ~CameraFinder();
    CameraFinder(const CameraFinder&) = delete;
    CameraFinder& operator=(const CameraFinder&) = delete;

    // Published values; `onChange` runs after each assignment.
    std::function<void()> onChange;
    const std::vector<Found>& found() const { return m_found; }
    bool scanning() const { return m_scanning; }
    const std::optional<std::string>& problem() const { return m_problem; }
    bool didScan() const { return m_didScan; }

    // Starts a scan; lumix picks the Panasonic probe, otherwise the PTP/IP port is tried.
    void scan(bool lumix);
    void stop();

    // The address to scan from: the first Wi-Fi interface's ("wl…"), else the first wired one's
    // ("en…", "eth…"); never a loopback or link-local address.
    static std::optional<std::string> localIPv4(const std::vector<NetInterface>& interfaces);
    // Blocking probes, for the scan's threads.
    static bool open(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                     const std::atomic<bool>* cancelled = nullptr);
    static std::optional<Found> probeLumix(const std::string& host, const Probes& probes,
                                           const std::atomic<bool>* cancelled = nullptr);
    static int order(std::string_view host);

private:
    struct Run;
    void addProbe(const std::shared_ptr<Run>& run);
    void probeFinished(const std::shared_ptr<Run>& run, std::optional<Found> found);
    void complete(const std::shared_ptr<Run>& run);
    template <class T>
    void publish(T& field, T value) {
        field = std::move(value);
        if (onChange) onChange();
    }

    MainLoop& m_loop;
    Interfaces m_interfaces;
    Probes m_probes;
    std::vector<Found> m_found;
    bool m_scanning = false;
    std::optional<std::string> m_problem;
    bool m_didScan = false;
    std::shared_ptr<Run> m_run;  // the scan task; kept after it ends, as its handle
    std::shared_ptr<CameraFinder*> m_self = std::make_shared<CameraFinder*>(this);
    DispatchQueue m_probeQueue{"velmora.camera.finder", DispatchQueue::Kind::Concurrent, kProbesInFlight};  // last
};

}  // namespace velmora
