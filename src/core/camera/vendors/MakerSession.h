#pragma once

// The session of a maker whose remote settings are PTP device properties (Nikon, Sony, Fujifilm,
// OM System): its start sequence, a one-second tick, the nine settings read through the maker's
// candidate property codes into the hub's table, writes, the maker's events, shots held in the
// camera's buffer, and short sequences of steps. Each maker adds its own part through the hooks.
// Main thread only; every command goes through the hub's queue.

#include "camera/vendors/PropertyVendor.h"
#include "camera/vendors/VendorHost.h"

#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// One operation of a step sequence.
struct PtpStep {
    std::uint16_t op = 0;
    std::vector<std::uint32_t> params;
    std::optional<Bytes> data;
    std::string label;
};

class MakerSession : public VendorDriver {
public:
    static constexpr std::chrono::milliseconds kTickInterval{1000};
    static constexpr std::chrono::milliseconds kReadBackWait{400};
    static constexpr double kCommandTimeout = 15;
    static constexpr double kObjectTimeout = 120;
    static constexpr const char* kNoSessionLine = QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.");

    MakerSession(VendorHost& host, std::string displayName, const PropertyVendor& vocabulary);
    ~MakerSession() override;
    MakerSession(const MakerSession&) = delete;
    MakerSession& operator=(const MakerSession&) = delete;

    void start() override;
    void stop() override;
    void leave() override;
    void handleEvent(const PTP::Container& event) override;
    void refreshSettings(bool) override { refreshVendorProperties(); }
    void setSetting(RemoteSetting prop, std::uint32_t value) override;
    void stepSetting(RemoteSetting prop, int by) override;
    std::vector<std::uint32_t> choices(RemoteSetting prop) const override;
    MakerTables makerTables() const override;

    void startVendorTimer();
    virtual void refreshVendorProperties();
    void readVendorProperty(RemoteSetting prop, std::vector<std::uint16_t> codes);
    void storeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc);
    void fetchBuffered(std::uint32_t handle, bool dedupeByName);
    // Runs the steps one after another, each at the front of the queue; the next starts `delay`
    // after the previous one ended, however it ended. Stops silently once the session is closed.
    void runSteps(std::vector<PtpStep> steps, std::chrono::milliseconds delay, std::function<void()> done = {});
    // The command that hands the camera back before the session closes.
    virtual std::optional<PtpStep> leaveCommand() const { return std::nullopt; }

    // The label of a value as the panels show it.
    virtual std::string formatValue(RemoteSetting prop, std::uint32_t value) const;
    bool isReadOnly(RemoteSetting prop) const;

    const std::map<std::uint32_t, std::uint16_t>& vendorCodes() const { return m_codes; }
    const std::map<std::uint16_t, PTP::PropDesc>& vendorDescs() const { return m_descs; }
    std::int64_t vendorTicks() const { return m_ticks; }
    bool vendorStarted() const { return m_started; }
    bool bufferFetching() const { return m_bufferFetching; }
    bool timerRunning() const { return m_timerOn; }

protected:
    // The maker's part of the start sequence, given the device's property codes; false when the
    // maker reads its settings and starts the tick itself.
    virtual bool startMaker(const std::set<std::uint16_t>&) { return true; }
    // Tick work that runs even while commands are pending.
    virtual void uncountedTick() {}
    // Tick work once no foreground command is pending; `m_ticks` already counts this tick.
    virtual void countedTick();
    // Sends a write the camera accepts for the setting.
    virtual void writeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                             std::string label);
    virtual void propertyChanged(std::uint16_t eventCode, std::uint32_t param);
    // Re-reads the setting whose recorded code is the low 16 bits of the parameter; false when
    // no setting has it.
    bool rereadSettingWithCode(std::uint32_t param);
    // A buffered fetch ended, however it ended.
    virtual void bufferedFetchEnded() {}
    // The name a buffered object without one is saved under.
    virtual std::string unnamedObject(std::int64_t epochSeconds) const;

    // The standard write: at the front, then the table takes the value and reads it back.
    void writeStandard(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                       std::string label);
    // Queues a job when a link and a session exist; otherwise logs the no-session line.
    bool send(PTPJob job, bool urgent);
    bool canSend() const { return m_host.hasLink() && m_host.sessionOpen(); }
    std::set<std::uint16_t> deviceProps() const;
    bool deviceLists(std::uint16_t operation) const;
    // Saves a downloaded file when it is wanted, else says it was skipped; true when saved now.
    void deliver(Bytes data, const std::string& name, std::chrono::steady_clock::time_point began, bool dedupeByName);

    // Wraps work so that it does nothing once this session is gone.
    template <class F>
    auto guarded(F work) {
        return [weak = std::weak_ptr<MakerSession*>(m_self), work = std::move(work)](auto&&... args) mutable {
            if (weak.lock()) work(std::forward<decltype(args)>(args)...);
        };
    }
    template <class F>
    void later(std::chrono::milliseconds delay, F work) {
        if (delay.count() <= 0) m_host.mainLoop().post(guarded(std::move(work)));
        else m_host.mainLoop().after(delay, guarded(std::move(work)));
    }

    VendorHost& m_host;
    const std::string m_displayName;
    const PropertyVendor& m_vocabulary;
    std::map<std::uint32_t, std::uint16_t> m_codes;
    std::map<std::uint16_t, PTP::PropDesc> m_descs;
    std::int64_t m_ticks = 0;

private:
    void scheduleTick(std::uint64_t generation);
    void tick();

    std::shared_ptr<MakerSession*> m_self;
    bool m_started = false;
    bool m_bufferFetching = false;
    bool m_timerOn = false;
    std::uint64_t m_timerGeneration = 0;  // a tick of an earlier timer does nothing
};

// printf-style text for log lines.
template <class... Args>
std::string printed(const char* pattern, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

}  // namespace velmora
