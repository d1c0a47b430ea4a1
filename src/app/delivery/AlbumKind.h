#pragma once

#include <string>

namespace velmora {

namespace gallery {
struct Remote;
}

// What a cloud album is for. The album views show it on thumbnails, rows and the detail header.
enum class AlbumKind { Live, Edited, Pick };

// The title of the album of a project's edited photos: the project's name, " · " and the
// interface's name for edited photos, so `albumKind` knows it again in the language it was made in.
std::string editedAlbumTitle(const std::string& projectName);

// Pick unless the album is live; a live album titled like an edited-photos album, in the current
// interface language or in Vietnamese (albums made before a language change), is Edited.
AlbumKind albumKind(const gallery::Remote& album);

}  // namespace velmora
