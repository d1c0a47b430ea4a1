#pragma once

// Sony's remote-control vocabulary: operation, event, property and control codes, the property
// codes of each remote setting, value labels, and the parser of the all-properties data set.
// Stateless; the data set is outside input and every read is bounded.

#include "camera/PtpDataSets.h"
#include "camera/vendors/PropertyVendor.h"

#include <cstdint>
#include <map>
#include <span>

namespace velmora::Sony {

inline constexpr std::uint32_t vendorID = 0x11;
inline constexpr std::uint16_t sdioConnect = 0x9201;
inline constexpr std::uint16_t getSDIOExtDeviceInfo = 0x9202;
inline constexpr std::uint16_t setControlDeviceA = 0x9205;
inline constexpr std::uint16_t setControlDeviceB = 0x9207;
inline constexpr std::uint16_t getAllDevicePropData = 0x9209;
inline constexpr std::uint32_t protocolVersion = 200;
inline constexpr std::uint16_t evObjectAdded = 0xC201;
inline constexpr std::uint16_t evPropertyChanged = 0xC203;
inline constexpr std::uint16_t evMovieRec = 0xC224;
inline constexpr std::uint16_t objectInMemory = 0xD215;
inline constexpr std::uint16_t batteryLevel = 0xD218;
inline constexpr std::uint16_t recordingState = 0xD21D;
inline constexpr std::uint16_t halfPress = 0xD2C1;
inline constexpr std::uint16_t fullPress = 0xD2C2;
inline constexpr std::uint16_t movieRec = 0xD2C8;
inline constexpr std::uint32_t bufferHandle = 0xFFFFC001;
inline constexpr std::uint32_t liveViewHandle = 0xFFFFC002;

inline constexpr std::size_t kMaxRecords = 4096;
inline constexpr std::size_t kMaxListValues = 1024;

std::vector<std::uint16_t> codes(RemoteSetting prop);
std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value);
bool isVideoMode(std::uint32_t mode);
// Every property's description in the data set of GetAllDevicePropData.
std::map<std::uint16_t, PTP::PropDesc> parseAll(std::span<const std::uint8_t> data);

const PropertyVendor& vocabulary();

}  // namespace velmora::Sony
