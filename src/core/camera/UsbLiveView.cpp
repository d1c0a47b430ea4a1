#include "camera/UsbLiveView.h"

#include "camera/TetherLog.h"
#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/Lumix.h"
#include "util/Localized.h"

#include <algorithm>
#include <cstdio>

namespace velmora {
namespace {

constexpr std::uint16_t kCanonViewFinder = 0x9153;
constexpr std::uint16_t kCanonAutofocus = 0x9154;
constexpr std::uint32_t kCanonOutputDevice = 0xD1B0;
constexpr std::uint16_t kNikonStart = 0x9201;
constexpr std::uint16_t kNikonEnd = 0x9202;
constexpr std::uint16_t kNikonImage = 0x9203;
constexpr std::uint16_t kNikonAutofocus = 0x90C1;
constexpr std::uint16_t kNikonMovieStart = 0x920A;
constexpr std::uint16_t kNikonMovieEnd = 0x920B;
constexpr std::uint16_t kSonyControl = 0x9207;
constexpr std::uint32_t kSonyHalfPress = 0xD2C1;
constexpr std::uint32_t kSonyMovie = 0xD2C8;
constexpr std::uint32_t kSonyLiveHandle = 0xFFFFC002;
constexpr std::uint16_t kLumixMovie = 0x940C;
constexpr std::uint32_t kLumixMovieStart = 0x07000011;
constexpr std::uint32_t kLumixMovieStop = 0x07000012;
constexpr std::uint16_t kLumixMovieEvent = 0xC103;
constexpr std::uint16_t kLumixClipWritten = 0xC217;
constexpr std::uint32_t kLumixMovieState = 0x06000030;
constexpr int kLumixMaxSharpWidth = 1280;

struct Command {
    std::uint16_t code;
    std::vector<std::uint32_t> params;
    std::optional<Bytes> data;
};

Command frameRequest(LiveViewProtocol dialect) {
    switch (dialect) {
    case LiveViewProtocol::lumix: return {Lumix::liveViewImage, {}, {}};
    case LiveViewProtocol::canon: return {kCanonViewFinder, {0x00200000, 0, 0}, {}};
    case LiveViewProtocol::nikon: return {kNikonImage, {}, {}};
    case LiveViewProtocol::sony: return {PTP::getObject, {kSonyLiveHandle}, {}};
    }
    return {};
}

// Answers that mean "no picture yet" rather than a failure.
bool isWait(LiveViewProtocol dialect, std::uint16_t response) {
    switch (dialect) {
    case LiveViewProtocol::lumix: return response == UsbLiveView::kDeviceBusy;
    case LiveViewProtocol::canon: return response == UsbLiveView::kDeviceBusy || response == 0xA102;
    case LiveViewProtocol::nikon: return response == UsbLiveView::kDeviceBusy || response == 0xA00B;
    case LiveViewProtocol::sony:
        return response == 0x2009 || response == 0x200F || response == UsbLiveView::kDeviceBusy;
    }
    return false;
}

Bytes le16(std::uint16_t value) { return {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)}; }

}  // namespace

std::optional<LiveViewProtocol> liveViewProtocolFor(bool sessionOpen, const std::optional<PTP::DeviceInfo>& info,
                                                    CameraVendor maker, bool isCanonEOS) {
    if (!sessionOpen || !info) return std::nullopt;
    switch (maker) {
    case CameraVendor::panasonic: return LiveViewProtocol::lumix;
    case CameraVendor::canon:
        return isCanonEOS && info->supports(kCanonViewFinder) ? std::optional(LiveViewProtocol::canon) : std::nullopt;
    case CameraVendor::nikon:
        return info->supports(kNikonImage) ? std::optional(LiveViewProtocol::nikon) : std::nullopt;
    case CameraVendor::sony: return LiveViewProtocol::sony;
    default: return std::nullopt;
    }
}

UsbLiveView::UsbLiveView(VendorHost& host, LiveViewRun& feed, Hooks hooks)
    : m_host(host), m_feed(feed), m_hooks(std::move(hooks)), m_self(std::make_shared<UsbLiveView*>(this)) {}

UsbLiveView::~UsbLiveView() = default;

void UsbLiveView::queue(PTPJob job, bool urgent) { m_host.enqueue(std::move(job), urgent); }

// Live view ---------------------------------------------------------------------------------------

bool UsbLiveView::overWiFi() const { return !m_host.sessionOpen() && m_hooks.wifi && m_hooks.wifi->isConnected(); }

