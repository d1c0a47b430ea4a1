#pragma once

// Fujifilm's vocabulary: the priority, release, autofocus, card and dial properties with their
// values, the property codes of each remote setting, and value labels. Stateless.

#include "camera/vendors/PropertyVendor.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::Fujifilm {

inline constexpr std::uint32_t vendorID = 0x0E;
inline constexpr std::uint16_t priorityMode = 0xD207;
inline constexpr std::uint16_t cameraPriority = 1;  // the body shoots, pictures come to the program
inline constexpr std::uint16_t usbPriority = 2;     // the computer drives the camera
inline constexpr std::uint16_t releaseMode = 0xD208;
inline constexpr std::uint16_t focusStep = 0x0200;
inline constexpr std::uint16_t releaseStep = 0x0304;
inline constexpr std::uint16_t afStatus = 0xD209;
inline constexpr std::uint16_t mediaRecord = 0xD20C;
inline constexpr std::uint16_t mediaRecordAsShot = 1;
inline constexpr std::uint16_t mediaRecordOff = 4;
inline constexpr std::uint16_t modeDial = 0xD037;

std::vector<std::uint16_t> codes(RemoteSetting prop);
std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value);
// An exposure time in microseconds (sign ignored) as the nearest standard speed.
std::string shutter(std::uint32_t value);
// The name of a special mode-dial position (movie, auto, filter, custom), none for the others.
std::optional<std::string> dialName(std::uint32_t dial);

const PropertyVendor& vocabulary();

}  // namespace velmora::Fujifilm
