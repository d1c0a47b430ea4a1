#pragma once

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;

// The AI image endpoint: a signed-in user's JPEG comes back reworked as a JPEG. "sky" paints
// the top third of the picture a blue gradient whose shade follows the style; "skin" lifts and
// evens the picture's middle. Both answer 400 for a body that is not the expected record.
void installAIRoutes(httplib::Server& server, ServiceState& state);

}  // namespace testservice
