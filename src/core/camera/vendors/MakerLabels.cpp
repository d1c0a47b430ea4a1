/*
 * Turns raw setting values into short display texts without keeping any state. Special values are
 * handled before any arithmetic, and a value that no table lists can still be shown in
 * hexadecimal.
 */
#include "camera/vendors/MakerLabels.h"

#include "util/Localized.h"

#include <cmath>
#include <cstdio>

namespace velmora::MakerLabels {
namespace {

// Halves away from zero, as the cameras' own displays round.
double oneDecimal(double value) { return std::round(value * 10) / 10; }

}  // namespace

std::optional<std::string> lookup(std::span<const Label> table, std::uint32_t value) {
    // The first matching row wins if a table lists a value twice.
    for (const Label& row : table)
        if (row.value == value) return row.localised ? localized(row.text) : std::string(row.text);
    return std::nullopt;
}

std::string fallback(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "#0x%X", value);
    return text;
}

std::string tableOrFallback(std::span<const Label> table, std::uint32_t value) {
    return lookup(table, value).value_or(fallback(value));
}

std::string aperture(std::uint32_t value, double divisor) {
    if (value == 0 || value == 0xFFFF || value == 0xFFFFFFFF) return "—";
    char text[32];
    // %g drops a trailing zero: with a divisor of 100, 560 gives "F5.6" and 800 gives "F8".
    std::snprintf(text, sizeof text, "F%g", oneDecimal(double(value) / divisor));
    return text;
}

std::string exposure(double stops) {
    const double rounded = oneDecimal(stops);
    // Testing the rounded number catches small negatives: -0.04 rounds to negative zero, which
    // equals 0 and so does not print as "-0.0".
    if (rounded == 0) return "0.0";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", rounded);
    return text;
}

std::string kelvin(std::uint32_t value) { return value == 0 ? "—" : std::to_string(value) + "K"; }

std::string tenThousandths(std::uint32_t value) {
    if (value == 0) return "Auto";
    if (value >= 10000) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f\"", double(value) / 10000);
        return text;
    }
    // Rounds to the nearest whole denominator: 166 gives 60.24 and so "1/60". Zero has already
    // returned, so the division is defined.
    return "1/" + std::to_string(std::llround(10000.0 / double(value)));
}

}  // namespace velmora::MakerLabels
