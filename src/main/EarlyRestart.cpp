// Built into each program the launcher starts. Started without the launcher, a program restarts
// with its start options before any library's initialisers run, so the restart costs little more
// than loading them.

#include "util/StartOptions.h"

namespace {

[[gnu::used, gnu::section(".preinit_array")]] void (*const restartFirst)(int, char**, char**) =
    [](int, char** argv, char** envp) { velmora::restartWithStartOptions(argv, envp); };

}  // namespace
