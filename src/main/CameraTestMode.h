#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--camera-test folder [seconds]`: lets the hub find a USB camera and open its session, takes
// one picture 4 s after the first look that finds the session ready (or after the last look),
// prints "NEW PHOTO <path>" for each download, disconnects at the budget and exits 2 s later,
// always with code 0. Runs the event loop and ends the process itself.
int runCameraTest(const std::vector<std::string>& arguments);

// How many one-second looks may pass before the capture is forced.
long long cameraTestChecks(double seconds);

}  // namespace velmora
