#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// A camera RAW kind by its lower-case extension: whether the editor opens it as a photo and
// whether the decoder develops it. A kind with neither is still a camera original, matched with
// its picture when a client's originals are delivered.
struct RawKind {
    std::string_view extension;
    bool opened;
    bool developed;
};
// The one list of camera RAW kinds.
std::span<const RawKind> rawKinds();

// The RAW kinds the editor opens as photos ("rw2", "cr3", "nef", …).
const std::set<std::string>& rawExtensions();
// Every extension opened as a photo: the RAW ones and the common image formats (JPEG, PNG,
// HEIF, TIFF).
const std::set<std::string>& photoExtensions();
// Whether the file's extension, in any case, is a RAW one; the file itself is not read.
bool isRAW(const std::filesystem::path& file);

}  // namespace velmora
