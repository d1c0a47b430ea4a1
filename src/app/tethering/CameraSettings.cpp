// Device information, the standard camera properties, capture and raw operations.

#include "tethering/CameraController.h"

#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <algorithm>

#include <cstdio>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Wait between two GetDeviceInfo tries. With three tries, a silent camera gets two such waits
// before the problem is shown.
constexpr std::chrono::milliseconds kDeviceInfoRetry{1500};
// Pause between a successful write and reading the properties again, so that the camera has time
// to apply the value.
constexpr std::chrono::milliseconds kReadBack{300};
constexpr int kDeviceInfoTries = 3;
constexpr std::size_t kCustomDumpBytes = 64;
constexpr const char* kSelfTimerKey = "timerSeconds";

std::string codeList(const std::vector<std::uint16_t>& codes) {
    std::string text;
    for (const auto code : codes) text += (text.empty() ? "" : " ") + PTP::hex(code);
    return text;
}

// No prefix and no leading zeros: 26 gives "1A". A 32-bit value needs at most 8 digits and the
// ending zero byte, so 16 bytes are enough.
std::string upperHex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

}  // namespace

// Asks for the device info and hands a parsed answer to deviceInfoArrived(). A failed command and
// an answer that does not parse take the same retry path, and attempt carries the count from one
// try to the next.
void CameraController::readDeviceInfo(int attempt) {
    if (!m_sessionOpen) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
        return;
    }
    auto retry = [this, attempt] {
        // The reply can come after the session closed or after another request already delivered
        // the info; neither case needs a new try or an error.
        if (!m_sessionOpen || m_deviceInfo) return;
        // Attempts 1 and 2 lead to another try after 1.5 s; when attempt 3 fails, the problem text
        // is published and the chain ends.
        if (attempt >= kDeviceInfoTries) {
            publish(m_vendorProblem,
                    std::optional(localized(QT_TRANSLATE_NOOP(
                        "Velmora",
                        "Máy ảnh không trả lời lệnh. Kiểm tra chế độ kết nối USB trên máy ảnh, rồi rút cáp cắm lại."))),
                    &CameraController::vendorProblemChanged);
            return;
        }
        m_loop.after(kDeviceInfoRetry, [this, attempt] {
            // Checked again because the session may have closed, or the info arrived, during the
            // wait.
            if (m_sessionOpen && !m_deviceInfo) readDeviceInfo(attempt + 1);
        });
    };
    PTPJob job;
    job.code = PTP::getDeviceInfo;
    job.label = "GetDeviceInfo";
    job.timeout = kCommandTimeout;
    job.completion = [this, retry](const Bytes& data, const auto&) {
        if (auto info = PTP::DeviceInfo::parse(data)) return deviceInfoArrived(std::move(*info));
        retry();
    };
    job.failure = [retry](const CommandError&) { retry(); };
    enqueue(std::move(job));
}

// Clears the old problem, logs what the camera offers, stores the info, and only then starts the
// work that depends on it: the standard properties and the vendor driver.
void CameraController::deviceInfoArrived(PTP::DeviceInfo info) {
    publish(m_vendorProblem, std::optional<std::string>(), &CameraController::vendorProblemChanged);
    append("Model: " + info.manufacturer + " " + info.model + " fw " + info.deviceVersion + " · vendor 0x" +
           upperHex(info.vendorExtensionID) + " " + info.vendorExtensionDesc);
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Lệnh hỗ trợ (%lld): %@"),
                     {std::to_string(info.operations.size()), codeList(info.operations)}));
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Sự kiện hỗ trợ: %@"), {codeList(info.events)}));
    const auto yesNo = [](bool yes) {
        return yes ? localized(QT_TRANSLATE_NOOP("Velmora", "CÓ")) : localized(QT_TRANSLATE_NOOP("Velmora", "không"));
    };
    append(
        localized(QT_TRANSLATE_NOOP("Velmora", "Panasonic capture 0x9404: %@ · InitiateCapture chuẩn: %@"),
                  {yesNo(info.supports(PTP::panasonicInitiateCapture)), yesNo(info.supports(PTP::initiateCapture))}));
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Thuộc tính hỗ trợ: %@"), {codeList(info.properties)}));
    // info is moved from here, so each log line that reads it has to stand above. Code below must
    // use m_deviceInfo, as refreshProperties() does; it returns at once when that is empty.
    setDeviceInfo(std::move(info));
    const VendorEntry& maker = vendorEntry();
    if (maker.readsStandardProperties) refreshProperties();
    if (!maker.deviceInfoNote.empty()) append(localized(maker.deviceInfoNote.c_str()));
    startVendorDriver();
}

