/*
 * Keeps one small mark file per trash entry folder, holding the path of the owning catalog file as
 * plain text.
 */
#include "library/TrashOwner.h"

#include "util/FileIO.h"

namespace velmora {
namespace {

constexpr const char* kOwnerFile = ".owner";
constexpr std::size_t kOwnerLimit = 4096;  // a path, nothing more

}  // namespace

void writeTrashOwner(const std::filesystem::path& entryFolder, const std::filesystem::path& catalogFile) {
    (void)files::writeAtomically(entryFolder / kOwnerFile, catalogFile.string(), files::Existing::Keep, 0600);
}

std::optional<std::filesystem::path> trashOwner(const std::filesystem::path& entryFolder) {
    const auto text = files::read(entryFolder / kOwnerFile);
    // An unreadable, empty or over 4096-byte mark counts as none, so the caller sees such a folder
    // as unmarked.
    if (!text || text->empty() || text->size() > kOwnerLimit) return std::nullopt;
    return std::filesystem::path(*text);
}

}  // namespace velmora
