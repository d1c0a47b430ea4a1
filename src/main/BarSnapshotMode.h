#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--bar-snapshot folder [--tether-panel | --tether]`: draws the workspace off screen from the
// library the environment selects (its first project open, its first photo current) into PNG
// files in the existing folder: the project and edit bars at 900, 1100, 1280 and 1600 points
// ("grid-900.png" … "edit-1600.png"), or "tether-panel.png" (the session panel, 320 points at
// scale 2), or "tether.png" (the workspace with the tether panel, 1100 × 600). Exit code 0, or
// "FAIL <file>" and 1 when a file could not be written (a missing folder among them).
int runBarSnapshot(const std::vector<std::string>& arguments);

}  // namespace velmora
