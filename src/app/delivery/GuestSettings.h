#pragma once

#include "delivery/GalleryRecords.h"
#include "delivery/LiveGallery.h"

#include <string>
#include <vector>

namespace velmora {

// What guests meet on an album's page: its PIN (empty: none), search by selfie and guest requests.
struct GuestSettings {
    std::string pin;
    bool faces = false;
    bool requests = false;
    friend bool operator==(const GuestSettings&, const GuestSettings&) = default;
};

// The album's guest settings as they stand now: the service's listing when it lists the album
// (a change made in the settings sheet lands there first), else the record this app stored when
// it made the album, which knows only the PIN.
GuestSettings currentGuestSettings(const LiveGallery& album, const std::vector<gallery::Remote>& listed);

}  // namespace velmora
