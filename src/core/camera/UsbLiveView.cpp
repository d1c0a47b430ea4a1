/*
 * Runs USB live view as a chain of queued PTP jobs: the start command leads to a frame request,
 * and each frame, or each delayed retry after a miss, leads to the next. Every link carries the
 * generation of its run and compares it with the feed's, so a late answer cannot disturb a newer
 * run. When no USB session is open and a Wi-Fi link is connected, starting, stopping, autofocus
 * and recording are passed to that link instead. Recording state is kept by the host and changed
 * both by commands sent here and by events from the camera.
 */
#include "camera/UsbLiveView.h"

#include "camera/TetherLog.h"
#include "camera/vendors/Lumix.h"
#include "util/Localized.h"

#include <algorithm>
#include <cstdio>

namespace velmora {
namespace {

constexpr std::uint16_t kLumixMovieEvent = 0xC103;
constexpr std::uint16_t kLumixClipWritten = 0xC217;
constexpr std::uint32_t kLumixMovieState = 0x06000030;
constexpr int kLumixMaxSharpWidth = 1280;
constexpr std::chrono::milliseconds kFailureRetry{200};

// Answers that mean "no picture yet" rather than a failure.
bool isWait(const LiveViewProtocol& protocol, std::uint16_t response) {
    // Device busy counts as a wait for every maker; the protocol's list adds the answers peculiar
    // to one.
    return response == UsbLiveView::kDeviceBusy ||
           std::find(protocol.waitAnswers.begin(), protocol.waitAnswers.end(), response) != protocol.waitAnswers.end();
}

// Fills only the code, parameters and outgoing data; label, timeout and callbacks remain the
// caller's job.
void setCommand(PTPJob& job, const PtpCommand& command) {
    job.code = command.code;
    job.params = command.params;
    job.outData = command.data;
}

}  // namespace

// Yields a protocol only with an open session, known device information and a maker entry that has
// live view. Where the entry names a required operation, the camera must also list it as
// supported.
std::optional<LiveViewProtocol> liveViewProtocolFor(bool sessionOpen, const std::optional<PTP::DeviceInfo>& info,
                                                    const VendorEntry& maker) {
    if (!sessionOpen || !info || !maker.liveView) return std::nullopt;
    if (maker.liveView->needsOperation && !info->supports(*maker.liveView->needsOperation)) return std::nullopt;
    return maker.liveView;
}

// m_self is a shared handle to this object. Callbacks hold it weakly, so they can tell once the
// object is gone.
UsbLiveView::UsbLiveView(VendorHost& host, LiveViewRun& feed, Hooks hooks)
    : m_host(host), m_feed(feed), m_hooks(std::move(hooks)), m_self(std::make_shared<UsbLiveView*>(this)) {}

UsbLiveView::~UsbLiveView() = default;

void UsbLiveView::queue(PTPJob job, bool urgent) { m_host.enqueue(std::move(job), urgent); }

// Live view ---------------------------------------------------------------------------------------

bool UsbLiveView::overWiFi() const { return !m_host.sessionOpen() && m_hooks.wifi && m_hooks.wifi->isConnected(); }

void UsbLiveView::start() {
    if (overWiFi()) return m_hooks.wifi->startLiveView();
    const auto protocol = m_hooks.protocol();
    // A second start during a run changes nothing.
    if (!protocol || m_feed.on()) return;
    m_feed.reset();
    m_feed.setOn(true);
    m_feed.setProblem(std::nullopt);
    // Read after the reset, so the callbacks below carry the number of the new run.
    const std::uint64_t generation = m_feed.generation();
    m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Bật live view…")), false);

    const std::string label = "Live view (" + protocol->name + ")";
    // Without a start command the frames can be asked for at once.
    if (!protocol->start) {
        m_host.append(label, false);
        return requestFrame(generation);
    }
    // The size query is queued ahead of the start command. Its failure is ignored: the run then
    // goes on with the size the camera already has.
    if (protocol->picksFrameSize && canSend()) {
        PTPJob sizes;
        sizes.code = Lumix::getLiveViewParameters;
        sizes.params = {Lumix::liveViewSizes};
        sizes.quiet = true;
        sizes.timeout = kStartTimeout;
        sizes.completion = guarded([this, generation](const Bytes& data, const std::optional<PTP::Container>&) {
            chooseSize(generation, data);
        });
        sizes.failure = [](const CommandError&) {};
        queue(std::move(sizes), false);
    }
    if (!canSend()) return m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
    PTPJob begin;
    setCommand(begin, *protocol->start);
    begin.label = label;
    begin.timeout = kStartTimeout;
    // The first frame is requested only once the camera has accepted the start command.
    begin.completion =
        guarded([this, generation](const Bytes&, const std::optional<PTP::Container>&) { requestFrame(generation); });
    begin.failure = guarded([this, generation](const CommandError& error) { startFailed(generation, error); });
    queue(std::move(begin), false);
}

void UsbLiveView::startFailed(std::uint64_t generation, const CommandError& error) {
    // A late refusal from an earlier run must not switch off the current one.
    if (m_feed.generation() != generation) return;
    m_feed.reset();
    m_feed.setProblem(localized(
        QT_TRANSLATE_NOOP("Velmora", "Máy ảnh không bật được live view (%@). Xoay núm về chế độ chụp ảnh rồi thử lại."),
        {error.message}));
}

// The widest size the camera offers, within 1280 when sharp frames are off; it goes in ahead of
// the start command already queued.
void UsbLiveView::chooseSize(std::uint64_t generation, const Bytes& data) {
    if (m_feed.generation() != generation) return;
    const auto sizes = Lumix::parseLiveViewSizes(data);
    std::string listed;
    for (const auto& size : sizes)
        listed += (listed.empty() ? "" : ", ") + std::to_string(size.width) + "×" + std::to_string(size.height) + "@" +
                  std::to_string(size.freq);
    m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Live view: cỡ có thể chọn %@"), {listed}), false);
    std::optional<Lumix::LiveViewSize> chosen;
    for (const auto& size : sizes) {
        // With widths 640, 1280 and 1920 on offer, 1280 is chosen when sharp frames are off and
        // 1920 when they are on. If every size is too wide nothing is chosen and the camera's
        // setting stays.
        if (!m_hooks.sharp() && size.width > kLumixMaxSharpWidth) continue;
        // The strict comparison keeps the first of several sizes with the same width.
        if (!chosen || size.width > chosen->width) chosen = size;
    }
    if (!chosen) return;
    m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Live view: chọn %lld×%lld"),
                            {std::to_string(chosen->width), std::to_string(chosen->height)}),
                  false);
    if (!canSend()) return;
    PTPJob set;
    set.code = Lumix::setLiveViewParameters;
    set.params = {Lumix::liveViewSize};
    set.outData = Lumix::liveViewSizeData(*chosen);
    set.quiet = true;
    set.timeout = kStartTimeout;
    // A refused size is not an error for the user, since frames still come in the old size.
    set.failure = [](const CommandError&) {};
    queue(std::move(set), true);
}

