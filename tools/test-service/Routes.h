#pragma once

namespace httplib {
class Server;
}

namespace testservice {

class ServiceState;

// The service's endpoints (account, sign-in, events, studio, announcements), the providers'
// stand-ins (Google's authorisation and token endpoints, Apple's callback), and the test
// controls under /test/ (users, scripted replies, the request log).
void installRoutes(httplib::Server& server, ServiceState& state);

}  // namespace testservice
