#pragma once

// Without dependencies beyond the C++ library: the app's launcher builds this too.

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What the app asks of its libraries through the environment, which they read only when the
// process starts:
// - the allocator backs its heap with huge pages ("glibc.malloc.hugetlb=1" in GLIBC_TUNABLES);
//   without them every fresh 4 KB page costs a fault of its own (a portrait's beauty export
//   spent a fifth of its time there);
// - OpenMP's threads, which LibRaw starts for a few short loops, sleep between them
//   (OMP_WAIT_POLICY=passive) instead of spinning against the render's own threads.
// The user's own settings of either stay as they are.

// The environment `envp` (a null-ended list of "NAME=value") with those options added; absent
// when the allocator's option is set already (by us, or by the user).
std::optional<std::vector<std::string>> withStartOptions(char** envp);

// Restarts the process once with those options, as early as possible (before libraries
// initialise, if it can): for a start that did not come through the launcher. Returns only when
// they were set already or the restart failed.
void restartWithStartOptions(char** argv, char** envp);

// Replaces the process with `program`, given `argv` and `envp` with those options added.
// Returns only when that fails.
void executeWithStartOptions(const char* program, char** argv, char** envp);

}  // namespace velmora
