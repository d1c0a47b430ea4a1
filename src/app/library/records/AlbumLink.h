#pragma once

#include <optional>
#include <string>

namespace velmora {

// A client album the desktop hands the application: its id and, optionally, the step to show.
struct AlbumLink {
    std::string id;
    std::optional<std::string> step;
    friend bool operator==(const AlbumLink&, const AlbumLink&) = default;
};

}  // namespace velmora
