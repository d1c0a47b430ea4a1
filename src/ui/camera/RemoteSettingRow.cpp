/*
 * Turns raw setting texts into the compact forms shown to the user and sorts settings into roles.
 * Exposure labels are first read as numbers, then counted in thirds and written out again; a text
 * that cannot be read that way passes through unchanged. The roles decide which of these rules
 * apply.
 */
#include "camera/RemoteSettingRow.h"

#include "camera/vendors/RemoteSetting.h"

#include <charconv>
#include <cmath>
#include <map>

namespace velmora::ui {
namespace {

constexpr const char* kMinus = "\u2212";

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement containing the searched text is
    // not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A label as a decimal number, the "±" dropped and the minus sign read as "-"; none unless the
// whole text is a finite number.
std::optional<double> signedNumber(std::string text) {
    replaceAll(text, "±", "");
    replaceAll(text, kMinus, "-");
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;  // from_chars reads no plus sign
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "1/3" would pass as 1 without the
    // check of the end. It also accepts "inf" and "nan", hence the last test.
    if (first == last || error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::size_t> RemoteSettingRow::currentOption() const {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].current) return i;
    return std::nullopt;
}

std::string thirdsText(long long thirds) {
    if (thirds == 0) return "±0";
    // Negated as unsigned, because the smallest long long has no positive counterpart.
    const unsigned long long a = thirds < 0 ? 0ull - static_cast<unsigned long long>(thirds) : thirds;
    std::string text = thirds < 0 ? kMinus : "+";
    // For -7 the whole part is 2 and the remainder 1, giving "−2⅓"; below three thirds the 0 is
    // left out, so 2 gives "+⅔".
    if (a >= 3) text += std::to_string(a / 3);
    static const char* const fractions[] = {"", "\u2153", "\u2154"};
    return text + fractions[a % 3];
}

std::string cameraText(RemoteSettingRow::Role role, const std::string& value) {
    using Role = RemoteSettingRow::Role;
    if (role == Role::Shutter) return value.starts_with("1/") ? value.substr(2) : value;
    if (role != Role::Exposure) return value;
    const auto x = signedNumber(value);
    // Beyond 2^53 thirds a double no longer holds whole numbers, let alone a 64-bit count.
    if (!x || std::fabs(*x) * 3 > 9007199254740992.0) return value;
    // Rounding takes up the camera's short decimals: -0.7 becomes 2.1, then 2, and reads "−⅔". The
    // sign is put back after rounding, and 0.1 becomes 0 and reads "±0".
    const auto n = static_cast<long long>(std::round(std::fabs(*x) * 3));  // halves away from zero
    if (n < 1) return "±0";
    return thirdsText(*x < 0 ? -n : n);
}

bool isZeroMark(RemoteSettingRow::Role role, const std::string& label) {
    if (role != RemoteSettingRow::Role::Exposure) return false;
    const auto x = signedNumber(label);
    // Narrower than the "±0" of cameraText: 0.1 shows as "±0" but is no zero mark.
    return x && std::fabs(*x) < 0.05;
}

RemoteSettingRow::Role wifiRole(const std::string& id) {
    using Role = RemoteSettingRow::Role;
    static const std::map<std::string, Role> roles{
        {"shtrspeed", Role::Shutter},
        {"focal", Role::Aperture},
        {"iso", Role::Iso},
        {"exposure", Role::Exposure},
        {"whitebalance", Role::WhiteBalance},
        {"focusmode", Role::Focus},
        {"afmode", Role::AfArea},
        {"drivemode", Role::Drive},
        {"lightmetering", Role::Metering},
        {"photostyle", Role::PhotoStyle},
        {"quality", Role::Quality},
    };
    const auto found = roles.find(id);
    return found == roles.end() ? Role::Other : found->second;
}

RemoteSettingRow::Role usbRole(std::uint32_t key) {
    using Role = RemoteSettingRow::Role;
    // Keyed by the same settingKey that the USB rows use for their ids; a key without an entry
    // falls to Other.
    static const std::map<std::uint32_t, Role> roles{
        {settingKey(RemoteSetting::mode), Role::Mode},
        {settingKey(RemoteSetting::shutter), Role::Shutter},
        {settingKey(RemoteSetting::aperture), Role::Aperture},
        {settingKey(RemoteSetting::exposure), Role::Exposure},
        {settingKey(RemoteSetting::iso), Role::Iso},
        {settingKey(RemoteSetting::whiteBalance), Role::WhiteBalance},
        {settingKey(RemoteSetting::driveMode), Role::Drive},
        {settingKey(RemoteSetting::quality), Role::Quality},
    };
    const auto found = roles.find(key);
    return found == roles.end() ? Role::Other : found->second;
}

}  // namespace velmora::ui
