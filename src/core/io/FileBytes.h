#pragma once

#include "util/Error.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file);
Result<std::string> readFileText(const std::filesystem::path& file);

// Writes a temporary file beside `file`, flushes it to the disk, then renames it over `file`:
// a crash or a kill at any moment leaves either the old content or the new, never half of it.
Result<void> writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view text);

// Removes the temporary files that atomic writes of `file` left when their process was killed.
// Only for a file that no other process is writing at the same time.
void removeAtomicWriteLeftovers(const std::filesystem::path& file);

}  // namespace velmora
