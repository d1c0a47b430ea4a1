#pragma once

#include "ModeDispatch.h"
#include "ModeFlags.h"

#include <string>
#include <vector>

namespace velmora {

// `--process image out [options]`: decodes one photo, builds its edit settings from the options
// (in their fixed order), exports it to `out` (PNG when its extension says so, else JPEG) and
// prints how long that took. The arguments are those after the flag; options are read from the
// whole command line. Returns 0 after the export, 1 on a failure (its message on standard error).
int runProcess(const std::vector<std::string>& arguments);

// Its row of the mode table, which the export program (ProcessProgram.cpp) runs alone.
inline constexpr ModeRow kProcessModeRow{26, kProcessFlag, 2, RunStyle::Inline, runProcess};

}  // namespace velmora
