#pragma once

#include <filesystem>
#include <optional>

namespace velmora {

// Every catalog shares one trash folder; each entry folder names the catalog file that owns it
// (".owner" inside), so that a start-up check looks only at its own catalog's folders.
void writeTrashOwner(const std::filesystem::path& entryFolder, const std::filesystem::path& catalogFile);
// The catalog file named in the entry folder; none for a folder without the mark.
std::optional<std::filesystem::path> trashOwner(const std::filesystem::path& entryFolder);

}  // namespace velmora
