// Links to client albums that the desktop hands the application.
#include "library/Library.h"

namespace velmora {

std::optional<Library::AlbumLink> Library::albumLink(const QUrl& url, const std::string& webHost) {
    return velmora::albumLink(url, webHost);
}

}  // namespace velmora
