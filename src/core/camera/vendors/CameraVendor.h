#pragma once

// The camera makers the remote panels speak of, how a camera is told to belong to one, and the
// help line that says where in the maker's menu the USB tether mode is chosen.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class CameraVendor { panasonic, canon, nikon, sony, fujifilm, olympus, generic };

inline constexpr CameraVendor allCameraVendors[] = {
    CameraVendor::panasonic, CameraVendor::canon,   CameraVendor::nikon,  CameraVendor::sony,
    CameraVendor::fujifilm,  CameraVendor::olympus, CameraVendor::generic};

std::string_view rawValue(CameraVendor vendor);
std::optional<CameraVendor> cameraVendorFromRaw(std::string_view raw);
std::string displayName(CameraVendor vendor);
std::optional<std::string> usbSetting(CameraVendor vendor);
// "<display name>: <USB setting>", none for the standard-PTP maker.
std::optional<std::string> usbHint(CameraVendor vendor);
// By vendor extension ID first, then by keywords in the (any case) names. Canon EOS cameras are
// recognised by their extension before this runs.
CameraVendor detectCameraVendor(std::optional<std::uint32_t> vendorID, const std::vector<std::string>& names);

// Formatters of standard PTP values shared by the makers' vocabularies.
namespace PTPValue {
// Exposure program value → "M", "P", "A", "S"; none for other values.
std::optional<std::string> program(std::uint32_t value);
// A shutter speed packed as numerator (high 16 bits) over denominator (low 16 bits).
std::string fraction(std::uint32_t packed);
}  // namespace PTPValue

}  // namespace velmora
