#pragma once

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;

// The upload side of the cloud albums: album creation, photo and video items announced with
// "add", their copies and parts (on the service's paths, or by PUT to storage addresses it hands
// out, which point back at this service), and "done". It keeps what it received so tests compare
// bytes. An "add" of a uid it holds complete, not replacing, answers "ready": true, "new": false.
// The guest feed "/v1/q/<code>" lists an album's complete photos. The albums are kept in the state
// folder, so a service started again on it finds them; the received bytes are not.
// Test controls under /test/uploads: seed an album, hand out no addresses, the part size, a
// storage PUT whose connection drops after some bytes of its body, and the stored state.
void installUploadRoutes(httplib::Server& server, ServiceState& state);

}  // namespace testservice
