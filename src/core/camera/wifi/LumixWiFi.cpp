// The remote as a whole: its published values, the camera address and the connection's life.

#include "camera/wifi/LumixWiFi.h"

#include "camera/wifi/UdpListener.h"

#include "util/Localized.h"
#include "util/UserDefaults.h"

namespace velmora {
namespace {

constexpr const char* kHostKey = "lumixWiFiHost";

// Trims spaces and tabs at both ends and keeps those between: " a b\t" gives "a b", and text of
// blanks alone gives an empty string.
std::string withoutBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

LumixWiFi::FetchResult realFetch(const LumixWiFi::FetchRequest& request) {
    // Filled by position, so the default maxBody has to be spelled out to reach `cancelled` behind
    // it.
    HttpGetRequest get{request.url, {}, request.timeout, HttpGetRequest{}.maxBody, request.cancelled};
    if (request.session) get.headers.emplace_back("X-SESSION_ID", *request.session);
    auto reply = httpGet(get);
    if (!reply) return tl::unexpected(reply.error());
    // The HTTP status is not passed on; only a failed transfer is an error here.
    return repairUtf8(reply->body);
}

}  // namespace

void LumixWiFi::Task::cancel() {
    // Set before waking, so the woken step already sees the cancellation. The exchange empties
    // `wake` first, which makes a second cancel() wake nothing.
    cancelled = true;
    if (auto waking = std::exchange(wake, nullptr)) waking();
}

LumixWiFi::LumixWiFi(MainLoop& loop, UserDefaults& defaults, Ports ports, Fetcher fetcher)
    : m_loop(loop),
      m_defaults(defaults),
      m_ports(ports),
      m_fetcher(fetcher ? std::move(fetcher) : Fetcher(realFetch)),
      m_host(defaults.string(kHostKey).value_or(directHost)),
      m_lastSuccess(loop.now()) {}

LumixWiFi::~LumixWiFi() {
    m_closing->store(true);
    if (m_settingsTask) m_settingsTask->wake = nullptr;  // its pending wait holds the task
}

std::string LumixWiFi::currentHost() const { return withoutBlanks(m_host); }

void LumixWiFi::setHost(std::string host) {
    m_defaults.setString(kHostKey, host);
    publish(m_host, std::move(host));
}

// The weak pointer guards a small cell holding the remote's address, not the remote itself.
// Locking it does not keep the remote alive, so the result must run on the main loop's thread,
// where the remote lives.
std::function<void()> LumixWiFi::guarded(std::function<void(LumixWiFi&)> work) const {
    return [self = std::weak_ptr<LumixWiFi*>(m_self), work = std::move(work)] {
        if (const auto remote = self.lock()) work(**remote);
    };
}

void LumixWiFi::connect() {
    disconnect(true);
    // disconnect() has already raised the number once: from 4 it goes to 5 and here to 6, so steps
    // still carrying 4 are no longer current.
    const std::int64_t gen = ++m_generation;
    const std::string host = withoutBlanks(m_host);
    setState({State::Kind::connecting, {}});
    log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: tìm máy ảnh ở %@…"), {host}), false);
    registerCamera(host, gen);
}

void LumixWiFi::disconnect(bool quiet) {
    // Taken first, because the state is reset further down while the log line at the end still
    // needs the answer.
    const bool wasConnected = isConnected();
    ++m_generation;  // ends the attempt's steps and the keep-alive, each at its next turn
    if (auto task = std::exchange(m_keepAliveTask, nullptr)) task->cancel();
    // Sent while the session id is still there; the reply is ignored.
    if (m_streaming && wasConnected)
        fetch(commandURL(currentHost(), "mode=stopstream"), m_sessionID, 3, [](FetchResult) {});
    stopStreamLocally();
    m_sessionID.reset();
    if (m_state.kind != State::Kind::off) setState({});
    publish(m_cameraMode, std::optional<std::string>());
    publish(m_battery, std::optional<std::string>());
    publish(m_recording, false);
    if (auto task = std::exchange(m_settingsTask, nullptr)) task->cancel();
    if (auto task = std::exchange(m_importTask, nullptr)) task->cancel();
    m_importsPending = 0;
    m_importing = false;
    publish(m_settings, std::vector<WiFiSetting>());
    m_menuValues.clear();
    if (wasConnected && !quiet) log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: đã ngắt máy ảnh.")), false);
}

void LumixWiFi::fail(const std::string& message) {
    if (auto task = std::exchange(m_keepAliveTask, nullptr)) task->cancel();
    stopStreamLocally();
    // Dropped before the failed state is published, so onChange does not see that state with an
    // old session.
    m_sessionID.reset();
    setState(State::failed(message));
    log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: %@"), {message}), true);
}

}  // namespace velmora
