#pragma once

#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::files {

// The whole content of a file; absent when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);

// The largest document from outside read whole (settings, presets, XMP): far beyond any real
// one, small enough that its parse stays quick.
constexpr std::uint64_t kMaxDocumentBytes = std::uint64_t(16) << 20;

// The whole content of a file from outside, refused before anything is read when it is larger
// than `maxBytes` (and when it grows past that while read, as a pipe may); the error names the
// file and says why.
Result<std::string> readAtMost(const std::filesystem::path& file, std::uint64_t maxBytes);

enum class Existing { Replace, Keep };
// Synced files survive a power cut; Unsynced suits caches that are remade when lost, where a
// flush per file would cost more than making it.
enum class Durability { Synced, Unsynced };

// Writes the file whole or not at all: a temporary file in the same folder, flushed to disk
// (unless Unsynced), then renamed over the target. With Existing::Keep a file already at the
// target stays as it is and the write counts as done. `permissions` are the new file's mode bits
// (0600: private).
Result<void> writeAtomically(const std::filesystem::path& file, std::string_view bytes,
                             Existing existing = Existing::Replace, unsigned permissions = 0644,
                             Durability durability = Durability::Synced);

// The same for content in pieces, written one after the other without joining them first.
Result<void> writeAtomically(const std::filesystem::path& file, std::span<const std::string_view> pieces,
                             Existing existing = Existing::Replace, unsigned permissions = 0644,
                             Durability durability = Durability::Synced);

// Removes the temporary files that atomic writes of `file` left when their process was killed.
// Only for a file that no other process is writing at the same time.
void removeWriteLeftovers(const std::filesystem::path& file);

}  // namespace velmora::files
