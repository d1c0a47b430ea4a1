#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

// One camera setting as every remote view shows it, whatever the link: over Wi-Fi a setting of
// the Panasonic remote, over a PTP session one of the maker's remote settings. The raw values go
// back to the camera as they came, so each option keeps its own.
struct RemoteSettingRow {
    Q_GADGET
    QML_VALUE_TYPE(remoteSettingRow)
    QML_UNCREATABLE("The remote settings model makes its rows")

public:
    // Which well-known setting a row is.
    enum class Role {
        Mode,
        Shutter,
        Aperture,
        Exposure,
        Iso,
        WhiteBalance,
        Quality,
        Focus,
        AfArea,
        Drive,
        Metering,
        PhotoStyle,
        Other
    };
    Q_ENUM(Role)

    struct Option {
        std::string label;
        bool current = false;
        std::string wifiValue;       // the Wi-Fi camera's own notation
        std::uint32_t usbValue = 0;  // the maker property's raw value
        friend bool operator==(const Option&, const Option&) = default;
    };

    std::string id;  // Wi-Fi: the camera's setting name; USB: the decimal maker property code
    std::string title;
    std::string value;  // "–" while a Wi-Fi camera reports none
    std::vector<Option> options;
    bool canStep = false;
    Role role = Role::Other;

    // The first current option; none when no option is current.
    std::optional<std::size_t> currentOption() const;
    friend bool operator==(const RemoteSettingRow&, const RemoteSettingRow&) = default;
};

// The value in the compact form of the camera's own display: exposure in thirds ("+1⅓", "−⅔",
// "±0"), a shutter speed without its "1/" ("250"); anything else, or an exposure that does not
// read as a finite number, unchanged.
std::string cameraText(RemoteSettingRow::Role role, const std::string& value);
// A meter reading in thirds of a stop: "±0", "+⅓", "−2⅓", "+3".
std::string thirdsText(long long thirds);
// The exposure option that marks the zero of the scale: its label reads as a number below 0.05.
bool isZeroMark(RemoteSettingRow::Role role, const std::string& label);

// The roles of the Wi-Fi settings (by the camera's setting name) and of the maker settings.
RemoteSettingRow::Role wifiRole(const std::string& id);
RemoteSettingRow::Role usbRole(std::uint32_t settingKey);

}  // namespace velmora::ui
