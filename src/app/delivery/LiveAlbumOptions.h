#pragma once

#include "delivery/LiveAlbumRequest.h"
#include "util/Json.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class LiveShare;

// The options of a new cloud album, as the creation form, the upload-to-album sheet and the session
// wizard offer them. Not stored: each form starts again from what the service remembers.
struct LiveAlbumOptions {
    bool full = false;  // guests may download full-size originals for printing
    int days = 30;      // kept on the service this long, then deleted there
    bool usePin = false;
    std::string pin;  // sent only while usePin is on
    bool faces = false;
    bool requests = false;

    // The PIN the create call sends: none while the option is off.
    std::optional<std::string> pinToSend() const { return usePin ? std::optional(pin) : std::nullopt; }
    // The request of an album made with these options; a form's choice is remembered.
    LiveAlbumRequest request() const {
        return {.full = full, .days = days, .pin = pinToSend(), .faces = faces, .requests = requests, .remember = true};
    }
    // Whether the options can be sent: a PIN that is on must follow the PIN rule.
    bool sendable() const;

    // The account's remembered options (GET /v1/gallery/defaults). Never fails: signed out, any
    // failure or a key of the wrong type gives the plain defaults. A remembered PIN option comes
    // with a fresh PIN drawn by `draw`.
    static QCoro::Task<LiveAlbumOptions> remembered(LiveShare& engine, std::function<int()> draw = {});
    // The options of a defaults reply; none when a key has the wrong type.
    static std::optional<LiveAlbumOptions> fromDefaults(const json::Json& reply, const std::function<int()>& draw);

    friend bool operator==(const LiveAlbumOptions&, const LiveAlbumOptions&) = default;
};

namespace albumPin {

// Four to six decimal digits and nothing else.
bool valid(std::string_view text);
// Four digits with leading zeros: 42 gives "0042".
std::string format(int number);
// A number from 0 to 9999, uniformly, from the system's random source.
int draw();
std::string random();

}  // namespace albumPin

}  // namespace velmora
