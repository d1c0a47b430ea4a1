/*
 * Holds one album's record and lists its JSON keys beside its members, so the conversions declared
 * at the end need no key names of their own.
 */
#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <optional>
#include <string>

namespace velmora {

// A project's cloud album as the catalog stores it; the upload engine fills and reads it.
struct LiveGallery {
    std::string id;
    std::string link;
    std::string guestLink;
    std::string expiresAt;
    bool on = false;
    // None is a third state: equality tells it apart from false.
    std::optional<bool> full;
    std::optional<std::string> pin;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    // A new member needs its own visit line here, while operator== takes it in without one.
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &LiveGallery::id);
        visit("link", &LiveGallery::link);
        visit("guestLink", &LiveGallery::guestLink);
        visit("expiresAt", &LiveGallery::expiresAt);
        visit("on", &LiveGallery::on);
        visit("full", &LiveGallery::full);
        visit("pin", &LiveGallery::pin);
    }

    friend bool operator==(const LiveGallery&, const LiveGallery&) = default;
};

void to_json(json::Json&, const LiveGallery&);
void from_json(const json::Json&, LiveGallery&);

}  // namespace velmora
