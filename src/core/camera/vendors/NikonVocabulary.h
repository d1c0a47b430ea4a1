#pragma once

// Nikon's vocabulary: operation, event and property codes, the property codes of each remote
// setting, value labels, and the parser of the camera's pending-event list. Stateless.

#include "camera/Ptp.h"
#include "camera/vendors/PropertyVendor.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora::Nikon {

inline constexpr std::uint32_t vendorID = 0x0A;
inline constexpr std::uint16_t checkEvent = 0x90C7;
inline constexpr std::uint16_t initiateCaptureRecInSdram = 0x90C0;
inline constexpr std::uint16_t initiateCaptureRecInMedia = 0x9207;
inline constexpr std::uint16_t evObjectAddedInSdram = 0xC101;
inline constexpr std::uint32_t sdramHandle = 0xFFFF0001;
inline constexpr std::uint16_t exposureTime = 0xD100;
inline constexpr std::uint16_t colorTemperature = 0xD01E;
inline constexpr std::uint16_t autofocus = 0x90C1;
inline constexpr std::uint16_t startLiveView = 0x9201;
inline constexpr std::uint16_t endLiveView = 0x9202;
inline constexpr std::uint16_t getLiveViewImage = 0x9203;
inline constexpr std::uint16_t startMovie = 0x920A;
inline constexpr std::uint16_t endMovie = 0x920B;

std::vector<std::uint16_t> codes(RemoteSetting prop);
std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value);
// The events of a CheckEvent reply; none at all when it announces more than it holds.
std::vector<PTP::Container> parseEvents(std::span<const std::uint8_t> data);

const PropertyVendor& vocabulary();

}  // namespace velmora::Nikon
