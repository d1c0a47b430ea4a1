#pragma once

#include <memory>

namespace httplib {
class Server;
}

namespace testservice {

class FaultPlan;
class ServiceState;

// Connections served at once: every one a client may hold open, with as many stalled ones beside.
inline constexpr int kWorkers = 256;

// The service's endpoints (account, sign-in, events, studio, announcements), the providers'
// stand-ins (Google's authorisation and token endpoints, Apple's callback), and the test
// controls under /test/ (users, scripted replies, the request log, the fault plan `faults`).
void installRoutes(httplib::Server& server, ServiceState& state, std::shared_ptr<FaultPlan> faults);

}  // namespace testservice
