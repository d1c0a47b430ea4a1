/*
 * Compares each camera state reply with the one before and answers how many pictures were added. A
 * fall in capacity is the main sign; the end of a card write counts as one picture when no fall
 * was seen for it.
 */
#include "camera/wifi/ShutterWatch.h"

#include "camera/wifi/LumixWiFi.h"

#include <charconv>

namespace velmora {

std::optional<std::int64_t> ShutterWatch::decimal(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars accepts a minus sign but no plus, so one plus is removed by hand.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.starts_with('+')) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t ShutterWatch::update(std::string_view reply, Time now, bool busy) {
    first = false;
    const auto reported = LumixWiFi::tag("remaincapacity", reply);
    const std::optional<std::int64_t> cap = reported ? decimal(*reported) : std::nullopt;
    const bool access = LumixWiFi::tag("sd_access", reply) == "on";

    const std::optional<std::int64_t> old = capacity;
    // Stored before the busy and quiet checks, so a drop during those times is absorbed and not
    // counted later.
    if (cap) capacity = cap;
    const bool wasWriting = writing;
    writing = access;

    if (busy || now < quietUntil || LumixWiFi::tag("cammode", reply) == "play") {
        writing = counted = false;
        return 0;
    }
    if (cap && old && *cap < *old) {
        // From 523 to 520 answers 3; if the card is still being written, the end of that write
        // must not add a fourth.
        counted = access;
        // In 128 bits: capacities near the 64-bit limits must not overflow.
        const __int128 drop = __int128(*old) - *cap;
        return drop > kMostPerPoll ? kMostPerPoll : std::int64_t(drop);
    }
    if (!wasWriting) {
        if (!access) counted = false;
        return 0;
    }
    if (access) return 0;
    if (counted) {
        counted = false;
        return 0;
    }
    return 1;
}

}  // namespace velmora
