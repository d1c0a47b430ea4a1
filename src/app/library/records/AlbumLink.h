#pragma once

#include <optional>
#include <string>

class QUrl;

namespace velmora {

// A client album the desktop hands the application: its id and, optionally, the step to show.
struct AlbumLink {
    std::string id;
    std::optional<std::string> step;
    friend bool operator==(const AlbumLink&, const AlbumLink&) = default;
};

// "velmora-photo://album/ID" or "https://<webHost>/albums/ID", optionally with "?step=...".
std::optional<AlbumLink> albumLink(const QUrl& url, const std::string& webHost);

}  // namespace velmora
