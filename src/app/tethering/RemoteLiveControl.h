#pragma once

// The hub's Wi-Fi remote as live view, autofocus and movies see it.

#include "camera/WiFiLiveControl.h"
#include "camera/wifi/LumixWiFi.h"

namespace velmora {

class RemoteLiveControl final : public WiFiLiveControl {
public:
    explicit RemoteLiveControl(LumixWiFi& remote) : m_remote(remote) {}

    bool isConnected() const override { return m_remote.isConnected(); }
    void startLiveView() override { m_remote.startLiveView(); }
    void stopLiveView() override { m_remote.stopLiveView(); }
    void autofocus() override { m_remote.autofocus(); }
    void toggleRecording() override { m_remote.toggleRecording(); }

private:
    LumixWiFi& m_remote;
};

}  // namespace velmora
