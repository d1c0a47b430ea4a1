#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace velmora {

// The one list of the file kinds the editor opens as photos, by lower-case extension.
// Camera RAW: the files developed as RAW ("rw2", "cr3", "nef", …).
const std::set<std::string>& rawExtensions();
// Every extension opened as a photo: the RAW ones and the common image formats (JPEG, PNG,
// HEIF, TIFF).
const std::set<std::string>& photoExtensions();
// Whether the file's extension, in any case, is a RAW one; the file itself is not read.
bool isRAW(const std::filesystem::path& file);

}  // namespace velmora
