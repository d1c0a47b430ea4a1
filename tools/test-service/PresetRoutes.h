#pragma once

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;

// The account's presets and LUT files, per signed-in user: GET/PUT/DELETE /v1/presets (a
// deletion keeps the record, marked deleted at the time the client names), GET /v1/luts and
// PUT/GET /v1/luts/<id>. Test controls put records on an account directly, malformed ones too.
void installPresetRoutes(httplib::Server& server, ServiceState& state);

}  // namespace testservice
