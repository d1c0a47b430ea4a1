#pragma once

// OM System's vocabulary: the PC-mode property, the shutter-button operation, the maker's two
// events, the property codes of each remote setting (the maker's own first), their scales and
// value labels. Stateless.

#include "camera/vendors/PropertyVendor.h"

#include <cstdint>

namespace velmora::OMSystem {

inline constexpr std::uint16_t pcMode = 0xD052;
inline constexpr std::uint16_t capture = 0x9481;
inline constexpr std::uint32_t capturePress = 3;
inline constexpr std::uint32_t captureRelease = 6;
inline constexpr std::uint16_t evPropertyChanged = 0xC102;
inline constexpr std::uint16_t evObjectAdded = 0xC108;

std::vector<std::uint16_t> codes(RemoteSetting prop);
std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value);
double exposureThirds(std::uint16_t code, std::uint32_t value);

const PropertyVendor& vocabulary();

}  // namespace velmora::OMSystem
