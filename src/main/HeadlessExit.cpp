/*
 * Flushes both streams by hand, since std::_Exit writes out nothing buffered.
 */
#include "HeadlessExit.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

void exitProcess(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace velmora
