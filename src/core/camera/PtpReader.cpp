/*
 * Reads integers, texts and lists from PTP bytes. The wider reads are built on u8, which alone
 * checks the end of the data and moves the cursor, so they need no bounds checks of their own;
 * peekU16 looks at the bytes directly and checks for itself. Texts are converted from UTF-16 to
 * UTF-8, with damaged units replaced instead of rejected.
 */
#include "camera/PtpReader.h"

namespace velmora {
namespace {

constexpr std::uint32_t kArrayLimit = 10000;  // a larger count is a damaged data set, not a list

// The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string utf8FromUtf16(const std::vector<std::uint16_t>& units) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // A surrogate pair joins into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = U+1F600. The extra increment skips the second half.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // Half a pair has no valid UTF-8 form.
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

std::uint8_t PTPReader::u8() {
    // The cursor stays put at the end, so further reads keep giving 0.
    if (offset >= data.size()) return 0;
    return data[offset++];
}

std::uint16_t PTPReader::u16() {
    // Two statements, because the order of two u8() calls within one expression is not fixed.
    const std::uint16_t low = u8();
    const std::uint16_t high = u8();
    return std::uint16_t(low | (high << 8));
}

std::uint32_t PTPReader::u32() {
    const std::uint32_t low = u16();
    const std::uint32_t high = u16();
    return low | (high << 16);
}

std::uint64_t PTPReader::u64() {
    std::uint64_t result = 0;
    for (int shift = 0; shift < 64; shift += 16) result |= std::uint64_t(u16()) << shift;
    return result;
}

std::string PTPReader::string() {
    if (offset >= data.size()) return {};
    const std::uint8_t count = u8();
    std::vector<std::uint16_t> units(count);
    for (auto& unit : units) unit = u16();
    if (!units.empty() && units.back() == 0) units.pop_back();
    return utf8FromUtf16(units);
}

std::vector<std::uint16_t> PTPReader::u16Array() {
    const std::uint32_t count = u32();
    // Checked before allocating: a damaged count could otherwise ask for gigabytes.
    if (count == 0 || count >= kArrayLimit) return {};
    std::vector<std::uint16_t> values(count);
    for (auto& value : values) value = u16();
    return values;
}

std::optional<std::int64_t> PTPReader::value(std::uint16_t dataType) {
    switch (dataType) {
    // The cast through the signed type extends the sign: byte 0xFF is -1 as type 1 and 255 as type
    // 2.
    case 1: return std::int64_t(std::int8_t(u8()));
    case 2: return std::int64_t(u8());
    case 3: return std::int64_t(std::int16_t(u16()));
    case 4: return std::int64_t(u16());
    case 5: return std::int64_t(std::int32_t(u32()));
    case 6: return std::int64_t(u32());
    case 7:
    // A type 8 value above the signed maximum turns negative but keeps its bits, so
    // PropDesc::encode writes the same bytes back.
    case 8: return std::int64_t(u64());
    case 0xFFFF: string(); return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<std::uint16_t> PTPReader::peekU16() const {
    // remaining() also covers an offset that outside code has set past the end.
    if (remaining() < 2) return std::nullopt;
    return std::uint16_t(data[offset] | (data[offset + 1] << 8));
}

}  // namespace velmora