// Queues one GetDevicePropDesc job for each known property that the camera also lists. The answers
// arrive one by one, so m_properties fills up gradually, with a signal for each change.
void CameraController::refreshProperties() {
    if (!m_deviceInfo) return;
    std::vector<PTP::Prop> listed;
    for (const PTP::Prop prop : PTP::allProps)
        if (std::find(m_deviceInfo->properties.begin(), m_deviceInfo->properties.end(), std::uint16_t(prop)) !=
            m_deviceInfo->properties.end())
            listed.push_back(prop);
    if (listed.empty()) {
        append(localized(QT_TRANSLATE_NOOP(
            "Velmora", "Máy không công bố thuộc tính PTP chuẩn (ISO/tốc độ/khẩu) — chỉnh trên thân máy.")));
        return;
    }
    for (const PTP::Prop prop : listed) {
        // Tested on each pass, so that no more jobs are queued once the session is gone.
        if (!m_sessionOpen) return;
        PTPJob job;
        job.code = PTP::getDevicePropDesc;
        job.params = {std::uint16_t(prop)};
        job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Đọc %@"), {PTP::title(prop)});
        job.quiet = true;
        job.timeout = kCommandTimeout;
        job.completion = [this, prop](const Bytes& data, const auto&) {
            auto desc = PTP::PropDesc::parse(data);
            // A description that does not parse leaves the earlier entry, if there is one, as it
            // was.
            if (!desc) return;
            m_properties.insert_or_assign(std::uint16_t(prop), std::move(*desc));
            Q_EMIT propertiesChanged();
        };
        enqueue(std::move(job));
    }
}

// Writes one property. It works only after refreshProperties() has stored a description for it,
// because that description encodes the value into the bytes to send; for a property without one
// the call does nothing.
void CameraController::setProperty(PTP::Prop prop, std::int64_t value) {
    const auto found = m_properties.find(std::uint16_t(prop));
    if (found == m_properties.end()) return;
    Bytes encoded = found->second.encode(value);
    if (!m_sessionOpen) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
        return;
    }
    PTPJob job;
    job.code = PTP::setDevicePropValue;
    job.params = {std::uint16_t(prop)};
    job.outData = std::move(encoded);
    job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Đặt %@ = %@"), {PTP::title(prop), PTP::format(prop, value)});
    job.timeout = kCommandTimeout;
    job.completion = [this, prop, value](const Bytes&, const auto&) {
        // Looked up again instead of keeping the iterator from above: the map can change while the
        // job waits in the queue.
        if (const auto stored = m_properties.find(std::uint16_t(prop)); stored != m_properties.end()) {
            // The new value is shown at once, before the camera has confirmed it; the read-back
            // below then replaces it with what the camera reports.
            stored->second.current = value;
            Q_EMIT propertiesChanged();
        }
        m_loop.after(kReadBack, [this] { refreshProperties(); });
    };
    enqueue(std::move(job));
}

// A stored value of 80 gives "80%". There is no text until the battery property has been read.
std::optional<std::string> CameraController::batteryText() const {
    if (const auto battery = m_properties.find(std::uint16_t(PTP::Prop::battery)); battery != m_properties.end())
        return std::to_string(battery->second.current) + "%";
    return std::nullopt;
}

// Releases the shutter by the first way that applies: the Wi-Fi remote, the driver of the
// connected maker, or a PTP job built from a maker's capture command. The chosen method is logged
// before the last two are tried.
void CameraController::capture() {
    // A Panasonic camera reached by its Wi-Fi remote fires through the remote.
    if (!m_sessionOpen && m_remote.isConnected()) return m_remote.capture();
    if (!transport() || !m_sessionOpen) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa kết nối máy ảnh.")), true);
        return;
    }
    const VendorEntry& maker = vendorEntry();
    const VendorRegistry& makers = VendorRegistry::shared();
    const bool automatic = m_captureMethod.kind == CaptureMethod::Kind::automatic;
    // In automatic mode the registry picks an entry from the connected maker and the device facts;
    // otherwise the user's choice is looked up by key. Either way chosen may be null, so each use
    // below tests it.
    const VendorEntry* chosen = automatic ? makers.forAutoCapture(maker, deviceFacts())
                                          : makers.byKey(m_captureMethod.maker);  // none for the system's command
    CaptureMethod method = m_captureMethod;
    // This affects only the title in the log. An automatic pick is named when it has a title and a
    // capture job or driver of its own; otherwise the standard entry is named.
    if (automatic)
        method = CaptureMethod::of(chosen && (chosen->captureJob || chosen->makeDriver) && !chosen->captureTitle.empty()
                                       ? *chosen
                                       : makers.standard());
    append(localized(QT_TRANSLATE_NOOP("Velmora", "Chụp bằng: %@"), {title(method)}));
    // The driver belongs to the connected camera, so it is asked only when the chosen entry is
    // that camera's own. If it returns false, the shot goes on as a plain PTP job.
    if (chosen == &maker && m_driver && m_driver->capture()) return;
    // An entry without a capture job of its own falls back to the standard one, which therefore
    // must have a job.
    const CaptureJob& release = chosen && chosen->captureJob ? *chosen->captureJob : *makers.standard().captureJob;
    PTPJob job;
    job.timeout = kCommandTimeout;
    job.code = release.code;
    job.params = release.params;
    job.label = release.label;
    enqueue(std::move(job), release.urgent);
}

