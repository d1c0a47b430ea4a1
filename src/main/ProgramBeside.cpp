/*
 * Locates the running executable through the kernel's link and starts a program from the same
 * folder in its place; either failure is reported and gives 127.
 */
#include "ProgramBeside.h"

#include "util/StartOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace velmora {

int runBeside(const char* name, char** argv, char** envp) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "Không tìm được chỗ của chương trình: %s\n", error.message().c_str());
        return 127;
    }
    const std::filesystem::path program = self.parent_path() / name;
    // Control comes back only on failure, so errno is read right after.
    executeWithStartOptions(program.c_str(), argv, envp);
    std::fprintf(stderr, "Không chạy được %s: %s\n", program.c_str(), std::strerror(errno));
    return 127;
}

}  // namespace velmora
