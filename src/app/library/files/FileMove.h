#pragma once

#include "util/FileOps.h"

#include <sys/types.h>
#include <filesystem>
#include <optional>

namespace velmora {

// Moves a file (or, on one volume, a folder) to `to` and never replaces what is already there:
// a taken name fails the move. Across volumes a file is copied and the copy flushed to disk,
// then its original removed; when that removal fails the copy goes again, so the file is in
// exactly one place afterwards.
// False when nothing moved; the item is then still at `from`. A copy gets `copyMode` when given
// (0600 into the app's private folders), else the original's mode.
bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                          files::FileOps& ops = files::FileOps::posix(), std::optional<mode_t> copyMode = std::nullopt);

// Whether anything (a file, a folder, even a dangling link) is at the path.
bool pathTaken(const std::filesystem::path& path);

// The path as written, "." and ".." resolved and a trailing separator dropped: two paths of one
// place compare equal.
std::filesystem::path comparablePath(const std::filesystem::path& path);

// "IMG_0001 (2).JPG" for n = 2; a name without extension gets just the number in brackets.
std::filesystem::path numberedName(const std::filesystem::path& original, int n);

// Copies a file to `to`, which must not exist yet, with its modification time and its mode (or
// `mode` when given), and flushes the copy and its folder to disk before returning true. A failed
// copy leaves nothing at `to`.
bool copyDurably(const std::filesystem::path& from, const std::filesystem::path& to,
                 files::FileOps& ops = files::FileOps::posix(), std::optional<mode_t> mode = std::nullopt);

// Flushes the folder holding `file`, making a new or removed name in it durable; false (errno
// set) when it could not be flushed.
[[nodiscard]] bool syncFolderOf(const std::filesystem::path& file, files::FileOps& ops = files::FileOps::posix());

}  // namespace velmora
