/*
 * Turns raw property values into the short texts shown to the user. White balance and drive modes
 * are looked up, first in a table the caller passes and then in the standard tables here; the
 * other values are worked out from the number alone. Nothing changes between calls, so they can
 * come in any order.
 */
#include "camera/vendors/StandardPtp.h"

#include "util/Localized.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace velmora::StandardPTP {
namespace {

using MakerLabels::Label;

constexpr Label kWhiteBalance[] = {
    {0x0002, "AWB", false},
    {0x0004, QT_TRANSLATE_NOOP("Velmora", "Nắng"), true},
    {0x0005, QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang"), true},
    {0x0006, QT_TRANSLATE_NOOP("Velmora", "Đèn sợi đốt"), true},
    {0x0007, "Flash", false},
};

constexpr Label kDrive[] = {
    {0x0001, QT_TRANSLATE_NOOP("Velmora", "Đơn"), true},
    {0x0002, QT_TRANSLATE_NOOP("Velmora", "Liên tục"), true},
};

std::string ownThenStandard(std::span<const Label> own, std::span<const Label> standard, std::uint32_t value) {
    if (auto label = MakerLabels::lookup(own, value)) return *label;
    return MakerLabels::tableOrFallback(standard, value);
}

}  // namespace

std::optional<std::string> program(std::uint32_t value) {
    static const std::map<std::uint32_t, std::string> letters{{1, "M"}, {2, "P"}, {3, "A"}, {4, "S"}};
    const auto found = letters.find(value);
    if (found == letters.end()) return std::nullopt;
    return found->second;
}

std::string fraction(std::uint32_t packed) {
    const std::uint32_t n = packed >> 16;
    const std::uint32_t d = packed & 0xFFFF;
    // Must come before the modulo below, which would otherwise divide by zero.
    if (n == 0 || d == 0) return "Bulb";
    // 0x000100FA is 1 over 250 and gives 1/250; 1 over 1 falls through to the next line and gives
    // 1".
    if (n == 1 && d >= 2) return "1/" + std::to_string(d);
    if (n % d == 0) return std::to_string(n / d) + "\"";
    const double r = double(n) / double(d);
    // From 0.3 s up, one decimal is kept: 10/25 gives 0.4" and 25/10 gives 2.5". Shorter times
    // become a rounded reciprocal, so 10/300 gives 1/30.
    if (r >= 0.3) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", std::round(r * 10) / 10);
        return std::string(text) + "\"";
    }
    return "1/" + std::to_string(std::llround(double(d) / double(n)));
}

std::string exposureBias(std::uint32_t value) {
    // The cast to 16 bits restores the sign: 0xFED4 is -300, so -0.3 stops.
    return MakerLabels::exposure(double(std::int16_t(value & 0xFFFF)) / 1000);
}

std::string exposureIndex(std::uint32_t value) {
    return value == 0xFFFF || value == 0xFFFFFF ? "Auto" : std::to_string(value);
}

std::string whiteBalanceLabel(std::span<const Label> own, std::uint32_t value) {
    return ownThenStandard(own, kWhiteBalance, value);
}

std::string driveModeLabel(std::span<const Label> own, std::uint32_t value) {
    return ownThenStandard(own, kDrive, value);
}

}  // namespace velmora::StandardPTP
