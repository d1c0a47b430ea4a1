/*
 * Tries names in turn until the photo has a place: a free name gets a copy, written under a dot
 * name and then moved, while a taken name is compared by size and hash, which either ends the
 * search or leads to the next number.
 */
#include "library/ImportPlacement.h"

#include "library/FileMove.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kNumberedLimit = 10'000;

// Reads through the open file instead of loading it whole; no value when it cannot be opened or
// read to its end.
std::optional<QByteArray> contentHash(const fs::path& file) {
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&input)) return std::nullopt;
    return hash.result();
}

}  // namespace

// A file that cannot be measured or read counts as different, so placeInto goes on to the next
// number instead of reporting an unproven match.
bool sameContent(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const auto sizeA = fs::file_size(a, error);
    if (error) return false;
    const auto sizeB = fs::file_size(b, error);
    if (error || sizeA != sizeB) return false;
    const auto hashA = contentHash(a), hashB = contentHash(b);
    return hashA && hashB && *hashA == *hashB;
}

fs::path partialCopyName(const fs::path& target) {
    return target.parent_path() / ("." + target.filename().string() + ".part");
}

Placement placeInto(const fs::path& folder, const fs::path& picked, files::FileOps& ops) {
    const fs::path named = folder / picked.filename();
    fs::path target = named;
    // Here n numbers the next name, not the one under test: the round with n = 2 tests the plain
    // name, the round with n = 3 tests "IMG_0001 (2).JPG".
    for (int n = 2; n <= kNumberedLimit; ++n) {
        if (!pathTaken(target)) {
            const fs::path partial = partialCopyName(target);
            ops.remove(partial);  // what a copy cut short left
            if (!copyDurably(picked, partial, ops)) return {Placement::Kind::Failed, target, std::strerror(errno)};
            if (moveWithoutReplacing(partial, target, ops)) {
                // Not a copy to rely on until its name is on disk too; the next import finds it there.
                if (!syncFolderOf(target, ops)) return {Placement::Kind::Failed, target, std::strerror(errno)};
                return {Placement::Kind::Copied, target, {}};
            }
            // Kept first, since the removal and the check below may overwrite errno.
            const int error = errno;
            ops.remove(partial);
            if (!pathTaken(target)) return {Placement::Kind::Failed, target, std::strerror(error)};
            // Someone else took the name meanwhile: look at it like any other.
        }
        if (sameContent(picked, target)) return {Placement::Kind::AlreadyThere, target, {}};
        target = numberedName(named, n);
    }
    return {Placement::Kind::Failed, named, "no free name"};
}

}  // namespace velmora
