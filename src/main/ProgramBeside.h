#pragma once

// Without dependencies beyond the C++ library: the launcher builds this too.

namespace velmora {

// Replaces this process with the program `name` in this executable's folder, given `argv` and
// `envp` with the start options added (see util/StartOptions.h). The folder is found from this
// executable's own path, never from argv[0] or PATH: a bare name would run whatever lies in the
// current folder. Returns only when that fails, with exit code 127, having said why on standard
// error.
int runBeside(const char* name, char** argv, char** envp);

}  // namespace velmora
