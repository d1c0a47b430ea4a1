// Live view over Wi-Fi: the camera streams one JPEG picture per UDP datagram to a port opened
// here; a watchdog run after every keep-alive poll reopens a stream that has gone quiet.

#include "camera/wifi/LumixWiFi.h"

#include "camera/vendors/Lumix.h"
#include "camera/wifi/UdpListener.h"
#include "util/Localized.h"

namespace velmora {

// Starting live view marks the feed as on and hands a fresh task to openStream, which settles the
// camera's mode before startStream binds a listener and tells the camera its port. Datagrams then
// travel from the listener through the main loop to handleDatagram, which cuts out the picture and
// shows it. The task cancels pending steps of one stream, while the generation rejects work from
// an earlier connection. watchStream restarts the same chain with a new task when pictures stop.
std::optional<std::uint16_t> LumixWiFi::liveViewPort() const {
    if (!m_listener) return std::nullopt;
    return m_listener->port();
}

std::optional<Bytes> LumixWiFi::liveViewJPEG(std::span<const std::uint8_t> datagram) {
    if (datagram.size() <= 40) return std::nullopt;
    // Bytes 30 and 31 hold a big-endian length of extra header after the first 32 bytes. With 0x01
    // and 0x0C, extra is 268 and the picture starts at 300.
    const std::size_t extra = std::size_t(datagram[30]) << 8 | datagram[31];
    const std::size_t start = 32 + extra;
    // The last byte read is at extra + 34, so this bound must come before the three marker checks.
    if (extra + 35 < datagram.size() && datagram[start] == 0xFF && datagram[start + 1] == 0xD8 &&
        datagram[start + 2] == 0xFF)
        return Bytes(datagram.begin() + std::ptrdiff_t(start), datagram.end());
    return Lumix::liveViewJPEG(datagram);
}

void LumixWiFi::startLiveView() {
    if (!isConnected() || !m_feed || m_feed->on()) return;
    m_feed->reset();
    m_feed->setOn(true);
    m_feed->setProblem(std::nullopt);
    m_streaming = true;
    m_streamTask = std::make_shared<Task>();
    openStream(m_streamTask, currentHost(), m_generation);
}

void LumixWiFi::stopLiveView() {
    if (!m_streaming) return;
    const std::string host = currentHost();
    // The host and session are taken before the local teardown; the camera's answer is ignored
    // because this side is already closed.
    const auto session = m_sessionID;
    stopStreamLocally();
    fetch(commandURL(host, "mode=stopstream"), session, 3, [](FetchResult) {});
}

void LumixWiFi::stopStreamLocally() {
    if (auto task = std::exchange(m_streamTask, nullptr)) task->cancel();
    m_listener.reset();
    // The feed is reset only if a stream was running, so the flag must be read before it is
    // cleared.
    if (m_streaming && m_feed) m_feed->reset();
    m_streaming = false;
}

void LumixWiFi::openStream(std::shared_ptr<Task> task, std::string host, std::int64_t gen, int modeWaits) {
    if (task->cancelled) return;
    // The mode stays empty until a keep-alive reply fills it in, so this polls a limited number of
    // times. If it is still empty then, the recmode command is sent anyway.
    if (!m_cameraMode && modeWaits < kModeWaits) {
        m_loop.after(kModeWait, guarded([task, host, gen, modeWaits](LumixWiFi& remote) {
                         remote.openStream(task, host, gen, modeWaits + 1);
                     }));
        return;
    }
    if (!isCurrent(gen) || !feedOn()) return;
    if (m_cameraMode == "rec") return startStream(task, host, gen);
    command(host, "mode=camcmd&value=recmode", [this, task, host, gen](const std::string& code) {
        if (task->cancelled) return;
        log("Wi-Fi: recmode → " + code, !code.starts_with("ok"));
        startStream(task, host, gen);
    });
}

void LumixWiFi::startStream(std::shared_ptr<Task> task, const std::string& host, std::int64_t gen) {
    if (!isCurrent(gen) || !feedOn()) return;
    const auto port = bindUDP(host, gen);
    if (!port) {
        m_feed->reset();
        m_feed->setProblem(localized(QT_TRANSLATE_NOOP("Velmora", "Không mở được cổng nhận live view.")));
        return;
    }
    // Both clocks start before the request goes out, which gives a new stream its full grace
    // period in watchStream.
    m_lastStreamStart = m_lastFrame = m_loop.now();
    command(host, "mode=startstream&value=" + std::to_string(*port), [this, task, port, gen](const std::string& code) {
        if (task->cancelled) return;
        log("Wi-Fi: live view (UDP " + std::to_string(*port) + ") → " + code, code != "ok");
        if (code == "ok" || !isCurrent(gen)) return;
        stopStreamLocally();
        setFeedProblem(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh không bật được live view (%@)."), {code}));
    });
}

std::optional<std::uint16_t> LumixWiFi::bindUDP(const std::string& host, std::int64_t gen) {
    m_listener.reset();
    // Datagrams cross to the main loop one task each; while the loop is behind, newer ones are
    // dropped instead of piling up.
    auto received = [self = std::weak_ptr<LumixWiFi*>(m_self), loop = &m_loop, waiting = m_datagramsWaiting,
                     gen](Bytes datagram) {
        // fetch_add returns the count before this datagram, so a datagram finding the limit
        // already reached takes its own increment back.
        if (waiting->fetch_add(1) >= kMostDatagramsWaiting) {
            waiting->fetch_sub(1);
            return;
        }
        loop->post([self, waiting, gen, datagram = std::move(datagram)] {
            waiting->fetch_sub(1);
            if (const auto remote = self.lock()) (*remote)->handleDatagram(datagram, gen);
        });
    };
    m_listener = UdpListener::open(m_ports.liveViewAddress, host, std::move(received));
    if (!m_listener) return std::nullopt;
    return m_listener->port();
}

void LumixWiFi::handleDatagram(const Bytes& datagram, std::int64_t gen) {
    if (!isCurrent(gen) || !m_streaming || !feedOn()) return;
    const auto jpeg = liveViewJPEG(datagram);
    if (!jpeg) return;
    // Only a datagram that yields a picture counts as a frame; others do not hold off the
    // watchdog.
    m_lastFrame = m_loop.now();
    m_feed->show(*jpeg);
}

void LumixWiFi::watchStream(const std::string& host, std::int64_t gen) {
    if (!m_streaming || m_importing || !feedOn() || !m_listener) return;
    const auto now = m_loop.now();
    // Both times must have run out: no recent picture and no recent start, so a slow restart is
    // not itself restarted at every poll.
    if (now - m_lastFrame <= kFrameStall || now - m_lastStreamStart <= kStreamRestart) return;
    setFeedProblem(
        m_cameraMode == "play"
            ? localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đang ở chế độ xem lại — đang chuyển về chế độ chụp…"))
            : localized(QT_TRANSLATE_NOOP("Velmora", "Không nhận được hình từ máy ảnh — đang thử lại…")));
    m_lastStreamStart = now;
    // Without a listener this watchdog returns early, until startStream has bound a new one.
    m_listener.reset();
    if (auto task = std::exchange(m_streamTask, nullptr)) task->cancel();
    m_streamTask = std::make_shared<Task>();
    openStream(m_streamTask, host, gen);
}

}  // namespace velmora
