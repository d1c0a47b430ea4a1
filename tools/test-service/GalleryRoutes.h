#pragma once

#include <memory>

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;
struct AlbumStore;

// The cloud albums as the photographer's app uses them: the gallery list with quota, picks and
// stored files, the settings, private links, guest requests, the guest view with its pictures,
// a guest's hearts and submission, the face index, removal, deletion and the trash. Test controls under
// /test/galleries: seed galleries and photos, a guest's hearts and submission, a guest request, items moved to the
// trash with a given purge date, and the stored state.
void installGalleryRoutes(httplib::Server& server, ServiceState& state, std::shared_ptr<AlbumStore> albums);

}  // namespace testservice
