#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--test-legacy-local`: decodes local adjustments written in the earlier flat form and checks
// that they become today's masked ones. Prints "PASS" or "FAIL" with what was decoded; returns
// 0 or 1.
int runLegacyLocalTest(const std::vector<std::string>& arguments);

}  // namespace velmora
