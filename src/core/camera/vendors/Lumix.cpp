/*
 * Translates between Panasonic's USB byte layouts and the program's settings, labels and live view
 * data. One table gives each remote setting its value width and its codes for listing, reading and
 * writing, and the small accessors look things up there. Replies are decoded through le16 and
 * valueAt, which give no value when bytes are missing, so a short reply ends in an empty result or
 * a shortened list. Requests are built as a code, a payload size and the payload. Labels come from
 * format, which uses small tables for named values and arithmetic for numeric ones.
 */
#include "camera/vendors/Lumix.h"

#include "util/Localized.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace velmora::Lumix {
namespace {

// The three codes may differ for one setting. An empty setCode is what makes a setting read-only.
struct PropRow {
    RemoteSetting setting;
    int size;
    std::uint32_t listCode;
    std::uint32_t currentCode;
    std::optional<std::uint32_t> setCode;
};

// Aperture and ISO list their choices under one code but are read and written under the next;
// shutter and exposure are listed and read under one and written under the next. The mode row must
// stay first, since row falls back to it.
constexpr PropRow kRows[] = {
    {RemoteSetting::mode, 2, 0x02000082, 0x02000082, std::nullopt},
    {RemoteSetting::shutter, 4, 0x02000030, 0x02000030, 0x02000031},
    {RemoteSetting::aperture, 2, 0x02000040, 0x02000041, 0x02000041},
    {RemoteSetting::exposure, 2, 0x02000060, 0x02000060, 0x02000061},
    {RemoteSetting::iso, 4, 0x02000020, 0x02000021, 0x02000021},
    {RemoteSetting::whiteBalance, 2, 0x02000051, 0x02000051, 0x02000051},
    {RemoteSetting::colorTemperature, 2, 0x02000052, 0x02000052, 0x02000052},
    {RemoteSetting::driveMode, 2, 0x02000081, 0x02000081, std::nullopt},
    {RemoteSetting::quality, 2, 0x020000A2, 0x020000A2, 0x020000A2},
};

// A setting without a row is treated as the mode, which is read-only, so readOnly answers true for
// it.
const PropRow& row(RemoteSetting p) {
    for (const auto& r : kRows)
        if (r.setting == p) return r;
    return kRows[0];
}

struct Label {
    std::uint32_t value;
    const char* text;
    bool localised = false;
};

// The first matching entry wins, and translation happens at the call, not when the table is built.
// Callers choose the text for unknown values, so a new camera value still shows its number.
std::string lookup(std::span<const Label> table, std::uint32_t value, const std::string& otherwise) {
    for (const auto& entry : table)
        if (entry.value == value) return entry.localised ? localized(entry.text) : std::string(entry.text);
    return otherwise;
}

// The pattern must hold exactly one floating-point conversion. Text beyond 47 characters is cut.
std::string printf1(const char* pattern, double value) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string hashNumber(std::uint32_t v) { return "#" + std::to_string(v); }

double tenth(double value) { return std::round(value * 10) / 10; }

constexpr Label kModes[] = {{0, "P"},  {1, "A"},  {2, "S"},  {3, "M"},   {5, "Quay phim"},
                            {7, "iA"}, {8, "C1"}, {9, "C2"}, {10, "C3"}, {12, "S&Q"}};
constexpr Label kWhiteBalance[] = {{2, "AWB"},
                                   {4, QT_TRANSLATE_NOOP("Velmora", "Nắng"), true},
                                   {5, QT_TRANSLATE_NOOP("Velmora", "Huỳnh quang"), true},
                                   {6, QT_TRANSLATE_NOOP("Velmora", "Đèn sợi đốt"), true},
                                   {7, "Flash"},
                                   {0x8008, QT_TRANSLATE_NOOP("Velmora", "Trời mây"), true},
                                   {0x8009, "White Set"},
                                   {0x800A, QT_TRANSLATE_NOOP("Velmora", "Đen trắng"), true},
                                   {0x800B, "Preset 1"},
                                   {0x800C, "Preset 2"},
                                   {0x800D, "Preset 3"},
                                   {0x800E, "Preset 4"},
                                   {0x800F, QT_TRANSLATE_NOOP("Velmora", "Bóng râm"), true},
                                   {0x8010, "Temperature 1"},
                                   {0x8011, "Temperature 2"},
                                   {0x8012, "Temperature 3"},
                                   {0x8013, "Temperature 4"},
                                   {0x8014, "AWBc"},
                                   {0x8015, "AWBw"}};
// The values under the drive mode code are shutter types: 0 mechanical, 1 electronic.
constexpr Label kDrive[] = {{0, QT_TRANSLATE_NOOP("Velmora", "Trập cơ"), true},
                            {1, QT_TRANSLATE_NOOP("Velmora", "Trập điện tử"), true}};
constexpr Label kQuality[] = {{0, "FINE"}, {1, "STD"}, {3, "RAW"}, {4, "RAW+FINE"}, {5, "RAW+STD"}};

// Bit 31 selects the unit: set, the rest is milliseconds, so 0x800009C4 (2500) reads 2.5"; clear,
// the value is the denominator times 1000, so 250000 reads 1/250 and 1300 reads 1/1.3. Bulb is
// tested first because all ones also has bit 31 set.
std::string shutterLabel(std::uint32_t v) {
    if (v == 0xFFFFFFFF) return "Bulb";
    if (v & 0x80000000u) {
        const std::uint32_t ms = v & 0x7FFFFFFF;
        if (ms % 1000 == 0) return std::to_string(ms / 1000) + "\"";
        return printf1("%.1f", ms / 1000.0) + "\"";
    }
    if (v % 1000 == 0) return "1/" + std::to_string(v / 1000);
    return printf1("1/%.1f", v / 1000.0);
}

// The value is the f-number times ten: 28 reads F2.8 and 80 reads F8. Zero and 0xFFFF show a dash,
// as no aperture is known.
std::string apertureLabel(std::uint32_t v) {
    if (v == 0 || v == 0xFFFF) return "—";
    if (v % 10 == 0) return "F" + std::to_string(v / 10);
    return printf1("F%.1f", v / 10.0);
}

}  // namespace

