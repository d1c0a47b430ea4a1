/*
 * Builds the options for a new live album from the defaults the service remembers, and makes its
 * PINs. remembered() fetches the reply and fromDefaults() checks it field by field. Without a
 * token, a reply or readable values, the built-in options are used.
 */
#include "delivery/LiveAlbumOptions.h"

#include "delivery/GalleryCall.h"
#include "delivery/LiveShare.h"

#include <QRandomGenerator>

#include <cstdio>
#include <limits>

namespace velmora {

// A PIN that is switched off is not checked, so leftover text does no harm.
bool LiveAlbumOptions::sendable() const { return !usePin || albumPin::valid(pin); }

std::optional<LiveAlbumOptions> LiveAlbumOptions::fromDefaults(const json::Json& reply,
                                                               const std::function<int()>& draw) {
    LiveAlbumOptions options;
    if (reply.is_null()) return options;
    if (!reply.is_object()) return std::nullopt;
    if (const auto days = reply.find("days"); days != reply.end() && !days->is_null()) {
        if (!days->is_number_integer()) return std::nullopt;
        const auto value = days->get<std::int64_t>();
        // Checked as 64 bits first; a value beyond int rejects the whole reply instead of being
        // cut off.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        options.days = int(value);
    }
    // An absent or null key keeps the built-in value and counts as success; only a wrong type
    // fails.
    const auto flag = [&](const char* key, bool& into) {
        const auto found = reply.find(key);
        if (found == reply.end() || found->is_null()) return true;
        if (!found->is_boolean()) return false;
        into = found->get<bool>();
        return true;
    };
    if (!flag("full", options.full) || !flag("pin", options.usePin) || !flag("faces", options.faces) ||
        !flag("requests", options.requests))
        return std::nullopt;
    // The reply says only whether a PIN is wanted, so a new one is drawn here.
    if (options.usePin) options.pin = albumPin::format(draw ? draw() : albumPin::draw());
    return options;
}

QCoro::Task<LiveAlbumOptions> LiveAlbumOptions::remembered(LiveShare& engine, std::function<int()> draw) {
    const auto token = engine.token();
    if (!token) co_return LiveAlbumOptions{};
    auto reply = co_await gallery::call<json::Json>("GET", std::string("/v1/gallery/defaults"), *token);
    if (!reply) co_return LiveAlbumOptions{};
    co_return fromDefaults(*reply, draw).value_or(LiveAlbumOptions{});
}

namespace albumPin {

bool valid(std::string_view text) {
    if (text.size() < 4 || text.size() > 6) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string format(int number) {
    char text[16];
    // Pads to four digits, the least valid() accepts: 7 becomes "0007".
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

// The bound is exclusive, so draws run from 0 to 9999.
int draw() { return int(QRandomGenerator::system()->bounded(10000)); }

std::string random() { return format(draw()); }

}  // namespace albumPin

}  // namespace velmora
