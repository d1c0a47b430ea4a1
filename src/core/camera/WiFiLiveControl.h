#pragma once

// What live view, autofocus and movies need of a camera's Wi-Fi remote. While no PTP session is
// open and the remote is connected, these requests go to it instead of the session.

namespace velmora {

class WiFiLiveControl {
public:
    virtual ~WiFiLiveControl() = default;

    virtual bool isConnected() const = 0;
    virtual void startLiveView() = 0;
    virtual void stopLiveView() = 0;
    virtual void autofocus() = 0;
    virtual void toggleRecording() = 0;
};

}  // namespace velmora
