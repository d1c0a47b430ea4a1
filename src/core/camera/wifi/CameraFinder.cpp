/*
 * Searches the local network for cameras with a sliding window of concurrent probes. A scan builds
 * a list of hosts and starts the first batch; each probe blocks on the queue's thread, then posts
 * its result to the main loop, where the next host is started or, once none is in flight, the scan
 * is completed. Counters, lists and published values are touched on the main loop only, while the
 * probes share just the run's fixed settings and its atomic cancel flag. Each scan has its own
 * run, so late results of an old one cannot upset the counts of the new.
 */
#include "camera/wifi/CameraFinder.h"

#include "camera/wifi/HttpGet.h"
#include "util/Localized.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

constexpr std::size_t kMaxCapabilityReply = 64 * 1024;

std::vector<std::string_view> dottedParts(std::string_view text) {
    std::vector<std::string_view> parts;
    // The bound includes text.size() so that the last part is handled like the others; the dot is
    // then taken to be at the end and the step past it ends the loop. Empty parts are dropped:
    // "10..5" gives "10" and "5".
    for (std::size_t at = 0; at <= text.size();) {
        auto dot = text.find('.', at);
        if (dot == std::string_view::npos) dot = text.size();
        if (dot > at) parts.push_back(text.substr(at, dot - at));
        at = dot + 1;
    }
    return parts;
}

std::optional<int> decimal(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an int, so "12a", an empty part and an
    // overflowing one all give none.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Shared by the finder and the probes' closures, so it stays alive until the last probe has
// reported, even after a newer scan has replaced it.
struct CameraFinder::Run {
    bool lumix = false;
    std::vector<std::string> hosts;
    std::size_t cursor = 0;
    int inFlight = 0;
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

CameraFinder::CameraFinder(MainLoop& loop, Interfaces interfaces, Probes probes)
    : m_loop(loop), m_interfaces(std::move(interfaces)), m_probes(probes) {}

CameraFinder::~CameraFinder() {
    // Results already posted to the loop are dropped as well, because their weak pointer to m_self
    // has expired by then.
    if (m_run) m_run->cancelled->store(true);  // probes in flight give up within their poll slice
}

void CameraFinder::scan(bool lumix) {
    if (m_run) m_run->cancelled->store(true);
    publish(m_found, std::vector<Found>());
    publish(m_problem, std::optional<std::string>());
    const auto interfaces = m_interfaces();
    const auto address = interfaces ? localIPv4(*interfaces) : std::nullopt;
    if (!address) {
        publish(m_problem,
                std::optional<std::string>(localized(QT_TRANSLATE_NOOP(
                    "Velmora",
                    "Thiết bị chưa vào Wi-Fi. Nối vào Wi-Fi của máy ảnh (hoặc cùng Wi-Fi với máy ảnh) rồi tìm lại."))));
        // m_run is still the earlier, cancelled run here. If its probes are in flight, its
        // completion clears the scanning flag.
        return;
    }
    publish(m_scanning, true);
    std::string prefix;
    int taken = 0;
    for (const auto part : dottedParts(*address)) {
        const auto value = decimal(part);
        if (!value || taken == 3) continue;
        prefix += (taken++ ? "." : "") + std::to_string(*value);
    }
    auto run = std::make_shared<Run>();
    run->lumix = lumix;
    // Leaves out 0 and 255, the network and broadcast addresses of a /24.
    for (int host = 1; host <= 254; ++host) run->hosts.push_back(prefix + "." + std::to_string(host));
    // Has to be set before the run can complete, since complete() ignores a run that is not the
    // current one.
    m_run = run;
    for (int i = 0; i < kProbesInFlight; ++i) addProbe(run);
    if (run->inFlight == 0) complete(run);
}

void CameraFinder::stop() {
    if (m_run) m_run->cancelled->store(true);
    // The flag drops at once, but the run stays current: when its last probe reports, complete()
    // still sorts what was found and sets m_didScan.
    publish(m_scanning, false);
}

void CameraFinder::addProbe(const std::shared_ptr<Run>& run) {
    if (run->cursor >= run->hosts.size()) return;
    const std::string host = run->hosts[run->cursor++];
    ++run->inFlight;
    // The closure takes copies of the host and settings, and its posted result reaches the finder
    // only through the weak pointer, as the finder may be gone by then.
    m_probeQueue.async([this, run, host, probes = m_probes, self = std::weak_ptr<CameraFinder*>(m_self)] {
        std::optional<Found> found;
        // A cancelled probe skips the network but still posts an empty result, without which
        // inFlight would never return to zero.
        if (!run->cancelled->load()) {
            if (run->lumix) {
                found = probeLumix(host, probes, run->cancelled.get());
            } else if (open(host, probes.ptpipPort, probes.connectTimeout, run->cancelled.get())) {
                found = Found{host, std::nullopt};
            }
        }
        m_loop.post([self, run, found = std::move(found)]() mutable {
            if (const auto finder = self.lock()) (*finder)->probeFinished(run, std::move(found));
        });
    });
}

void CameraFinder::probeFinished(const std::shared_ptr<Run>& run, std::optional<Found> found) {
    // Lowered before addProbe raises it again, so zero means that no host is left or the run was
    // cancelled. With 254 hosts, 64 start at once, the next 190 each replace a finished probe, and
    // the last 64 only count down.
    --run->inFlight;
    if (!run->cancelled->load()) {
        if (found) {
            std::vector<Found> more = m_found;
            more.push_back(std::move(*found));
            publish(m_found, std::move(more));
        }
        // A new probe for every one that ends, found or not, so every host is probed.
        addProbe(run);
    }
    if (run->inFlight == 0) complete(run);
}

void CameraFinder::complete(const std::shared_ptr<Run>& run) {
    // A scan replaced by a newer one leaves the newer one's list and flag alone.
    if (run != m_run) return;
    // Hosts were added in the order they answered; sorting by the last number puts .9 before .10,
    // which a text sort would not.
    std::vector<Found> sorted = m_found;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Found& a, const Found& b) { return order(a.host) < order(b.host); });
    publish(m_found, std::move(sorted));
    publish(m_scanning, false);
    publish(m_didScan, true);
}

