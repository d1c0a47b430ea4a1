#pragma once

#include <filesystem>

namespace velmora::paths {

// "Application Support/Velmora Photo": the XDG data folder of the app.
std::filesystem::path appData();
// "Library/Logs/Velmora": the XDG state folder.
std::filesystem::path logs();
// The app's cache folder (XDG cache).
std::filesystem::path cache();
// The application's resource files (built-in LUTs and the like): $VELMORA_RESOURCES when set,
// else the folder "resources" beside the executable.
std::filesystem::path resources();
// The system temporary folder.
std::filesystem::path temporary();

// Creates the folder (and its parents) if needed; false when it cannot be made.
bool ensureDirectory(const std::filesystem::path& folder);

// The same for a folder of the user's photos and records (the app's data, the trash, tether
// downloads): made with mode 0700, brought back to 0700 when an earlier run left it looser, and
// false unless it is a real folder (no link) the user owns.
bool ensurePrivateDirectory(const std::filesystem::path& folder);

// "<file>.unreadable-<yyyyMMdd-HHmmss>" beside a file that cannot be read, numbered when that name
// is taken: where a damaged state file is set aside before a fresh one replaces it.
std::filesystem::path unreadableAside(const std::filesystem::path& file);

}  // namespace velmora::paths
