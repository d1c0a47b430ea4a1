#pragma once

#include "util/FileOps.h"

#include <filesystem>
#include <string>

namespace velmora {

// Where one picked file ends up when an import copies it into a project's folder.
struct Placement {
    enum class Kind { Copied, AlreadyThere, Failed };
    Kind kind = Kind::Failed;
    std::filesystem::path file;  // the copy, or the file that was already there
    std::string problem;         // why it failed, for the log
};

// Copies `picked` into `folder` under its own name. A file of that name with the same size and
// content is the same photo, already there; a different one sends the copy to the first free
// numbered name ("IMG_0001 (2).JPG"), so both are kept. A copy is flushed to disk before it
// counts: the card it came from may be formatted next. It is written under a hidden partial
// name beside its place and takes the photo's name only once whole, so a copy cut short by a
// crash never passes for the photo; the next import of that file replaces the partial one.
Placement placeInto(const std::filesystem::path& folder, const std::filesystem::path& picked,
                    files::FileOps& ops = files::FileOps::posix());

// ".IMG_0001.JPG.part" beside "IMG_0001.JPG": where its copy is written until whole.
std::filesystem::path partialCopyName(const std::filesystem::path& target);

// Same size, then the same SHA-256 of the content.
bool sameContent(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace velmora
