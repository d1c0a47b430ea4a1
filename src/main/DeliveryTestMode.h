#pragma once

#include <string>
#include <vector>

namespace velmora {

// "--delivery-test INPUT OUTPUT [--pro]": the photographer's delivery end to end against a local
// service, one result line per step, then "ALL PASS" or "<n> FAILED". Files named after OUTPUT.
// Ends the process itself.
int runDeliveryTest(const std::vector<std::string>& arguments);

}  // namespace velmora
