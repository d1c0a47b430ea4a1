#pragma once

// Runs this benchmark binary again as a process of its own, for what must be measured alone: a
// process's peak resident memory counts everything it ever held, the benchmark's own catalog too.

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::bench {

// What the child printed on its standard output; none when it could not run or failed.
inline std::optional<std::string> runThisAgain(const std::vector<std::string>& arguments) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    std::string command = "'" + self.string() + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";  // no quotes inside
    FILE* child = ::popen(command.c_str(), "r");
    if (!child) return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), child))
        output.append(buffer.data(), read);
    if (::pclose(child) != 0) return std::nullopt;
    return output;
}

}  // namespace velmora::bench