int size(RemoteSetting p) { return row(p).size; }
std::uint32_t listCode(RemoteSetting p) { return row(p).listCode; }
std::uint32_t currentCode(RemoteSetting p) { return row(p).currentCode; }
std::optional<std::uint32_t> setCode(RemoteSetting p) { return row(p).setCode; }
bool readOnly(RemoteSetting p) { return !row(p).setCode; }

// Rounding comes before the zero test, so -0.04 reads "0.0" and not "-0.0". Other values carry a
// sign: a third of a stop reads "+0.3".
std::string evText(double stops) {
    const double rounded = tenth(stops);
    if (rounded == 0) return "0.0";
    return printf1("%+.1f", rounded);
}

std::string format(RemoteSetting p, std::uint32_t v) {
    switch (p) {
    case RemoteSetting::mode: return lookup(kModes, v, hashNumber(v));
    case RemoteSetting::shutter: return shutterLabel(v);
    case RemoteSetting::aperture: return apertureLabel(v);
    case RemoteSetting::exposure: {
        // Sign and magnitude, not two's complement: bit 15 is the sign and the rest counts thirds
        // of a stop, so 0x8002 is -2 thirds and reads "-0.7".
        const int thirds = (v & 0x8000) ? -int(v & 0x7FFF) : int(v & 0x7FFF);
        return evText(thirds / 3.0);
    }
    case RemoteSetting::iso:
        if (v == 0xFFFFFFFF) return "Auto";
        if (v == 0xFFFFFFFE) return "i-ISO";
        return std::to_string(v);
    case RemoteSetting::whiteBalance: {
        // Sixteen bytes hold even a full 32-bit value: five characters, eight hex digits and the
        // terminator.
        char text[16];
        std::snprintf(text, sizeof text, "WB 0x%04X", v);
        return lookup(kWhiteBalance, v, text);
    }
    case RemoteSetting::colorTemperature:
        if (v == 0 || v == 0xFFFF) return "—";
        return std::to_string(v) + "K";
    case RemoteSetting::driveMode: return lookup(kDrive, v, hashNumber(v));
    case RemoteSetting::quality: return lookup(kQuality, v, hashNumber(v));
    }
    return hashNumber(v);
}

std::optional<std::uint32_t> le16(std::span<const std::uint8_t> data, std::size_t offset) {
    // The offset is compared first, so the unsigned subtraction cannot wrap when it lies past the
    // end.
    if (offset > data.size() || data.size() - offset < 2) return std::nullopt;
    return std::uint32_t(data[offset]) | std::uint32_t(data[offset + 1]) << 8;
}

