#pragma once

// The nine remote settings the camera panels show for every maker, and the state of one. The
// raw value keys every maker's settings table; it is the Panasonic property code of the setting,
// the first encoding the panels spoke.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class RemoteSetting : std::uint32_t {
    mode = 0x02000082,
    shutter = 0x02000030,
    aperture = 0x02000040,
    exposure = 0x02000060,
    iso = 0x02000020,
    whiteBalance = 0x02000050,
    colorTemperature = 0x02000052,
    driveMode = 0x02000081,
    quality = 0x020000A2,
};

inline constexpr std::array<RemoteSetting, 9> allRemoteSettings{
    RemoteSetting::mode,   RemoteSetting::shutter,      RemoteSetting::aperture,         RemoteSetting::exposure,
    RemoteSetting::iso,    RemoteSetting::whiteBalance, RemoteSetting::colorTemperature, RemoteSetting::driveMode,
    RemoteSetting::quality};

constexpr std::uint32_t settingKey(RemoteSetting setting) { return std::uint32_t(setting); }
std::optional<RemoteSetting> remoteSettingFromKey(std::uint32_t key);
std::string title(RemoteSetting setting);

// A setting's state: its value width in bytes, its current value and the values it may take.
struct SettingValue {
    int size = 4;
    std::uint32_t current = 0;
    std::vector<std::uint32_t> allowed;
    friend bool operator==(const SettingValue&, const SettingValue&) = default;
};

}  // namespace velmora
