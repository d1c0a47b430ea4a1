/*
 * Copies an environment with the allocator and OpenMP options added, then replaces the process
 * image through execve. The huge-page option doubles as the mark of a finished restart: the new
 * process finds it, gets no environment back from withStartOptions and carries on, which ends the
 * cycle.
 */
#include "util/StartOptions.h"

#include <unistd.h>
#include <string_view>

namespace velmora {

std::optional<std::vector<std::string>> withStartOptions(char** envp) {
    constexpr std::string_view kTunables = "GLIBC_TUNABLES=", kHugePages = "glibc.malloc.hugetlb";
    constexpr std::string_view kWaitPolicy = "OMP_WAIT_POLICY=";
    std::vector<std::string> environment;
    std::string tunables(kTunables);
    bool waitPolicySet = false;
    for (char** entry = envp; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with(kTunables)) {
            waitPolicySet = waitPolicySet || text.starts_with(kWaitPolicy);
            environment.emplace_back(text);
            continue;
        }
        if (text.find(kHugePages) != std::string_view::npos) return std::nullopt;  // asked already, by us or the user
        // Keeps the user's other tunables: "GLIBC_TUNABLES=a=1" gains a colon here and ends as
        // "GLIBC_TUNABLES=a=1:glibc.malloc.hugetlb=1". An empty value gets no colon.
        tunables.assign(text).append(text.size() > kTunables.size() ? ":" : "");
    }
    environment.push_back(tunables.append(kHugePages).append("=1"));
    if (!waitPolicySet) environment.push_back(std::string(kWaitPolicy).append("passive"));
    return environment;
}

namespace {

void execute(const char* program, char** argv, char** envp, bool always) {
    auto environment = withStartOptions(envp);
    // With the option already present, a restart has nothing to do, while a launch must still
    // happen and passes `envp` on unchanged.
    if (!environment && !always) return;
    std::vector<char*> entries;
    // These pointers borrow the strings' buffers, so `environment` has to stay alive and
    // unmodified until execve.
    if (environment)
        for (std::string& entry : *environment) entries.push_back(entry.data());
    else
        for (char** entry = envp; entry && *entry; ++entry) entries.push_back(*entry);
    entries.push_back(nullptr);
    execve(program, argv, entries.data());
}

}  // namespace

void restartWithStartOptions(char** argv, char** envp) {
    // Read from `envp`, not `getenv`: this may run before the C library has set up its environment.
    execute("/proc/self/exe", argv, envp, false);
}

void executeWithStartOptions(const char* program, char** argv, char** envp) { execute(program, argv, envp, true); }

}  // namespace velmora
