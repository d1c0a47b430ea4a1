#pragma once

// A Canon EOS session: the camera reports new files, setting values and its state through its
// own event queue, polled with GetEvent every 0.3 s; a card scan stands in for cameras that never
// report new files. Files are fetched to disk, settings are requested and written, and the
// shutter is pressed and released remotely. Main thread only.

#include "camera/vendors/CanonEOS.h"
#include "camera/vendors/VendorHost.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace velmora {

class CanonDriver final : public VendorDriver {
public:
    static constexpr std::chrono::milliseconds kPollInterval{300};
    static constexpr std::chrono::milliseconds kFetchWait{800};  // a report's file is complete on the card by then

    explicit CanonDriver(VendorHost& host);
    ~CanonDriver() override;

    void start() override;
    void stop() override;
    void leave() override;
    void handleEvent(const PTP::Container& event) override;
    bool capture() override;
    void refreshSettings(bool quiet) override;
    void setSetting(RemoteSetting prop, std::uint32_t value) override;

    // Event mode.
    void pollEvents();
    void enterRemoteMode(std::function<void()> action);
    void objectAdded(std::uint32_t handle, const std::string& name, std::optional<std::uint32_t> size = {});
    // Transfers, settings and the shutter.
    void fetch(std::uint32_t handle, const std::string& name, std::chrono::milliseconds wait,
               std::optional<std::uint32_t> size = {});
    void transfer(std::uint32_t handle, const std::string& name, std::optional<std::uint32_t> size = {});
    void refresh();
    void releaseShutter();

    // Whether starting event mode also asks for remote mode.
    bool remoteMode = true;
    std::function<void(const CanonEOS::Record&)> onRecord;
    std::function<void(std::uint32_t handle, const std::string& name)> onObjectAdded;

    bool started() const { return m_started; }
    bool remoteOn() const { return m_remoteOn; }
    bool polling() const { return m_polling; }
    std::int64_t eventCount() const { return m_eventCount; }
    bool objectEvents() const { return m_objectEvents; }
    bool scanOff() const { return m_scanOff; }
    const std::optional<std::set<std::uint32_t>>& cardHandles() const { return m_handles; }
    bool requestOK() const { return m_requestOK; }
    bool requestOff() const { return m_requestOff; }

private:
    void tick();
    void scheduleTick();
    void handleEvents(const Bytes& data);
    void propertyValue(const CanonEOS::Record& record, bool firstBatch);
    void allowedValues(const CanonEOS::Record& record);
    void scanCard();
    void requestProp(std::size_t index);
    void shutterStep(int step);
    // A GetObject of the file straight to disk; done gets the spool or the failure message.
    void download(std::uint32_t handle, const std::string& name, std::optional<std::uint32_t> size,
                  std::function<void(std::shared_ptr<SpoolFile>, const std::string* failure)> done);
    bool lists(std::uint16_t operation) const;
    // Wraps work so that it does nothing once this driver is gone.
    template <class F>
    auto guarded(F work) {
        return [weak = std::weak_ptr<CanonDriver*>(m_self), work = std::move(work)](auto&&... args) mutable {
            if (weak.lock()) work(std::forward<decltype(args)>(args)...);
        };
    }

    VendorHost& m_host;
    std::shared_ptr<CanonDriver*> m_self;
    bool m_started = false;
    bool m_remoteOn = false;
    std::uint64_t m_timerGeneration = 0;  // a tick of an earlier run does nothing
    std::int64_t m_ticks = 0;
    bool m_polling = false;
    std::int64_t m_eventCount = 0;
    std::int64_t m_unmappedLogged = 0;
    bool m_objectEvents = false;
    std::optional<std::set<std::uint32_t>> m_handles;
    bool m_scanning = false;
    bool m_scanOff = false;
    bool m_requestOK = false;
    bool m_requestOff = false;
    bool m_requesting = false;
};

}  // namespace velmora