void UsbLiveView::start() {
    if (overWiFi()) return m_hooks.wifi->startLiveView();
    const auto dialect = m_hooks.protocol();
    if (!dialect || m_feed.on()) return;
    m_feed.reset();
    m_feed.setOn(true);
    m_feed.setProblem(std::nullopt);
    const std::uint64_t generation = m_feed.generation();
    m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Bật live view…")), false);

    if (*dialect == LiveViewProtocol::sony) {
        m_host.append("Live view (Sony)", false);
        return requestFrame(generation);
    }
    if (*dialect == LiveViewProtocol::lumix && canSend()) {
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
    if (!canSend()) return m_host.append(localized("Chưa mở phiên với máy ảnh."), true);
    PTPJob begin;
    switch (*dialect) {
    case LiveViewProtocol::lumix:
        begin.code = Lumix::liveView;
        begin.params = {Lumix::liveViewStart};
        begin.label = "Live view (Panasonic)";
        break;
    case LiveViewProtocol::canon:
        begin.code = CanonEOS::setDevicePropValueEx;
        begin.outData = CanonEOS::setData(kCanonOutputDevice, 2);
        begin.label = "Live view (Canon)";
        break;
    case LiveViewProtocol::nikon:
        begin.code = kNikonStart;
        begin.label = "Live view (Nikon)";
        break;
    case LiveViewProtocol::sony: break;
    }
    begin.timeout = kStartTimeout;
    begin.completion =
        guarded([this, generation](const Bytes&, const std::optional<PTP::Container>&) { requestFrame(generation); });
    begin.failure = guarded([this, generation](const CommandError& error) { startFailed(generation, error); });
    queue(std::move(begin), false);
}

void UsbLiveView::startFailed(std::uint64_t generation, const CommandError& error) {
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
    m_host.append("Live view: cỡ có thể chọn " + listed, false);
    std::optional<Lumix::LiveViewSize> chosen;
    for (const auto& size : sizes) {
        if (!m_hooks.sharp() && size.width > kLumixMaxSharpWidth) continue;
        if (!chosen || size.width > chosen->width) chosen = size;
    }
    if (!chosen) return;
    m_host.append("Live view: chọn " + std::to_string(chosen->width) + "×" + std::to_string(chosen->height), false);
    if (!canSend()) return;
    PTPJob set;
    set.code = Lumix::setLiveViewParameters;
    set.params = {Lumix::liveViewSize};
    set.outData = Lumix::liveViewSizeData(*chosen);
    set.quiet = true;
    set.timeout = kStartTimeout;
    set.failure = [](const CommandError&) {};
    queue(std::move(set), true);
}

void UsbLiveView::requestFrame(std::uint64_t generation) {
    const auto dialect = m_hooks.protocol();
    if (!m_feed.on() || m_feed.generation() != generation || !dialect || !canSend()) return;
    const Command request = frameRequest(*dialect);
    PTPJob job;
    job.code = request.code;
    job.params = request.params;
    job.quiet = true;
    job.timeout = kFrameTimeout;
    job.background = true;
    const LiveViewProtocol d = *dialect;
    job.completion = guarded([this, generation, d](const Bytes& data, const std::optional<PTP::Container>&) {
        frameReceived(generation, d, data);
    });
    job.failure = guarded([this, generation, d](const CommandError& error) {
        const bool busy = error.responseCode && isWait(d, *error.responseCode);
        frameFailed(generation, busy, error.message, d);
    });
    queue(std::move(job), false);
}

void UsbLiveView::frameReceived(std::uint64_t generation, LiveViewProtocol dialect, const Bytes& data) {
    if (m_feed.generation() != generation) return;
    const auto jpeg = Lumix::liveViewJPEG(data);
    if (!jpeg)
        return frameFailed(generation, dialect != LiveViewProtocol::lumix,
                           localized(QT_TRANSLATE_NOOP("Velmora", "khung hình không có ảnh JPEG")), dialect);
    m_feed.failures = 0;
    m_feed.waits = 0;
    m_feed.show(*jpeg);
    readMeter();
    requestFrame(generation);
}

void UsbLiveView::frameFailed(std::uint64_t generation, bool busy, const std::string& message,
                              LiveViewProtocol dialect) {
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
        m_feed.reset();
        m_feed.setProblem(ended);
        return;
    }
    using namespace std::chrono_literals;
    const auto delay = !busy ? 200ms : dialect == LiveViewProtocol::lumix ? 50ms : 15ms;
    m_host.mainLoop().after(delay, guarded([this, generation] { requestFrame(generation); }));
}

void UsbLiveView::readMeter() {
    if (!m_hooks.isPanasonic()) return;
    const auto now = m_host.mainLoop().now();
    if (m_feed.meterAt && now - *m_feed.meterAt <= kMeterEvery) return;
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
        if (m_feed.meterRaw != data && m_feed.meterLogs < kMeterLogLimit) {
            ++m_feed.meterLogs;
            m_host.append("Đo sáng 0x020000B0: " + TetherLog::hexDump(data), false);
        }
        m_feed.meterRaw = data;
        const auto thirds = Lumix::meterThirds(data);
        if (thirds != m_feed.meterThirds()) m_feed.setMeterThirds(thirds);
    });
    job.failure = guarded([this](const CommandError&) { m_feed.setMeterThirds(std::nullopt); });
    queue(std::move(job), false);
}

