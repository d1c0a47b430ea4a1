/*
 * Picks an album's guest settings by looking up its id in the listing.
 */
#include "delivery/GuestSettings.h"

#include <algorithm>

namespace velmora {

GuestSettings currentGuestSettings(const LiveGallery& album, const std::vector<gallery::Remote>& listed) {
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const gallery::Remote& remote) { return remote.id == album.id; });
    if (found == listed.end()) return {.pin = album.pin.value_or("")};
    // A listed album without a PIN gives an empty one, even if the stored record still holds one.
    return {.pin = found->pin.value_or(""),
            .faces = found->faces.value_or(false),
            .requests = found->requests.value_or(false)};
}

}  // namespace velmora
