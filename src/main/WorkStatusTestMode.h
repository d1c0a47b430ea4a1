#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--test-workstatus`: checks the wording of the change descriptions on six fixed edits and
// prints what the first built-in presets would show. Returns 0 when every case matched, else 1.
int runWorkStatusTest(const std::vector<std::string>& args);

}  // namespace velmora
