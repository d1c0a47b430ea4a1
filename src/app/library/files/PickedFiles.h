#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace velmora {

// The files among what the user picked that `wanted` accepts: picked files as they are, folders
// walked without following links, hidden entries (and all under a hidden folder) left out. A folder
// that cannot be read gives what was listed before the failure; an entry that cannot be examined is
// left out.
std::vector<std::filesystem::path> pickedFiles(const std::vector<std::filesystem::path>& picked,
                                               const std::function<bool(const std::filesystem::path&)>& wanted);

}  // namespace velmora
