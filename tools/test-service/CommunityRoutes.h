#pragma once

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;

// The community store: GET /v1/community/items (kind, sort, limit, offset, q, mine; a token is
// optional but must be valid when sent), GET/DELETE …/<id>, POST …/items, and POST …/<id>/like,
// unlike, download (no token needed), report, before and after (JPEG bodies). The test control
// POST /test/community/items seeds an item as given, with an optional owner token.
void installCommunityRoutes(httplib::Server& server, ServiceState& state);

}  // namespace testservice
