#pragma once

// Without dependencies beyond the C++ library: the app's launcher builds this too.

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The allocator backs its heap with huge pages only when the environment the process started
// with asks it to, and without them every fresh 4 KB page costs a fault of its own (a portrait's
// beauty export spends a fifth of its time there).

// The environment `envp` (a null-ended list of "NAME=value") with that option added to the
// allocator's tunables; absent when they name it already, by us or by the user.
std::optional<std::vector<std::string>> withHugePageHeap(char** envp);

// Restarts the process once with that option added to `envp`, as early as possible (before
// libraries initialise, if it can): for a start that did not come through the launcher. Returns
// only when it was set already or the restart failed.
void restartWithHugePageHeap(char** argv, char** envp);

// Replaces the process with `program`, given `argv` and `envp` with that option added.
// Returns only when that fails.
void executeWithHugePageHeap(const char* program, char** argv, char** envp);

}  // namespace velmora