// A result of 0 may be a real zero or missing bytes; where that matters, go through valueAt, which
// checks the length first.
std::uint32_t le32(std::span<const std::uint8_t> data, std::size_t offset) {
    const auto low = le16(data, offset);
    const auto high = le16(data, offset + 2);
    return low && high ? *low | *high << 16 : 0;
}

namespace {
// Any size other than 2 is read as four bytes, so callers check the width beforehand.
std::optional<std::uint32_t> valueAt(std::span<const std::uint8_t> data, std::size_t offset, int size) {
    if (size == 2) return le16(data, offset);
    if (offset > data.size() || data.size() - offset < 4) return std::nullopt;
    return le32(data, offset);
}
}  // namespace

// Bytes 4 to 7 count the 4-byte words that precede the current value; after it come a 4-byte count
// and the allowed values. With one such word and 2-byte values, the current value is at 12, the
// count at 14 and the list starts at 18. The limits of 64 and 512 keep a corrupt reply from
// causing huge offsets or long loops.
std::optional<SettingValue> parseList(std::span<const std::uint8_t> data, int valueSize) {
    if (valueSize != 2 && valueSize != 4) return std::nullopt;
    const auto header = valueAt(data, 4, 4);
    if (!header || *header >= 64) return std::nullopt;
    const std::size_t currentAt = 8 + 4 * std::size_t(*header);
    const auto current = valueAt(data, currentAt, valueSize);
    if (!current) return std::nullopt;
    const auto count = valueAt(data, currentAt + valueSize, 4);
    if (!count || *count >= 512) return std::nullopt;
    SettingValue value{valueSize, *current, {}};
    const std::size_t first = currentAt + valueSize + 4;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto allowed = valueAt(data, first + i * std::size_t(valueSize), valueSize);
        // A list cut short keeps the values read so far, and the current value is still returned.
        if (!allowed) break;
        value.allowed.push_back(*allowed);
    }
    return value;
}

// Here the reply states its own value width, at byte 4, with the value at byte 8. The allowed list
// stays empty, as this reply is read for the current value only.
std::optional<SettingValue> parseGet(std::span<const std::uint8_t> data) {
    const auto width = valueAt(data, 4, 4);
    if (!width || (*width != 2 && *width != 4)) return std::nullopt;
    const auto current = valueAt(data, 8, int(*width));
    if (!current) return std::nullopt;
    return SettingValue{int(*width), *current, {}};
}

// Pass 2 or 4 as the size: the number is written into the request as given, while the value takes
// two bytes for 2 and four for anything else.
Bytes setData(std::uint32_t code, std::uint32_t value, int size) {
    Bytes data;
    PTP::appendU32(data, code);
    PTP::appendU32(data, std::uint32_t(size));
    if (size == 2) {
        PTP::appendU16(data, std::uint16_t(value));
    } else {
        PTP::appendU32(data, value);
    }
    return data;
}

// The length at byte 4 covers a 4-byte head (count and record size) plus 8 bytes a record, so two
// records need a length of at least 20 and a reply of 28 bytes. Inconsistent numbers give an empty
// list.
std::vector<LiveViewSize> parseLiveViewSizes(std::span<const std::uint8_t> data) {
    const auto length = valueAt(data, 4, 4);
    // The length must be at least 4 for the subtraction below not to wrap, and the 64-bit sum
    // cannot overflow.
    if (!length || *length < 4 || data.size() < 8 + std::uint64_t(*length)) return {};
    const auto count = le16(data, 8);
    const auto recordSize = le16(data, 10);
    if (!count || !recordSize || *recordSize != 8 || *count == 0 || *length - 4 < 8ull * *count) return {};
    std::vector<LiveViewSize> sizes;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t at = 12 + 8 * std::size_t(i);
        if (data.size() < at + 8) continue;
        // On the wire the height comes before the width, the reverse of the struct. The bounds
        // check above allows le16's results to be used untested.
        sizes.push_back({int(*le16(data, at + 2)), int(*le16(data, at)), std::uint16_t(*le16(data, at + 4)),
                         std::uint16_t(*le16(data, at + 6))});
    }
    return sizes;
}