// Each step of the chain passes through here. Returning without queuing a job is what ends the
// chain, whether because the feed is off, another run has begun, or the protocol or the connection
// is gone.
void UsbLiveView::requestFrame(std::uint64_t generation) {
    const auto protocol = m_hooks.protocol();
    if (!m_feed.on() || m_feed.generation() != generation || !protocol || !canSend()) return;
    PTPJob job;
    setCommand(job, protocol->frame);
    job.quiet = true;
    job.timeout = kFrameTimeout;
    job.background = true;
    // Both callbacks share one copy of the protocol the request was made with, so the answer is
    // judged by the same rules even if the hook returns something else by then.
    auto asked = std::make_shared<const LiveViewProtocol>(*protocol);
    job.completion = guarded([this, generation, asked](const Bytes& data, const std::optional<PTP::Container>&) {
        frameReceived(generation, *asked, data);
    });
    job.failure = guarded([this, generation, asked](const CommandError& error) {
        // Only an answer from the camera can count as a wait. An error without a response code
        // counts as a failure.
        const bool busy = error.responseCode && isWait(*asked, *error.responseCode);
        frameFailed(generation, busy, error.message, *asked);
    });
    queue(std::move(job), false);
}

void UsbLiveView::frameReceived(std::uint64_t generation, const LiveViewProtocol& protocol, const Bytes& data) {
    if (m_feed.generation() != generation) return;
    // A transfer can succeed and still hold no picture; the protocol decides whether that counts
    // as a wait or a failure.
    const auto jpeg = Lumix::liveViewJPEG(data);
    if (!jpeg)
        return frameFailed(generation, protocol.emptyFrameIsWait,
                           localized(QT_TRANSLATE_NOOP("Velmora", "khung hình không có ảnh JPEG")), protocol);
    // Both counters restart with each picture, so the limits apply to misses since the last good
    // frame and not to the whole run.
    m_feed.failures = 0;
    m_feed.waits = 0;
    m_feed.show(*jpeg);
    if (protocol.readsMeter) readMeter();
    requestFrame(generation);
}

