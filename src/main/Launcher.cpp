// Velmora Photo's launcher: runs the app beside it with its start options in the environment
// (see StartOptions.h). Libraries read them only when a process starts; set here, before the
// app's hundred libraries load, they spare the app restarting itself after loading them. The app
// replaces this process, so its arguments, environment, process id and exit status are the
// caller's own.

#include "util/StartOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

int main(int, char** argv, char** envp) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path app = (error ? std::filesystem::path(argv[0]) : self).parent_path() / "velmora-app";
    velmora::executeWithStartOptions(app.c_str(), argv, envp);
    std::fprintf(stderr, "Không chạy được %s: %s\n", app.c_str(), std::strerror(errno));
    return 127;
}
