#pragma once

// Tells from the camera's state replies how many pictures the photographer has just taken on the
// camera: a drop of the card's remaining capacity, or the end of a card write that no drop
// counted. A plain value the remote keeps and replaces at every new connection.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

struct ShutterWatch {
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::int64_t kMostPerPoll = 20;  // a larger drop is a changed card, not a burst

    std::optional<std::int64_t> capacity;  // pictures that still fit, as last reported
    bool writing = false;                  // the card was being written at the last poll
    bool counted = false;                  // that write's picture was already counted by a drop
    Time quietUntil{};                     // until then nothing counts (after a remote capture)
    bool first = true;                     // no "ok" state reply seen yet

    // Takes one "ok" state reply and answers the number of new pictures. `busy`: a movie is
    // recording or an import holds the camera in playback.
    std::int64_t update(std::string_view reply, Time now, bool busy);

    // "+12", "-3", "523": a whole decimal number within 64 bits, else none.
    static std::optional<std::int64_t> decimal(std::string_view text);

    friend bool operator==(const ShutterWatch&, const ShutterWatch&) = default;
};

}  // namespace velmora