// Counts one miss, then either ends the run with a message or schedules another request. Waits and
// failures have separate limits, and neither kind clears the other's count.
void UsbLiveView::frameFailed(std::uint64_t generation, bool busy, const std::string& message,
                              const LiveViewProtocol& protocol) {
    if (m_feed.generation() != generation || !m_feed.on()) return;
    (busy ? m_feed.waits : m_feed.failures) += 1;
    std::optional<std::string> ended;
    if (m_feed.waits >= kMaxWaits) {
        ended = localized(QT_TRANSLATE_NOOP("Velmora",
                                            "Máy ảnh không gửi hình live view qua cáp. Bật chế độ điều khiển từ máy "
                                            "tính (PC Remote / Tether) trên máy rồi thử lại."));
    } else if (m_feed.failures >= kMaxFailures) {
        ended = localized(QT_TRANSLATE_NOOP("Velmora", "Live view dừng: %@"), {message});
    }
    if (ended) {
        m_host.append(*ended, true);
        // The reset also invalidates the run for this function's own check at the top, so a
        // further miss cannot report the end twice.
        m_feed.reset();
        m_feed.setProblem(ended);
        return;
    }
    // A waiting camera is asked again at the protocol's pace, a failed request after 200 ms.
    const auto delay = busy ? protocol.waitRetry : kFailureRetry;
    // The run may be stopped during the delay; requestFrame checks again before it sends.
    m_host.mainLoop().after(delay, guarded([this, generation] { requestFrame(generation); }));
}

void UsbLiveView::readMeter() {
    const auto now = m_host.mainLoop().now();
    // The first call of a run has no time to compare with and goes through. Afterwards frames
    // arriving within kMeterEvery, its exact end included, skip the read, so metering does not
    // follow every frame.
    if (m_feed.meterAt && now - *m_feed.meterAt <= kMeterEvery) return;
    // Stamped before the connection check, so an attempt that cannot be sent also waits out the
    // interval.
    m_feed.meterAt = now;
    if (!canSend()) return;
    PTPJob job;
    job.code = Lumix::getProperty;
    job.params = {Lumix::meteringInfo};
    job.quiet = true;
    job.timeout = kMeterTimeout;
    job.background = true;
    job.completion = guarded([this](const Bytes& data, const std::optional<PTP::Container>&) {
        if (!m_feed.on()) return;
        // Logs only readings whose raw bytes changed, and only up to the limit, so a steady or
        // flickering meter does not flood the log.
        if (m_feed.meterRaw != data && m_feed.meterLogs < kMeterLogLimit) {
            ++m_feed.meterLogs;
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Đo sáng 0x020000B0: %@"), {TetherLog::hexDump(data)}),
                          false);
        }
        m_feed.meterRaw = data;
        const auto thirds = Lumix::meterThirds(data);
        // The feed is touched only when the decoded value differs, since different raw bytes can
        // give the same reading.
        if (thirds != m_feed.meterThirds()) m_feed.setMeterThirds(thirds);
    });
    // A failed read clears the value rather than leaving an outdated one in place.
    job.failure = guarded([this](const CommandError&) { m_feed.setMeterThirds(std::nullopt); });
    queue(std::move(job), false);
}

void UsbLiveView::stop() {
    if (overWiFi()) return m_hooks.wifi->stopLiveView();
    if (!m_feed.on()) return;
    // The feed is switched off before the camera is told, so live view ends here even when the
    // stop command cannot be sent or is refused.
    m_feed.reset();
    if (!m_host.sessionOpen() || !canSend()) return;
    const auto protocol = m_hooks.protocol();
    if (!protocol || !protocol->stop) return;
    PTPJob job;
    setCommand(job, *protocol->stop);
    job.quiet = true;
    job.timeout = kStartTimeout;
    job.failure = [](const CommandError&) {};
    queue(std::move(job), false);
}

// Autofocus and movies -----------------------------------------------------------------------------

void UsbLiveView::autofocus() {
    if (overWiFi()) return m_hooks.wifi->autofocus();
    const auto protocol = m_hooks.protocol();
    if (!protocol || !canSend()) return;
    PTPJob job;
    setCommand(job, protocol->autofocus);
    // Some protocols need a second command to end the half press. It is copied into the callbacks
    // because the local protocol is gone by the time they run.
    if (const auto& letGo = protocol->autofocusRelease) {
        // The half press is let go a moment after the camera took it.
        job.completion = guarded([this, letGo = *letGo](const Bytes&, const std::optional<PTP::Container>&) {
            m_host.mainLoop().after(kReleaseWait, guarded([this, letGo] {
                                        // Checked again because the connection may have ended
                                        // during the wait.
                                        if (!canSend()) return;
                                        PTPJob release;
                                        setCommand(release, letGo);
                                        release.quiet = true;
                                        release.timeout = kStartTimeout;
                                        release.failure = [](const CommandError&) {};
                                        queue(std::move(release), true);
                                    }));
        });
    }
    job.label = "AF";
    job.quiet = true;
    job.timeout = kStartTimeout;
    // The release is tied to the completion, so a refused autofocus is only logged and no release
    // follows.
    job.failure = guarded([this](const CommandError& error) { m_host.append("AF: " + error.message, true); });
    queue(std::move(job), true);
}

