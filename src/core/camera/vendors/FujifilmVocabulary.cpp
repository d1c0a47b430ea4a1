/*
 * Turns raw Fujifilm property values into the labels a user reads, and says which property codes
 * can carry each remote setting. The format function picks a converter by setting: ISO, shutter
 * and a special mode value are handled here, while the rest goes to the StandardPTP and
 * MakerLabels helpers. A small adapter class offers codes and format through the PropertyVendor
 * interface, and vocabulary hands out its one shared instance. Mode dial positions take a separate
 * path, through dialName.
 */
#include "camera/vendors/FujifilmVocabulary.h"

#include "camera/vendors/MakerLabels.h"
#include "camera/vendors/StandardPtp.h"
#include "util/Localized.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace velmora::Fujifilm {
namespace {

using MakerLabels::Label;

// Besides the standard values.
constexpr Label kWhiteBalance[] = {
    {0x8001, QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang 1"), true},
    {0x8002, QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang 2"), true},
    {0x8003, QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang 3"), true},
    {0x0008, QT_TRANSLATE_NOOP("Velmora", "Dưới nước"), true},
    {0x8006, QT_TRANSLATE_NOOP("Velmora", "Bóng râm"), true},
    {0x8007, QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ màu"), true},
    {0x8008, QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh 1"), true},
    {0x8009, QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh 2"), true},
    {0x800A, QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh 3"), true},
    {0x800B, QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh 4"), true},
    {0x800C, QT_TRANSLATE_NOOP("Velmora", "Tùy chỉnh 5"), true},
    {0x8020, QT_TRANSLATE_NOOP("Velmora", "AWB ưu tiên trắng"), true},
    {0x8021, QT_TRANSLATE_NOOP("Velmora", "AWB ưu tiên không khí"), true},
};

constexpr Label kQuality[] = {
    {1, "RAW", false}, {2, "FINE", false}, {3, "NORMAL", false}, {4, "FINE + RAW", false}, {5, "NORMAL + RAW", false},
};

// Seconds, in the order a tie is decided.
constexpr std::array<double, 61> kSpeeds{
    1.0 / 4,     1.0 / 5,     1.0 / 6,     1.0 / 8,     1.0 / 10,   1.0 / 13,   1.0 / 15,   1.0 / 20,    1.0 / 25,
    1.0 / 30,    1.0 / 40,    1.0 / 50,    1.0 / 60,    1.0 / 80,   1.0 / 100,  1.0 / 125,  1.0 / 160,   1.0 / 200,
    1.0 / 250,   1.0 / 320,   1.0 / 400,   1.0 / 500,   1.0 / 640,  1.0 / 800,  1.0 / 1000, 1.0 / 1250,  1.0 / 1600,
    1.0 / 2000,  1.0 / 2500,  1.0 / 3200,  1.0 / 4000,  1.0 / 5000, 1.0 / 6400, 1.0 / 8000, 1.0 / 10000, 1.0 / 12800,
    1.0 / 16000, 1.0 / 20000, 1.0 / 25000, 1.0 / 32000, 30,         25,         20,         15,          13,
    10,          8,           6,           5,           4,          3,          2.5,        2,           1.6,
    1.3,         1,           0.8,         0.6,         0.5,        0.4,        0.3,
};

// Bit 31 means auto and is tested before the code, so it wins for both ISO properties. The
// non-standard property keeps only its low 24 bits: 0x00000320 reads "800" whatever bits 24 to 30
// hold.
std::string iso(std::uint16_t code, std::uint32_t value) {
    if (value & 0x80000000u) return "Auto";
    if (code == StandardPTP::iso) return StandardPTP::exposureIndex(value);
    return std::to_string(value & 0xFFFFFF);
}

class Vocabulary final : public PropertyVendor {
public:
    // The Fujifilm:: prefix is required: inside the class the plain name finds this member, which
    // would then call itself without end.
    std::vector<std::uint16_t> codes(RemoteSetting prop) const override { return Fujifilm::codes(prop); }
    std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) const override {
        return Fujifilm::format(prop, code, value);
    }
};

}  // namespace

std::vector<std::uint16_t> codes(RemoteSetting prop) {
    switch (prop) {
    case RemoteSetting::mode: return {StandardPTP::mode};
    case RemoteSetting::shutter: return {StandardPTP::shutter};
    case RemoteSetting::aperture: return {StandardPTP::aperture};
    case RemoteSetting::exposure: return {StandardPTP::exposure};
    // ISO alone has two codes, and their values are encoded differently, so format must be given
    // the code a value was read from.
    case RemoteSetting::iso: return {StandardPTP::iso, 0xD02A};
    case RemoteSetting::whiteBalance: return {StandardPTP::whiteBalance};
    case RemoteSetting::colorTemperature: return {0xD017};
    case RemoteSetting::driveMode: return {StandardPTP::driveMode};
    case RemoteSetting::quality: return {0xD018};
    }
    return {};
}

// Distances are taken between log2 values, so closeness is measured in stops, not seconds: 16667
// becomes 1/60. Times beyond the table take its nearest end, 1/32000 or 30 seconds.
std::string shutter(std::uint32_t value) {
    // Zero has to leave here: its log2 is minus infinity, no table entry would then count as
    // closer, and the first one, 1/4, would be shown.
    if (value == 0 || value == 0xFFFFFFFF) return "Bulb";
    // Widened to 64 bits before llabs, because 0x80000000 read as a signed 32-bit number has no
    // positive counterpart in that type.
    const double seconds = double(std::llabs(std::int64_t(std::int32_t(value)))) / 1e6;
    const double wanted = std::log2(seconds);
    double best = kSpeeds[0];
    for (const double speed : kSpeeds)
        if (std::abs(std::log2(speed) - wanted) < std::abs(std::log2(best) - wanted)) best = speed;
    // 1/4 is the longest speed written as a fraction; from 0.3 up the label is in seconds.
    // Rounding restores a whole denominator when 1 / best is off by a tiny fraction.
    if (best < 0.3) return "1/" + std::to_string(std::llround(1 / best));
    char text[32];
    std::snprintf(text, sizeof text, "%g\"", best);
    return text;
}

// The order of the tests matters. Bit 8 goes first, so 0x1F0 is "Video" and not "Auto"; 0xF0 goes
// before the range from 0x80 that would swallow it. Low bytes 2 to 8 become C1 to C7.
std::optional<std::string> dialName(std::uint32_t dial) {
    const std::uint32_t low = dial & 0xFF;
    if (dial & 0x100) return low == 0x61 ? "Vlog" : "Video";
    if (low == 0xF0) return "Auto";
    if (low >= 0x80) return "Filter";
    if (low >= 2 && low <= 8) return "C" + std::to_string(low - 1);
    return std::nullopt;
}

std::string format(RemoteSetting prop, std::uint16_t code, std::uint32_t value) {
    switch (prop) {
    case RemoteSetting::mode:
        if (value == 6) return "P";
        return StandardPTP::program(value).value_or(MakerLabels::fallback(value));
    case RemoteSetting::shutter: return shutter(value);
    case RemoteSetting::aperture: return MakerLabels::aperture(value, 100);
    case RemoteSetting::exposure: return StandardPTP::exposureBias(value);
    case RemoteSetting::iso: return iso(code, value);
    case RemoteSetting::whiteBalance: return StandardPTP::whiteBalanceLabel(kWhiteBalance, value);
    case RemoteSetting::colorTemperature: return MakerLabels::kelvin(value);
    case RemoteSetting::driveMode: return StandardPTP::driveModeLabel({}, value);
    case RemoteSetting::quality: return MakerLabels::tableOrFallback(kQuality, value);
    }
    return MakerLabels::fallback(value);
}

// Built on the first call and kept until the program ends, so callers may hold the reference.
const PropertyVendor& vocabulary() {
    static const Vocabulary instance;
    return instance;
}

}  // namespace velmora::Fujifilm
