#pragma once

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;

// Google's Drive v3 and Photos Library endpoints as the app's delivery uses them: folders,
// resumable uploads in chunks with "Range" answers, replacement of a file's content, Photos
// albums, raw uploads and media item creation. Access tokens come from the token endpoint
// (Routes.cpp). Test controls under /test/google/ and /test/drive: tokens, expiry, the stored
// files, and faults (a connection dropped part way into a chunk).
void installGoogleRoutes(httplib::Server& server, ServiceState& state);

}  // namespace testservice
