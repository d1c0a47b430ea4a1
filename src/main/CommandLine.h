#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velmora {

// The process arguments as received, index 0 being the program's path: read once by main, then
// read by every mode.
const std::vector<std::string>& args();
void setArgs(std::vector<std::string> arguments);

// The instant main passed the fixed point of its flag tests where the memory clock starts; the
// processing mode's memory notes count seconds from it.
std::chrono::steady_clock::time_point memT0();
void recordMemT0();

}  // namespace velmora