Bytes liveViewSizeData(const LiveViewSize& size) {
    Bytes data;
    PTP::appendU32(data, liveViewSize);
    PTP::appendU32(data, 8);
    // Height goes first, matching parseLiveViewSizes. Clamping stops a bare cast from wrapping,
    // which would turn 65537 into 1.
    PTP::appendU16(data, std::uint16_t(std::clamp(size.height, 0, 0xFFFF)));
    PTP::appendU16(data, std::uint16_t(std::clamp(size.width, 0, 0xFFFF)));
    PTP::appendU16(data, size.x);
    PTP::appendU16(data, size.freq);
    return data;
}

// Skips whatever precedes the first FF D8 FF and returns a copy of the picture.
std::optional<Bytes> liveViewJPEG(std::span<const std::uint8_t> payload) {
    const std::size_t n = payload.size();
    if (n <= 4) return std::nullopt;
    std::optional<std::size_t> start;
    for (std::size_t i = 0; i + 3 <= n; ++i) {
        if (payload[i] == 0xFF && payload[i + 1] == 0xD8 && payload[i + 2] == 0xFF) {
            start = i;
            break;
        }
    }
    if (!start) return std::nullopt;
    std::size_t end = n;
    // Searching from the back drops trailing bytes but is not fooled by an earlier FF D9, such as
    // that of an embedded thumbnail. Without an end marker everything up to the end is kept.
    for (std::size_t e = n; e > *start + 3; --e) {
        if (payload[e - 2] == 0xFF && payload[e - 1] == 0xD9) {
            end = e;
            break;
        }
    }
    return Bytes(payload.begin() + std::ptrdiff_t(*start), payload.begin() + std::ptrdiff_t(end));
}

// Accepts a 2- or 4-byte field; the wide one must be complete, though only its low half is used.
// Bit 15 is the sign, so 0x8003 gives -3, one stop below zero. Readings beyond 30 thirds, or ten
// stops, are rejected.
std::optional<int> meterThirds(std::span<const std::uint8_t> data) {
    const auto width = valueAt(data, 4, 4);
    if (!width) return std::nullopt;
    if (*width == 4) {
        if (!le16(data, 8) || !le16(data, 10)) return std::nullopt;
    } else if (*width != 2 || !le16(data, 8)) {
        return std::nullopt;
    }
    const std::uint32_t field = *le16(data, 8);
    const int thirds = (field & 0x8000) ? -int(field & 0x7FFF) : int(field);
    if (thirds < -30 || thirds > 30) return std::nullopt;
    return thirds;
}

// Thins a finer list to the marks, in tenths, but keeps the smallest and largest values so the
// lens limits stay selectable: 17, 18, 19, 20, 160 becomes 17, 18, 20, 160. Order is preserved.
std::vector<std::uint32_t> thirdStopApertures(const std::vector<std::uint32_t>& apertures) {
    static const std::set<std::uint32_t> marks{10,  11,  12,  14,  16,  18,  20,  22,  25,  28,  32,  35,
                                               40,  45,  50,  56,  63,  71,  80,  90,  100, 110, 130, 140,
                                               160, 180, 200, 220, 250, 290, 320, 360, 400, 450};
    std::vector<std::uint32_t> real;
    for (const auto a : apertures)
        if (a != 0 && a != 0xFFFF) real.push_back(a);
    // minmax_element would return end iterators for an empty list, and those must not be
    // dereferenced.
    if (real.empty()) return apertures;
    const auto [smallest, largest] = std::minmax_element(real.begin(), real.end());
    std::vector<std::uint32_t> kept;
    for (const auto a : real)
        if (a == *smallest || a == *largest || marks.contains(a)) kept.push_back(a);
    return kept;
}

// 32 bases with three codes each give 96 entries, built once and shared.
const std::vector<std::uint32_t>& probeCodes() {
    static const std::vector<std::uint32_t> codes = [] {
        std::vector<std::uint32_t> all;
        for (std::uint32_t base = 0x02000010; base <= 0x02000200; base += 0x10)
            for (std::uint32_t k = 0; k < 3; ++k) all.push_back(base + k);
        return all;
    }();
    return codes;
}

std::vector<std::uint32_t> exposureList() {
    std::vector<std::uint32_t> values;
    // Stops at 1 so that a negative zero, 0x8000, is left out; zero comes from the next loop. The
    // 31 values span five stops either way in the encoding format decodes: 0x800F reads "-5.0".
    for (std::uint32_t t = 15; t >= 1; --t) values.push_back(0x8000 | t);
    for (std::uint32_t t = 0; t <= 15; ++t) values.push_back(t);
    return values;
}

}  // namespace velmora::Lumix
