#pragma once

#include <optional>
#include <string>

namespace velmora {

// What the service is asked for when it makes an album: the options with the PIN to send, and
// whether the service keeps them as the account's defaults for the next form.
struct LiveAlbumRequest {
    bool full = false;
    int days = 30;
    std::optional<std::string> pin;
    bool faces = false;
    bool requests = false;
    bool remember = false;
};

}  // namespace velmora
