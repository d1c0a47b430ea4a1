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
    // Found from this executable's own path, never from argv[0] or PATH: a bare name would run
    // whatever "velmora-app" lies in the current folder.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "Không tìm được chỗ của chương trình: %s\n", error.message().c_str());
        return 127;
    }
    const std::filesystem::path app = self.parent_path() / "velmora-app";
    velmora::executeWithStartOptions(app.c_str(), argv, envp);
    std::fprintf(stderr, "Không chạy được %s: %s\n", app.c_str(), std::strerror(errno));
    return 127;
}
