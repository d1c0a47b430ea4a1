/*
 * Measures the files one after another and flushes each line, so results appear while later files
 * wait.
 */
#include "SharpnessMode.h"

#include "analysis/Sharpness.h"

#include <cstdio>

namespace velmora {

int runSharpness(const std::vector<std::string>& args) {
    for (const std::string& file : args) {
        std::printf("%9.1f %s\n", Sharpness::measure(file).value_or(-1), file.c_str());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace velmora
