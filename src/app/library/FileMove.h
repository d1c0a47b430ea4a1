#pragma once

#include <filesystem>

namespace velmora {

// Moves a file (or, on one volume, a folder) to `to` and never replaces what is already there:
// a taken name fails the move. Across volumes a file is copied, then its original removed; when
// that removal fails the copy goes again, so the file is in exactly one place afterwards.
// False when nothing moved; the item is then still at `from`.
bool moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace velmora