std::optional<std::string> CameraFinder::localIPv4(const std::vector<NetInterface>& interfaces) {
    std::optional<std::string> wired;
    for (const auto& interface : interfaces) {
        if (!interface.ipv4 || !interface.up || interface.loopback) continue;
        if (interface.ipv4->starts_with("169.254.")) continue;
        // A Wi-Fi address ends the search at once, while a wired one is only remembered, so Wi-Fi
        // wins even when listed later.
        if (interface.name.starts_with("wl")) return interface.ipv4;
        if (!wired && (interface.name.starts_with("en") || interface.name.starts_with("eth"))) wired = interface.ipv4;
    }
    return wired;
}

bool CameraFinder::open(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                        const std::atomic<bool>* cancelled) {
    // The timeout becomes a fixed deadline. The connection itself is the answer, so the descriptor
    // is closed without sending anything.
    const auto fd = connectTcp(host, port, std::chrono::steady_clock::now() + timeout, cancelled);
    if (!fd) return false;
    ::close(*fd);
    return true;
}

std::optional<CameraFinder::Found> CameraFinder::probeLumix(const std::string& host, const Probes& probes,
                                                            const std::atomic<bool>* cancelled) {
    // A plain connection first, so that a silent address costs the shorter connect timeout (800 ms
    // by default) and not the HTTP one (1500 ms).
    if (!open(host, probes.httpPort, probes.connectTimeout, cancelled)) return std::nullopt;
    const std::string port = probes.httpPort == 80 ? "" : ":" + std::to_string(probes.httpPort);
    const auto reply = httpGet({"http://" + host + port + "/cam.cgi?mode=getinfo&type=capability",
                                {},
                                probes.httpTimeout,
                                kMaxCapabilityReply,
                                cancelled});
    if (!reply) return std::nullopt;
    const std::string body = repairUtf8(reply->body);
    if (body.find("<camrply>") == std::string::npos) return std::nullopt;
    // Stays as the name when the reply has no complete model element; the host still counts as
    // found.
    std::string model = "LUMIX";
    if (const auto open = body.find("<model>"); open != std::string::npos) {
        // 7 is the length of "<model>".
        const auto start = open + 7;
        if (const auto close = body.find("</model>", start); close != std::string::npos)
            model = body.substr(start, close - start);
    }
    return Found{host, std::move(model)};
}

int CameraFinder::order(std::string_view host) {
    const auto parts = dottedParts(host);
    // 999 is above any last number of an IPv4 address, so an unreadable host sorts to the end.
    if (parts.empty()) return 999;
    return decimal(parts.back()).value_or(999);
}

}  // namespace velmora
