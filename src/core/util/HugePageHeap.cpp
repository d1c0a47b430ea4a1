/*
 * Turns on huge pages for the allocator by changing the environment and calling execve, since
 * glibc reads its tunables at process start. Both entry points go through execute and differ only
 * when the option is already named: one returns, the other still starts its program.
 */
#include "util/HugePageHeap.h"

#include <string_view>
#include <unistd.h>

namespace velmora {

std::optional<std::vector<std::string>> withHugePageHeap(char** envp) {
    constexpr std::string_view kName = "GLIBC_TUNABLES=", kOption = "glibc.malloc.hugetlb";
    std::vector<std::string> environment;
    std::string tunables(kName);
    for (char** entry = envp; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with(kName)) {
            environment.emplace_back(text);
            continue;
        }
        // This ends the restart: the new process finds the option here and carries on instead of
        // calling execve again.
        if (text.find(kOption) != std::string_view::npos) return std::nullopt;  // asked already, by us or the user
        // `GLIBC_TUNABLES=a=1` gains a colon before the new option; an empty value gets none.
        tunables.assign(text).append(text.size() > kName.size() ? ":" : "");
    }
    environment.push_back(tunables.append(kOption).append("=1"));
    return environment;
}

namespace {

void execute(const char* program, char** argv, char** envp, bool always) {
    auto environment = withHugePageHeap(envp);
    if (!environment && !always) return;
    // Pointers into `environment` or `envp`, which must stay alive until execve.
    std::vector<char*> entries;
    if (environment)
        for (std::string& entry : *environment) entries.push_back(entry.data());
    else
        for (char** entry = envp; entry && *entry; ++entry) entries.push_back(*entry);
    entries.push_back(nullptr);
    execve(program, argv, entries.data());
}

}  // namespace

void restartWithHugePageHeap(char** argv, char** envp) {
    // Read from `envp`, not `getenv`: this may run before the C library has set up its environment.
    execute("/proc/self/exe", argv, envp, false);
}

void executeWithHugePageHeap(const char* program, char** argv, char** envp) { execute(program, argv, envp, true); }

}  // namespace velmora
