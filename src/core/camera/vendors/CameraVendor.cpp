/*
 * Works out a camera's maker from its vendor id and names, and gives the maker's texts from one
 * static table. The lookups by enum go through row(), which always finds a row, while the lookup
 * by raw text can fail. Two separate helpers turn packed PTP values into text for display.
 */
#include "camera/vendors/CameraVendor.h"

#include "util/Localized.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace velmora {
namespace {

struct VendorRow {
    CameraVendor vendor;
    std::string_view raw;
    const char* name;
    bool localisedName;
    const char* usbSetting;  // localisation key; null: no hint
};

// The generic row must stay last, because row() falls back to the final element. The raw strings
// are matched exactly, so "Canon" is not found where "canon" is.
constexpr VendorRow kVendors[] = {
    {CameraVendor::panasonic, "panasonic", "Panasonic", false,
     QT_TRANSLATE_NOOP("Velmora", "MENU › Cài đặt › IN/OUT › USB › Chế độ USB = PC(Tether).")},
    {CameraVendor::canon, "canon", "Canon EOS", false,
     QT_TRANSLATE_NOOP(
         "Velmora",
         "Tắt Wi-Fi/Bluetooth trên máy nếu không kết nối được qua USB (khi đang bật, cổng USB có thể bị khóa).")},
    {CameraVendor::nikon, "nikon", "Nikon", false,
     QT_TRANSLATE_NOOP("Velmora", "Tắt Wi-Fi/Bluetooth (SnapBridge) trên máy nếu không kết nối được qua USB.")},
    {CameraVendor::sony, "sony", "Sony", false,
     QT_TRANSLATE_NOOP("Velmora", "MENU › Mạng › Kết nối USB = PC Remote (Điều khiển từ xa PC).")},
    {CameraVendor::fujifilm, "fujifilm", "Fujifilm", false,
     QT_TRANSLATE_NOOP("Velmora", "Cài đặt › Kết nối › Chế độ kết nối PC = Chụp tether USB tự động.")},
    {CameraVendor::olympus, "olympus", "OM System / Olympus", false,
     QT_TRANSLATE_NOOP("Velmora",
                       "Khi cắm cáp, chọn chế độ USB có biểu tượng máy tính + máy ảnh (Tether / RAW·Control).")},
    {CameraVendor::generic, "generic", QT_TRANSLATE_NOOP("Velmora", "PTP chuẩn"), true, nullptr},
};

const VendorRow& row(CameraVendor vendor) {
    for (const auto& r : kVendors)
        if (r.vendor == vendor) return r;
    return kVendors[std::size(kVendors) - 1];
}

std::string lower(std::string text) {
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which non-ASCII bytes could give as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

}  // namespace

std::string_view rawValue(CameraVendor vendor) { return row(vendor).raw; }

std::optional<CameraVendor> cameraVendorFromRaw(std::string_view raw) {
    for (const auto& r : kVendors)
        if (r.raw == raw) return r.vendor;
    return std::nullopt;
}

std::string displayName(CameraVendor vendor) {
    const VendorRow& r = row(vendor);
    return r.localisedName ? localized(r.name) : std::string(r.name);
}

std::optional<std::string> usbSetting(CameraVendor vendor) {
    const char* key = row(vendor).usbSetting;
    if (!key) return std::nullopt;
    return localized(key);
}

std::optional<std::string> usbHint(CameraVendor vendor) {
    auto setting = usbSetting(vendor);
    if (!setting) return std::nullopt;
    return displayName(vendor) + ": " + *setting;
}

// The first match wins, so the order of the tests decides mixed cases: id 0x0A with a name
// containing "canon" gives Canon, because that test comes before Nikon's. With no id, only the
// names count.
CameraVendor detectCameraVendor(std::optional<std::uint32_t> vendorID, const std::vector<std::string>& names) {
    std::vector<std::string> lowered;
    lowered.reserve(names.size());
    for (const auto& name : names) lowered.push_back(lower(name));
    const auto mentions = [&](std::initializer_list<std::string_view> keywords) {
        return std::any_of(lowered.begin(), lowered.end(), [&](const std::string& name) {
            // Keywords match anywhere in a name and must be written in lower case, since the names
            // were lowered above.
            return std::any_of(keywords.begin(), keywords.end(),
                               [&](std::string_view keyword) { return name.find(keyword) != std::string::npos; });
        });
    };
    const auto idIs = [&](std::uint32_t id) { return vendorID && *vendorID == id; };
    if (idIs(0x1C)) return CameraVendor::panasonic;
    if (mentions({"panasonic", "lumix"})) return CameraVendor::panasonic;
    if (mentions({"canon"})) return CameraVendor::canon;
    if (idIs(0x0A) || mentions({"nikon"})) return CameraVendor::nikon;
    if (idIs(0x11) || mentions({"sony"})) return CameraVendor::sony;
    if (idIs(0x0E) || mentions({"fujifilm", "fuji"})) return CameraVendor::fujifilm;
    if (mentions({"olympus", "om digital", "om system"})) return CameraVendor::olympus;
    return CameraVendor::generic;
}

namespace PTPValue {

std::optional<std::string> program(std::uint32_t value) {
    static const std::map<std::uint32_t, std::string> letters{{1, "M"}, {2, "P"}, {3, "A"}, {4, "S"}};
    const auto found = letters.find(value);
    if (found == letters.end()) return std::nullopt;
    return found->second;
}

// The numerator is in the upper 16 bits and the denominator in the lower: 0x000100FA is 1 over 250
// and gives 1/250.
std::string fraction(std::uint32_t packed) {
    const std::uint32_t n = packed >> 16;
    const std::uint32_t d = packed & 0xFFFF;
    // Zero in either half is shown as Bulb, which also keeps the divisions below from dividing by
    // zero.
    if (n == 0 || d == 0) return "Bulb";
    if (n == 1 && d >= 2) return "1/" + std::to_string(d);
    // Whole seconds: 30 over 10 gives 3".
    if (n % d == 0) return std::to_string(n / d) + "\"";
    const double r = double(n) / double(d);
    // From 0.3 s up the time is shown as a decimal rounded to tenths: 13 over 10 gives 1.3". %g
    // drops a trailing zero, so 2.04 s becomes 2".
    if (r >= 0.3) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", std::round(r * 10) / 10);
        return std::string(text) + "\"";
    }
    // Shorter times become the nearest unit fraction: 10 over 2500 gives 1/250.
    return "1/" + std::to_string(std::llround(double(d) / double(n)));
}

}  // namespace PTPValue
}  // namespace velmora
