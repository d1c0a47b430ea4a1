#pragma once

#include <string>
#include <vector>

namespace velmora {

// "--preset-sync-test STEP": one step of the two-way preset sync between two installations on one
// account (their own catalogs and settings suites): "create" on the first, "check-a" on the
// second, "check-b" on the first, "check-gone" on the second. Ends the process itself.
int runPresetSyncTest(const std::vector<std::string>& arguments);

}  // namespace velmora
