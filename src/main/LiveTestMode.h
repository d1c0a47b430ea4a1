#pragma once

#include <string>
#include <vector>

namespace velmora {

// "--live-test FOLDER STEP": proves the upload engine against a local service over separate runs.
// "create" makes an album (dev login, state file "live-test.json" in the folder); "send" makes
// one and sends the folder's photos, then checks the guest feed; "queue" queues them while the
// service is away and checks nothing left the queue; "resume" drains what an earlier run queued.
// Ends the process itself.
int runLiveTest(const std::vector<std::string>& arguments);

}  // namespace velmora
