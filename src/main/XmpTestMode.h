#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--xmp-test file`: prints what the XMP preset reader makes of one file. The arguments are
// those after the flag. Returns the exit code: 0 after the report, 1 when the file is unreadable.
int runXmpTest(const std::vector<std::string>& args);

}  // namespace velmora
