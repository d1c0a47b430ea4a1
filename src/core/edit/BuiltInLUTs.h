#pragma once

#include "edit/LUTRef.h"

#include <vector>

namespace velmora::BuiltInLUTs {

// The LUT files shipped with the application (the resource folder "LUTs"), added to the shared
// LUT store in file-name order. Computed on the first read and kept for the process; a reader
// that comes while another computes waits for that result. The store needs its directory first.
const std::vector<LUTRef>& refs();

}  // namespace velmora::BuiltInLUTs
