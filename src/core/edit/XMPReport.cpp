/*
 * Formats a parsed preset as text with a fixed line order, so that two reports can be compared
 * line by line. report compares selected fields with a default-constructed BasicAdjustments and
 * prints those that differ, while the HSL lists, curve and skipped keys are printed even when
 * unchanged. The small helpers above it fix how numbers, lists and curve levels are written.
 */
#include "edit/XMPReport.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <utility>

namespace velmora::XMPPreset {

namespace {

// Shortest text that reads back to the same value, always with a point or an exponent.
std::string plain(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer is large enough and
    // the error code needs no check.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    // Gives 12 as "12.0" but leaves "0.5" and "1e+20" alone. The n in the set matches "inf" and
    // "nan", which must not get a ".0" either.
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

// Separators go before each item but the first: 1 and 2.5 through plain give "[1.0, 2.5]", and no
// items give "[]".
template <class Item, class Format>
std::string list(const std::vector<Item>& items, Format format) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + format(items[i]);
    return text + "]";
}

std::string numbers(const std::vector<double>& values) { return list(values, plain); }

// The cast cuts the fraction instead of rounding: 0.5 is 127.5 and prints as 127.
std::string level(double value) { return std::to_string(static_cast<std::int64_t>(value * 255)); }

}  // namespace

std::string report(const Result& result) {
    const BasicAdjustments& b = result.basic;
    const BasicAdjustments defaults;
    std::string text = "name: " + result.name + " · autoTone: " + (b.autoTone ? "true" : "false") + "\n";

    const std::array<std::pair<const char*, double BasicAdjustments::*>, 12> basics{{
        {"exposure", &BasicAdjustments::exposure},
        {"contrast", &BasicAdjustments::contrast},
        {"highlights", &BasicAdjustments::highlights},
        {"shadows", &BasicAdjustments::shadows},
        {"whites", &BasicAdjustments::whites},
        {"blacks", &BasicAdjustments::blacks},
        {"temperature", &BasicAdjustments::temperature},
        {"tint", &BasicAdjustments::tint},
        {"vibrance", &BasicAdjustments::vibrance},
        {"saturation", &BasicAdjustments::saturation},
        {"clarity", &BasicAdjustments::clarity},
        {"vignette", &BasicAdjustments::vignette},
    }};
    const std::array<std::pair<const char*, double BasicExtras::*>, 4> extras{{
        {"grain", &BasicExtras::grain},
        {"shadowsHue", &BasicExtras::shadowsHue},
        {"highSat", &BasicExtras::highSat},
        {"redHue", &BasicExtras::redHue},
    }};
    // The comparison is exact, so even a tiny departure from the default gets a line. Lines follow
    // the order of the arrays, not the size of the change.
    for (const auto& [label, field] : basics)
        if (b.*field != defaults.*field) text += std::string("  ") + label + " " + plain(b.*field) + "\n";
    for (const auto& [label, field] : extras)
        if (b.extra.*field != defaults.extra.*field)
            text += std::string("  ") + label + " " + plain(b.extra.*field) + "\n";

    text += "  hslHue " + numbers(b.hslHue) + " hslSat " + numbers(b.hslSaturation) + "\n";

    std::string points;
    // The empty check doubles as the separator: the points (0, 0) and (1, 1) give "(0,0)
    // (255,255)".
    for (const CurvePoint& p : b.curveMaster)
        points += (points.empty() ? "(" : " (") + level(p.x) + "," + level(p.y) + ")";
    text += "  curve " + points + " · red " + std::to_string(b.curveRed.size()) + "\n";
    text += "  skipped " + list(result.skipped, [](const std::string& key) { return "\"" + key + "\""; }) + "\n";
    return text;
}

}  // namespace velmora::XMPPreset
