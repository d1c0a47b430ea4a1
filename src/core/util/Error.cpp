#include "util/Error.h"

#include <cstdio>
#include <cstdlib>

namespace velmora {

void fatal(const std::string& message) {
    std::fprintf(stderr, "Fatal error: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace velmora
