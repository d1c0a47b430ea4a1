// Live view, autofocus and movies over the PTP session.

#include "tethering/CameraController.h"

#include "util/UserDefaults.h"

namespace velmora {
namespace {

constexpr const char* kSharpKey = "liveViewSharp";

}  // namespace

std::optional<LiveViewProtocol> CameraController::liveViewProtocol() const {
    return liveViewProtocolFor(m_sessionOpen, m_deviceInfo, vendorEntry());
}

bool CameraController::liveViewSharp() const { return UserDefaults::shared().boolean(kSharpKey, true); }

void CameraController::setLiveViewSharp(bool on) {
    Q_EMIT liveViewSharpChanged();
    UserDefaults::shared().setBoolean(kSharpKey, on);
    // The Wi-Fi stream has one frame size: only the stored value changes.
    if (!m_liveView.on() || liveViewOverWiFi()) return;
    stopLiveView();
    startLiveView();
}

void CameraController::recordToggled(bool on) {
    m_recordToggledAt = m_loop.now();
    setRecording(on);
}

}  // namespace velmora
