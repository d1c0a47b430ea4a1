#pragma once

// Live view over the open PTP session, in the protocol of the camera's maker (its entry's): started
// with the maker's commands, then frames pulled one at a time, each request sent when the previous
// frame arrived; not-ready answers and failures are counted and end the run after too many; an
// exposure meter is read alongside where the maker has one. Also the autofocus and movie commands
// of the same protocol, and the Panasonic events of movies started on the camera. Main thread only;
// every command goes through the hub's queue. With no session open and the Wi-Fi remote connected,
// the remote takes live view, autofocus and movies.

#include "camera/LiveViewRun.h"
#include "camera/WiFiLiveControl.h"
#include "camera/vendors/VendorEntry.h"
#include "camera/vendors/VendorHost.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// The live view protocol of an open session's camera; none when it has no PTP live view here.
std::optional<LiveViewProtocol> liveViewProtocolFor(bool sessionOpen, const std::optional<PTP::DeviceInfo>& info,
                                                    const VendorEntry& maker);

class UsbLiveView {
public:
    static constexpr double kStartTimeout = 15;
    static constexpr double kFrameTimeout = 5;
    static constexpr double kMeterTimeout = 3;
    static constexpr int kMaxWaits = 200;
    static constexpr int kMaxFailures = 15;
    static constexpr std::chrono::milliseconds kMeterEvery{500};
    static constexpr int kMeterLogLimit = 20;
    static constexpr std::chrono::milliseconds kReleaseWait{600};  // a half press is held this long
    static constexpr std::chrono::milliseconds kEchoWindow{3000};
    static constexpr std::uint16_t kDeviceBusy = 0x2019;

    struct Hooks {
        std::function<std::optional<LiveViewProtocol>()> protocol;
        std::function<bool()> sharp;      // larger frames allowed where the camera offers sizes
        WiFiLiveControl* wifi = nullptr;  // the camera's Wi-Fi remote, when there is one
    };

    UsbLiveView(VendorHost& host, LiveViewRun& feed, Hooks hooks);
    ~UsbLiveView();
    UsbLiveView(const UsbLiveView&) = delete;
    UsbLiveView& operator=(const UsbLiveView&) = delete;

    void start();
    void stop();
    void autofocus();
    // `done` gets none on success, else the text to show.
    void toggleRecording(std::function<void(std::optional<std::string>)> done);
    void lumixMovieEvent(const PTP::Container& event);
    // No session is open and the Wi-Fi remote is connected: requests go to the remote.
    bool overWiFi() const;

private:
    void requestFrame(std::uint64_t generation);
    void frameReceived(std::uint64_t generation, const LiveViewProtocol& protocol, const Bytes& data);
    void frameFailed(std::uint64_t generation, bool busy, const std::string& message, const LiveViewProtocol& protocol);
    void readMeter();
    void chooseSize(std::uint64_t generation, const Bytes& data);
    void startFailed(std::uint64_t generation, const CommandError& error);
    bool canSend() const { return m_host.hasLink() && m_host.sessionOpen(); }
    void queue(PTPJob job, bool urgent);

    template <class F>
    auto guarded(F work) {
        return [weak = std::weak_ptr<UsbLiveView*>(m_self), work = std::move(work)](auto&&... args) mutable {
            if (weak.lock()) work(std::forward<decltype(args)>(args)...);
        };
    }

    VendorHost& m_host;
    LiveViewRun& m_feed;
    Hooks m_hooks;
    std::shared_ptr<UsbLiveView*> m_self;
};

}  // namespace velmora
