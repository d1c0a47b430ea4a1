#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the catalog files live, which the library reads and writes and the upload queue sits beside.
namespace velmora::catalog {

// The owner as it appears in a file name: only letters, marks, digits, "_" and "-", at most 64.
std::string cleanedOwner(std::string_view owner);

// Whether VELMORA_CATALOG fixes the catalog path for every owner.
bool hasOverride();

// The catalog file of an owner: the override when set; otherwise "catalog.glintcat.json" (no
// owner) or "catalog-<cleaned owner>.glintcat.json" in the app data folder, which is created.
std::filesystem::path catalogPath(const std::optional<std::string>& owner);

}  // namespace velmora::catalog