void UsbLiveView::stop() {
    if (overWiFi()) return m_hooks.wifi->stopLiveView();
    if (!m_feed.on()) return;
    m_feed.reset();
    if (!m_host.sessionOpen() || !canSend()) return;
    const auto dialect = m_hooks.protocol();
    if (!dialect || *dialect == LiveViewProtocol::sony) return;
    PTPJob job;
    switch (*dialect) {
    case LiveViewProtocol::lumix:
        job.code = Lumix::liveView;
        job.params = {Lumix::liveViewStop};
        break;
    case LiveViewProtocol::canon:
        job.code = CanonEOS::setDevicePropValueEx;
        job.outData = CanonEOS::setData(kCanonOutputDevice, 0);
        break;
    case LiveViewProtocol::nikon: job.code = kNikonEnd; break;
    case LiveViewProtocol::sony: break;
    }
    job.quiet = true;
    job.timeout = kStartTimeout;
    job.failure = [](const CommandError&) {};
    queue(std::move(job), false);
}

// Autofocus and movies -----------------------------------------------------------------------------

void UsbLiveView::autofocus() {
    if (overWiFi()) return m_hooks.wifi->autofocus();
    const auto dialect = m_hooks.protocol();
    if (!dialect || !canSend()) return;
    PTPJob job;
    switch (*dialect) {
    case LiveViewProtocol::lumix:
        job.code = Lumix::afAE;
        job.params = {Lumix::afOneShot};
        break;
    case LiveViewProtocol::canon: job.code = kCanonAutofocus; break;
    case LiveViewProtocol::nikon: job.code = kNikonAutofocus; break;
    case LiveViewProtocol::sony:
        job.code = kSonyControl;
        job.params = {kSonyHalfPress};
        job.outData = le16(2);
        // The half press is let go a moment after the camera took it.
        job.completion = guarded([this](const Bytes&, const std::optional<PTP::Container>&) {
            m_host.mainLoop().after(kSonyReleaseWait, guarded([this] {
                                        if (!canSend()) return;
                                        PTPJob release;
                                        release.code = kSonyControl;
                                        release.params = {kSonyHalfPress};
                                        release.outData = le16(1);
                                        release.quiet = true;
                                        release.timeout = kStartTimeout;
                                        release.failure = [](const CommandError&) {};
                                        queue(std::move(release), true);
                                    }));
        });
        break;
    }
    job.label = "AF";
    job.quiet = true;
    job.timeout = kStartTimeout;
    job.failure = guarded([this](const CommandError& error) { m_host.append("AF: " + error.message, true); });
    queue(std::move(job), true);
}

void UsbLiveView::toggleRecording(std::function<void(std::optional<std::string>)> done) {
    if (overWiFi()) {
        m_hooks.wifi->toggleRecording();
        return done(std::nullopt);
    }
    const auto dialect = m_hooks.protocol();
    if (!dialect) return done(localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh này chưa quay được từ app.")));
    const bool starting = !m_host.recording();
    if (!canSend()) return;
    PTPJob job;
    switch (*dialect) {
    case LiveViewProtocol::lumix:
        job.code = kLumixMovie;
        job.params = {starting ? kLumixMovieStart : kLumixMovieStop};
        break;
    case LiveViewProtocol::canon:
        job.code = CanonEOS::setDevicePropValueEx;
        job.outData = CanonEOS::setData(CanonEOS::movieRecordStatus, starting ? 4 : 0);
        break;
    case LiveViewProtocol::nikon: job.code = starting ? kNikonMovieStart : kNikonMovieEnd; break;
    case LiveViewProtocol::sony:
        job.code = kSonyControl;
        job.params = {kSonyMovie};
        job.outData = le16(starting ? 2 : 1);
        break;
    }
    job.label = "Quay";
    job.quiet = true;
    job.timeout = kStartTimeout;
    auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
    std::weak_ptr<UsbLiveView*> weak = m_self;
    job.completion = [this, weak, shared, starting](const Bytes&, const std::optional<PTP::Container>&) {
        if (weak.lock()) {
            m_host.recordToggled(starting);
            m_host.append(starting ? "Quay: bắt đầu" : "Quay: dừng", false);
        }
        (*shared)(std::nullopt);
    };
    job.failure = [this, weak, shared](const CommandError& error) {
        if (weak.lock()) m_host.append("Quay: máy ảnh không nhận (" + error.message + ")", false);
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
        if (!m_host.recording()) return;
        m_host.setRecording(false);
        m_host.append("Quay: máy ảnh đã ghi clip", false);
        return;
    }
    if (event.code != kLumixMovieEvent || event.params.empty() || event.params[0] != kLumixMovieState) return;
    if (canSend()) {
        PTPJob job;
        job.code = Lumix::getProperty;
        job.params = {kLumixMovieState};
        job.quiet = true;
        job.timeout = kStartTimeout;
        job.completion = guarded([this](const Bytes& data, const std::optional<PTP::Container>&) {
            std::string dump;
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
    if ((!toggled || m_host.mainLoop().now() - *toggled > kEchoWindow) && !m_host.recording()) {
        m_host.setRecording(true);
        m_host.append("Quay: bắt đầu (trên máy ảnh)", false);
    }
}

}  // namespace velmora
