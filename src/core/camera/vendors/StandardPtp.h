#pragma once

// What standard PTP says of the remote settings, for the makers whose settings are standard-style
// device properties: the property codes, and the labels of standard values (exposure program
// letters, packed shutter fractions, exposure bias, white balance and drive modes). Each maker
// adds its own codes and labels on top.

#include "camera/vendors/MakerLabels.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::StandardPTP {

inline constexpr std::uint16_t quality = 0x5004;  // CompressionSetting
inline constexpr std::uint16_t whiteBalance = 0x5005;
inline constexpr std::uint16_t aperture = 0x5007;   // FNumber, in hundredths
inline constexpr std::uint16_t shutter = 0x500D;    // ExposureTime, in ten-thousandths of a second
inline constexpr std::uint16_t mode = 0x500E;       // ExposureProgramMode
inline constexpr std::uint16_t iso = 0x500F;        // ExposureIndex
inline constexpr std::uint16_t exposure = 0x5010;   // ExposureBiasCompensation, in thousandths of a stop
inline constexpr std::uint16_t driveMode = 0x5013;  // StillCaptureMode

// Exposure program value → "M", "P", "A", "S"; none for other values.
std::optional<std::string> program(std::uint32_t value);
// A shutter speed packed as numerator (high 16 bits) over denominator (low 16 bits).
std::string fraction(std::uint32_t packed);
// Exposure bias: thousandths of a stop in the low 16 bits, signed.
std::string exposureBias(std::uint32_t value);
// An exposure index: "Auto" for 0xFFFF and 0xFFFFFF, else the number.
std::string exposureIndex(std::uint32_t value);
// The maker's own label of a value first, then the standard one, else the fallback.
std::string whiteBalanceLabel(std::span<const MakerLabels::Label> own, std::uint32_t value);
std::string driveModeLabel(std::span<const MakerLabels::Label> own, std::uint32_t value);

}  // namespace velmora::StandardPTP
