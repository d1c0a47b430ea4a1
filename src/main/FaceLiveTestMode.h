#pragma once

#include <string>
#include <vector>

namespace velmora {

// "--face-live-test FOLDER": proves guest face search of a live album against a local service.
// Makes an album with face search on, sends the folder's photos, waits until the service holds
// face data for each, switches face search off (the data must go) and on again (it must come
// back), then prints "GUEST <code>". Acts on the session token of VELMORA_TOKEN, which it never
// prints or stores. Ends the process itself.
int runFaceLiveTest(const std::vector<std::string>& arguments);

}  // namespace velmora