void UsbLiveView::toggleRecording(std::function<void(std::optional<std::string>)> done) {
    if (overWiFi()) {
        m_hooks.wifi->toggleRecording();
        // The Wi-Fi call returns no outcome here, so the caller is told at once that there is no
        // error.
        return done(std::nullopt);
    }
    const auto protocol = m_hooks.protocol();
    if (!protocol) return done(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh này chưa quay được từ app.")));
    // The direction is fixed now and captured, so the completion reports the command that was sent
    // even if the host's state changes meanwhile.
    const bool starting = !m_host.recording();
    if (!canSend()) return;
    PTPJob job;
    setCommand(job, starting ? protocol->movieStart : protocol->movieStop);
    job.label = "Quay";
    job.quiet = true;
    job.timeout = kStartTimeout;
    // Success and failure both need the one callback, so they share its ownership.
    auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
    std::weak_ptr<UsbLiveView*> weak = m_self;
    // The weak handle guards only the use of the host; the caller's callback runs even after this
    // object is gone.
    job.completion = [this, weak, shared, starting](const Bytes&, const std::optional<PTP::Container>&) {
        if (weak.lock()) {
            m_host.recordToggled(starting);
            m_host.append(starting ? localized(QT_TRANSLATE_NOOP("Velmora", "Quay: bắt đầu"))
                                   : localized(QT_TRANSLATE_NOOP("Velmora", "Quay: dừng")),
                          false);
        }
        (*shared)(std::nullopt);
    };
    job.failure = [this, weak, shared](const CommandError& error) {
        if (weak.lock())
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Quay: máy ảnh không nhận (%@)"), {error.message}),
                          false);
        (*shared)(localized(
            QT_TRANSLATE_NOOP(
                "Velmora",
                "Máy ảnh không bắt đầu quay (%@). Xoay núm sang chế độ quay phim, kiểm tra thẻ nhớ rồi thử lại."),
            {error.message}));
    };
    queue(std::move(job), true);
}

// A movie started or stopped on the camera itself; a report just after our own command is its echo.
void UsbLiveView::lumixMovieEvent(const PTP::Container& event) {
    if (event.code == kLumixClipWritten) {
        // The clip report matters only while a recording is believed to run; otherwise it would
        // log a stop that had no start.
        if (!m_host.recording()) return;
        m_host.setRecording(false);
        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Quay: máy ảnh đã ghi clip")), false);
        return;
    }
    // The parameter list is tested for emptiness before its first entry is read.
    if (event.code != kLumixMovieEvent || event.params.empty() || event.params[0] != kLumixMovieState) return;
    // This read serves the log alone. The state change below does not wait for its answer.
    if (canSend()) {
        PTPJob job;
        job.code = Lumix::getProperty;
        job.params = {kLumixMovieState};
        job.quiet = true;
        job.timeout = kStartTimeout;
        job.completion = guarded([this](const Bytes& data, const std::optional<PTP::Container>&) {
            std::string dump;
            // At most 24 bytes are dumped, each as two hex digits.
            for (std::size_t i = 0; i < std::min<std::size_t>(data.size(), 24); ++i) {
                char byte[4];
                std::snprintf(byte, sizeof byte, "%02X", data[i]);
                dump += (i ? " " : "") + std::string(byte);
            }
            m_host.append("LUMIX 0x06000030: " + dump, false);
        });
        job.failure = [](const CommandError&) {};
        queue(std::move(job), false);
    }
    const auto toggled = m_host.recordToggledAt();
    // Counts as a start on the camera only if nothing is being recorded and our last toggle is
    // absent or older than kEchoWindow. The same event during a recording changes nothing; the
    // clip report above marks the end.
    if ((!toggled || m_host.mainLoop().now() - *toggled > kEchoWindow) && !m_host.recording()) {
        m_host.setRecording(true);
        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Quay: bắt đầu (trên máy ảnh)")), false);
    }
}

}  // namespace velmora
