#pragma once

// What a maker's driver may use of the camera hub, and what the hub asks of a driver. The hub
// implements the host; tests implement it over the command queue and a scripted camera.

#include "camera/MainLoop.h"
#include "camera/PtpCommandQueue.h"
#include "camera/PtpDataSets.h"
#include "camera/ShotFiles.h"
#include "camera/vendors/RemoteSetting.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// The remote settings of every maker, keyed by `settingKey` of the setting.
using SettingsTable = std::map<std::uint32_t, SettingValue>;

class VendorHost {
public:
    virtual ~VendorHost() = default;

    virtual MainLoop& mainLoop() = 0;
    virtual void command(std::uint16_t code, std::vector<std::uint32_t> params, std::string label, bool quiet,
                         double timeout, bool urgent, PtpCommandQueue::CommandResult result) = 0;
    virtual void enqueue(PTPJob job, bool urgent) = 0;
    virtual void pumpPTP() = 0;
    virtual bool hasPendingCommands() const = 0;
    virtual std::size_t waitingCommands() const = 0;
    virtual void append(const std::string& text, bool isError) = 0;

    // A USB camera or a PTP/IP transport is attached.
    virtual bool hasLink() const = 0;
    virtual bool sessionOpen() const = 0;
    virtual const std::optional<PTP::DeviceInfo>& deviceInfo() const = 0;
    virtual bool autoImport() const = 0;
    virtual int countdown() const = 0;
    virtual bool pollSettings() const = 0;

    // Handles and names of files some road has taken; not fetched again.
    virtual std::set<std::uint32_t>& takenHandles() = 0;
    virtual std::set<std::string>& takenNames() = 0;
    virtual bool takeNow(const std::string& name, std::function<void()> fallback) = 0;
    virtual void save(Bytes data, const std::string& name) = 0;
    virtual void saveSpooled(std::shared_ptr<SpoolFile> spool, const std::string& name) = 0;
    virtual const std::filesystem::path& downloadDirectory() const = 0;

    virtual const SettingsTable& settings() const = 0;
    // Replaces or inserts an entry and tells the observers.
    virtual void storeSetting(std::uint32_t key, SettingValue value) = 0;
    virtual void setVendorBattery(std::optional<std::string> label) = 0;
    virtual void setVendorProblem(std::optional<std::string> text) = 0;
    // The hub's handling of a camera event, for events a driver reads from the camera itself.
    virtual void handle(const PTP::Container& event) = 0;
    // A movie is being recorded; when the program itself last started or stopped one.
    virtual bool recording() const = 0;
    virtual void setRecording(bool on) = 0;
    virtual std::optional<std::chrono::steady_clock::time_point> recordToggledAt() const = 0;
    // The program's own movie command took effect: sets `recording` and notes the time.
    virtual void recordToggled(bool on) = 0;
    // The driver's own tables changed (codes, writability, the mode dial): the hub re-announces
    // the answers that depend on them.
    virtual void makerTablesChanged() = 0;
};

// What a property-based maker's driver has learnt of its camera, for the maker-neutral answers.
struct MakerTables {
    std::map<std::uint32_t, std::uint16_t> vendorCodes;  // setting id → maker property code
    std::map<std::uint16_t, bool> vendorWritable;        // maker property code → writable
    std::optional<std::uint32_t> fujiDial;
};

// The part of a session that is one maker's own: its event mode, its remote settings, its shutter.
// Owned by the hub for one session; its delayed work and completions check that it still exists.
class VendorDriver {
public:
    virtual ~VendorDriver() = default;
    // The device info has been read.
    virtual void start() {}
    // The session closes or the camera left: no more timers; nothing is sent.
    virtual void stop() {}
    // The user disconnects while the session is still open.
    virtual void leave() {}
    virtual void handleEvent(const PTP::Container&) {}
    // Releases the shutter the maker's way; false leaves it to the hub's capture job.
    virtual bool capture() { return false; }
    virtual void refreshSettings(bool /*quiet*/) {}
    virtual void setSetting(RemoteSetting, std::uint32_t) {}
    virtual void stepSetting(RemoteSetting, int) {}
    virtual std::vector<std::uint32_t> choices(RemoteSetting) const { return {}; }
    // The settings view's poll of current values.
    virtual void pollSettings() {}
    virtual MakerTables makerTables() const { return {}; }
};

}  // namespace velmora
