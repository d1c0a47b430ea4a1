#include "delivery/GalleryRecords.h"

#include "util/Localized.h"

#include <algorithm>
#include <charconv>

namespace velmora {

void to_json(json::Json& j, const NimbraUsage& usage) { gallery::writeFields(j, usage); }
void from_json(const json::Json& j, NimbraUsage& usage) { gallery::readFields(j, usage); }

namespace gallery {
namespace {

// The pieces of a title split at plain spaces only, empty pieces dropped.
std::vector<std::string_view> spaceSeparated(std::string_view title) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= title.size()) {
        const std::size_t end = std::min(title.find(' ', start), title.size());
        if (end > start) pieces.push_back(title.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A whole decimal number with an optional sign that fits 64 bits; nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // from_chars takes "-" but not "+".
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Share::nextGuestName(const std::vector<Share>& links) {
    std::int64_t next = std::int64_t(links.size());
    for (const Share& link : links) {
        const auto pieces = spaceSeparated(link.title);
        if (pieces.size() != 2 || (pieces[0] != "Khách" && pieces[0] != "Guest")) continue;
        if (const auto number = wholeNumber(pieces[1])) next = std::max(next, *number);
    }
    // One more, written without overflowing at the largest number.
    return localized(QT_TRANSLATE_NOOP("Velmora", "Khách %lld"), {std::to_string((unsigned long long)next + 1)});
}

}  // namespace gallery
}  // namespace velmora
