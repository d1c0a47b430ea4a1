#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora::PTP {

// The standard camera settings the session panels show; the value is the property code.
enum class Prop : std::uint16_t {
    program = 0x500E,
    fNumber = 0x5007,
    shutter = 0x500D,
    iso = 0x500F,
    exposureBias = 0x5010,
    whiteBalance = 0x5005,
    focusMode = 0x500A,
    battery = 0x5001,
};

inline constexpr std::array<Prop, 8> allProps{Prop::program,      Prop::fNumber,      Prop::shutter,   Prop::iso,
                                              Prop::exposureBias, Prop::whiteBalance, Prop::focusMode, Prop::battery};

std::optional<Prop> propFromCode(std::uint16_t code);
// The setting's title in the interface language.
std::string title(Prop prop);
// The exact text the panels show for a value of the setting.
std::string format(Prop prop, std::int64_t value);

}  // namespace velmora::PTP
