/*
 * Finds a flag and tests that enough arguments follow it, then runs that test down the flag list
 * to pick a mode.
 */
#include "ModeFlags.h"

#include <algorithm>

namespace velmora {

std::optional<std::size_t> flagPosition(std::string_view flag, int count, const std::vector<std::string>& arguments) {
    const auto found = std::find(arguments.begin(), arguments.end(), flag);
    if (found == arguments.end()) return std::nullopt;
    const auto index = std::size_t(found - arguments.begin());
    // With `count` 2 and the flag at index 1, four arguments pass (3 < 4) and three do not.
    if (index + std::size_t(count) >= arguments.size()) return std::nullopt;
    return index;
}

std::optional<std::string_view> selectedModeFlag(const std::vector<std::string>& arguments) {
    for (const ModeFlag& mode : kModeFlags)
        if (flagPosition(mode.flag, mode.arguments, arguments)) return mode.flag;
    return std::nullopt;
}

}  // namespace velmora