// Starts a countdown, or shoots at once for 0 or less. With 3, the display shows 3, then 2, 1 and
// 0 at one-second steps, and the shot is taken when it reaches 0.
void CameraController::capture(int afterSeconds) {
    if (afterSeconds < 1) return capture();
    // Raising the generation makes ticks of an earlier countdown stale, so starting twice does not
    // count down at double speed.
    const std::uint64_t generation = ++m_countdownGeneration;
    publish(m_countdown, afterSeconds, &CameraController::countdownChanged);
    m_loop.after(1s, [this, generation] { countdownTick(generation); });
}

void CameraController::countdownTick(std::uint64_t generation) {
    // A countdown cancelled or started again leaves its ticks behind: only the newest one counts.
    if (generation != m_countdownGeneration || m_countdown <= 0) return;
    publish(m_countdown, m_countdown - 1, &CameraController::countdownChanged);
    if (m_countdown > 0) {
        m_loop.after(1s, [this, generation] { countdownTick(generation); });
    } else {
        capture();
    }
}

// The pending timer is not removed: its tick still runs, finds another generation and returns
// without shooting.
void CameraController::cancelCountdown() {
    ++m_countdownGeneration;
    publish(m_countdown, 0, &CameraController::countdownChanged);
}

int CameraController::selfTimer() const {
    // Compared as long long and narrowed to int only after a match, so a huge stored number cannot
    // be cut down to a valid choice. A value outside the choices reads as 0, no timer.
    const long long stored = UserDefaults::shared().integer(kSelfTimerKey, 0);
    return std::ranges::find(kSelfTimerChoices, stored) != std::end(kSelfTimerChoices) ? int(stored) : 0;
}

void CameraController::setSelfTimer(int seconds) {
    // Values outside the choices are ignored, and setting the current value again sends no signal.
    if (std::ranges::find(kSelfTimerChoices, seconds) == std::end(kSelfTimerChoices) || seconds == selfTimer()) return;
    UserDefaults::shared().setInteger(kSelfTimerKey, seconds);
    Q_EMIT selfTimerChanged();
}

// While a countdown runs, a press cancels it and takes no picture; the next press starts afresh
// with the stored timer.
void CameraController::pressShutter() {
    if (m_countdown > 0) return cancelCountdown();
    capture(selfTimer());
}

// Sends an operation code with parameters as given and logs the returned bytes as hex. An answer
// without data adds no dump to the log.
void CameraController::sendCustom(std::uint16_t opcode, std::vector<std::uint32_t> params) {
    if (!m_sessionOpen) {
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
        return;
    }
    PTPJob job;
    job.code = opcode;
    job.params = std::move(params);
    job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Lệnh tùy chỉnh %@"), {PTP::hex(opcode)});
    job.timeout = kCommandTimeout;
    job.completion = [this](const Bytes& data, const auto&) {
        if (data.empty()) return;
        std::string dump;
        // Only the start is dumped: for 100 bytes the log shows the first 64 and an ellipsis,
        // while the count before them still says 100.
        const std::size_t shown = std::min(data.size(), kCustomDumpBytes);
        for (std::size_t i = 0; i < shown; ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02X", data[i]);
            dump += (i ? " " : "") + std::string(byte);
        }
        append(localized(QT_TRANSLATE_NOOP("Velmora", "Dữ liệu (%lld byte): %@"),
                         {std::to_string(data.size()), dump + (data.size() > kCustomDumpBytes ? " …" : "")}));
    };
    enqueue(std::move(job));
}

}  // namespace velmora
