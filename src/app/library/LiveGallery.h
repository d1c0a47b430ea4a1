#pragma once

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
    std::optional<bool> full;
    std::optional<std::string> pin;
    friend bool operator==(const LiveGallery&, const LiveGallery&) = default;
};

inline void to_json(json::Json& j, const LiveGallery& g) {
    json::write(j, "id", g.id);
    json::write(j, "link", g.link);
    json::write(j, "guestLink", g.guestLink);
    json::write(j, "expiresAt", g.expiresAt);
    json::write(j, "on", g.on);
    json::write(j, "full", g.full);
    json::write(j, "pin", g.pin);
}

inline void from_json(const json::Json& j, LiveGallery& g) {
    json::requireObject(j);
    json::require(j, "id", g.id);
    json::require(j, "link", g.link);
    json::require(j, "guestLink", g.guestLink);
    json::require(j, "expiresAt", g.expiresAt);
    json::require(j, "on", g.on);
    json::require(j, "full", g.full);
    json::require(j, "pin", g.pin);
}

}  // namespace velmora
