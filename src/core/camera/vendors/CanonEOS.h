#pragma once

// The Canon EOS extension of PTP: operation, event and property codes, the GetEvent record
// format and its field readers, the property-write block, and the labels of property values.
// Stateless; records are outside input, so every read is bounds-checked and yields 0, an empty
// list or nothing when the record is short.

#include "camera/vendors/Lumix.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora::CanonEOS {

inline constexpr std::uint32_t vendorID = 11;
inline constexpr std::uint16_t remoteRelease = 0x910F;
inline constexpr std::uint16_t setDevicePropValueEx = 0x9110;
inline constexpr std::uint16_t setRemoteMode = 0x9114;
inline constexpr std::uint16_t setEventMode = 0x9115;
inline constexpr std::uint16_t getEvent = 0x9116;
inline constexpr std::uint16_t transferComplete = 0x9117;
inline constexpr std::uint16_t requestDevicePropValue = 0x9127;
inline constexpr std::uint16_t remoteReleaseOn = 0x9128;
inline constexpr std::uint16_t remoteReleaseOff = 0x9129;
inline constexpr std::uint16_t getViewFinderData = 0x9153;
inline constexpr std::uint16_t doAutofocus = 0x9154;

inline constexpr std::uint32_t evObjectAddedEx = 0xC181;
inline constexpr std::uint32_t evObjectRemoved = 0xC182;
inline constexpr std::uint32_t evRequestObjectTransfer = 0xC186;
inline constexpr std::uint32_t evPropValueChanged = 0xC189;
inline constexpr std::uint32_t evAvailListChanged = 0xC18A;
inline constexpr std::uint32_t evCameraStatusChanged = 0xC18B;
inline constexpr std::uint32_t evWillSoonShutdown = 0xC18D;
inline constexpr std::uint32_t evRecordingTime = 0xC195;
inline constexpr std::uint32_t evObjectAddedEx64 = 0xC1A7;
inline constexpr std::uint32_t evRequestObjectTransfer64 = 0xC1A9;

inline constexpr std::uint32_t focusMode = 0xD108;
inline constexpr std::uint32_t batteryPower = 0xD111;
inline constexpr std::uint32_t availableShots = 0xD11B;
inline constexpr std::uint32_t movieRecordStatus = 0xD1B8;
inline constexpr std::uint32_t evfOutputDevice = 0xD1B0;  // 2: the computer, 0: off

struct Object {
    std::uint32_t handle = 0;
    std::uint32_t storage = 0;
    std::uint16_t format = 0;
    std::uint32_t size = 0;
    std::uint32_t parent = 0;
    std::string name;
    friend bool operator==(const Object&, const Object&) = default;
};

// One GetEvent record; `data` holds the whole record, header included.
struct Record {
    std::uint32_t type = 0;
    Bytes data;

    std::uint32_t propCode() const;
    std::uint32_t value() const;
    std::uint32_t availableType() const { return value(); }
    std::vector<std::uint32_t> available() const;
    std::optional<Object> object() const;
    std::string cString(std::size_t offset) const;
    friend bool operator==(const Record&, const Record&) = default;
};

std::vector<Record> parseEvents(std::span<const std::uint8_t> data);
Bytes setData(std::uint32_t code, std::uint32_t value);
std::uint32_t code(RemoteSetting p);
std::optional<RemoteSetting> prop(std::uint32_t code);
std::uint32_t packImageFormat(const Record& record);
std::string format(RemoteSetting p, std::uint32_t value);
bool readOnly(RemoteSetting p);
double exposureThirds(std::uint32_t value);
bool isVideoMode(std::uint32_t mode);
std::optional<std::string> battery(std::uint32_t value);
std::string eventName(std::uint32_t code);
bool locksButtonsWhenTethered(const std::string& cameraName);

}  // namespace velmora::CanonEOS
