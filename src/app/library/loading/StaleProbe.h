#pragma once

#include "library/StoredSettings.h"
#include "util/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What the recheck needs to judge one delivered photo away from the GUI thread: its edit
// document (shared, decoded where it is judged) and the fingerprints its copies went up with.
struct StaleProbe {
    Uuid id;
    StoredSettings settings;
    std::vector<std::string> sentPrints;   // one per cloud album that holds a copy
    std::optional<std::string> driveSent;  // the Drive copy's, when Drive delivery is signed in
};

// The probes whose edits differ from a copy they went up with: the photos to send again.
std::vector<Uuid> staleAmong(const std::vector<StaleProbe>& probes);

}  // namespace velmora
