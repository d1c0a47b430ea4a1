#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--ptpip-test host[:port] brand folder [seconds]`: connects to a Wi-Fi camera over PTP/IP,
// reads its device information, runs live view for about three seconds when the camera has it,
// takes one picture, waits for its download into the folder and disconnects. One line per step,
// then "ALL PASS" (exit 0) or "<n> FAIL" (exit 1). Runs the event loop and ends the process itself.
int runPtpipTest(const std::vector<std::string>& arguments);

// The maker's key for a brand argument: "fuji" is "fujifilm"; an unknown brand is Canon's.
std::string ptpipBrandKey(const std::string& brand);

}  // namespace velmora
