#pragma once

#include <memory>

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;
struct AlbumStore;

// The upload side of the cloud albums: album creation, photo and video items announced with
// "add", their copies and parts (on the service's paths, or by PUT to storage addresses it hands
// out, which point back at this service), "done", the watermarked previews and the face data. It
// keeps what it received so tests compare bytes. An "add" of a uid it holds complete, not
// replacing, answers "ready": true, "new": false. The guest feed "/v1/q/<code>" lists an album's
// complete photos. The albums are those of the gallery routes (AlbumStore.h): a photo sent here is
// one the photographer's gallery and the guests see once it is complete.
// Test controls under /test/uploads: seed an album, hand out no addresses, the part size, a
// storage PUT whose connection drops after some bytes of its body, and the stored state.
void installUploadRoutes(httplib::Server& server, ServiceState& state, std::shared_ptr<AlbumStore> albums);

}  // namespace testservice
