#pragma once

// Value labels that several makers' vocabularies share: a value outside every table, f-numbers,
// exposure compensation, colour temperature, shutter speeds in ten-thousandths of a second, and
// lookups in a maker's label table.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::MakerLabels {

// One row of a maker's value table; a localised text is its own translation key.
struct Label {
    std::uint32_t value;
    const char* text;
    bool localised;
};

std::optional<std::string> lookup(std::span<const Label> table, std::uint32_t value);
// "#0x%X".
std::string fallback(std::uint32_t value);
// The table's label, else the fallback.
std::string tableOrFallback(std::span<const Label> table, std::uint32_t value);
// "—" for 0, 0xFFFF and 0xFFFFFFFF; else "F" and the f-number (value / divisor) to one decimal.
std::string aperture(std::uint32_t value, double divisor);
// Stops to one decimal: "0.0" when that is zero, else signed ("+0.3", "-0.7").
std::string exposure(double stops);
// "—" for 0, else "5500K".
std::string kelvin(std::uint32_t value);
// A time counted in 1/10000 s: "Auto" for 0, "2.5\"" from one second on, else "1/250".
std::string tenThousandths(std::uint32_t value);

}  // namespace velmora::MakerLabels
