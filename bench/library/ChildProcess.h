#pragma once

// Runs this benchmark binary again as a process of its own, for what must be measured alone: a
// process's peak resident memory counts everything it ever held, the benchmark's own catalog too.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::bench {

// What the child printed on its standard output; none when it could not run or failed. The
// arguments go to it as they are, through no shell.
inline std::optional<std::string> runThisAgain(const std::vector<std::string>& arguments) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    std::vector<std::string> words{self.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    if (spawned == 0) {
        std::array<char, 4096> buffer{};
        for (ssize_t read = 0; (read = ::read(pipe[0], buffer.data(), buffer.size())) != 0;) {
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) break;
            output.append(buffer.data(), std::size_t(read));
        }
    }
    ::close(pipe[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

}  // namespace velmora::bench
