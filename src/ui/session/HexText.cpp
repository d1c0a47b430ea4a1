/*
 * Reads hexadecimal text strictly, one character at a time, and gives no value rather than a
 * partial one when anything does not fit.
 */
#include "session/HexText.h"

namespace velmora::ui {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<unsigned> digit(char c) {
    if (c >= '0' && c <= '9') return unsigned(c - '0');
    if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> hexUpTo(std::string_view text, std::uint64_t max) {
    text = trimmed(text);
    // The prefix goes before the sign, so "0x+1F" reads as 31 while "+0x1F" fails at the x. A bare
    // "0x" ends up empty and gives none.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const auto d = digit(c);
        if (!d) return std::nullopt;
        // Checked before the shift, so long runs of leading zeros still read and nothing wraps.
        if (value > (max - *d) / 16) return std::nullopt;
        // With max 0xFFFF, 0xFFF followed by F passes, since (65535 - 15) / 16 is 4095; 0x1000
        // followed by 0 is refused, since 4096 exceeds 4095.
        value = value * 16 + *d;
    }
    // "-0" reads as 0, "-1" gives none.
    if (negative && value != 0) return std::nullopt;
    return value;
}

}  // namespace velmora::ui
