#pragma once

// Where new shots land: the names a camera gives its files are outside input, so only a plain
// file name is ever joined to the download folder, and a file is created only when it is new.
// Nothing the camera gave is removed once it is whole: a shot that cannot take its name stays
// under another one, and the caller hears where.

#include "util/Error.h"
#include "util/FileOps.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The longest file name the common file systems take, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;

// The camera's file name reduced to its last path component and cut to kMaxFileNameBytes, keeping
// its extension; "IMG_<handle>.JPG" when nothing safe is left (empty, ".", "..", a leading dot,
// NUL or another control character).
std::string safeShotName(std::string_view cameraName, std::uint32_t handle);

// "<stem>_<counter>.<ext>" (the name itself for 0), its stem cut so the whole stays within
// kMaxFileNameBytes.
std::string numberedShotName(const std::string& name, int counter);

// A shot on disk under its own name, synced.
struct SavedShot {
    std::filesystem::path file;
    // Set when the folder could not be synced: the name may not survive a power cut.
    std::string warning;
};

// Writes the bytes to a file created exclusively in the folder (made when missing): the name
// itself, else "<stem>_1.<ext>", "<stem>_2.<ext>", … The file is synced to disk before the path
// is returned; a partly written one is removed.
Result<SavedShot> saveUniqueFile(const std::filesystem::path& folder, const std::string& name,
                                 std::span<const std::uint8_t> bytes, files::FileOps& ops = files::FileOps::posix());

// A large download written straight to disk: a hidden temporary file in the download folder,
// removed when the download is abandoned before a commit.
class SpoolFile {
public:
    static Result<SpoolFile> create(const std::filesystem::path& folder, files::FileOps& ops = files::FileOps::posix());
    SpoolFile(SpoolFile&& other) noexcept;
    SpoolFile& operator=(SpoolFile&&) = delete;
    ~SpoolFile();

    bool write(std::span<const std::uint8_t> chunk);
    std::uint64_t size() const { return m_size; }
    // Syncs the file to disk and gives it its unique name in the folder (the rules of
    // saveUniqueFile): a link, else, where the file system has no links (FAT, exFAT, many NTFS
    // mounts), a rename that never replaces. When no name can be given the bytes stay, under
    // "recovered-<name>" when that can be made, else under the spool's own name: the error
    // says why, and keptAt() where.
    Result<SavedShot> commit(const std::string& name);
    // After a failed commit: where the bytes are.
    const std::filesystem::path& keptAt() const { return m_keptAt; }

private:
    SpoolFile(files::FileOps& ops, int fd, std::filesystem::path path)
        : m_ops(&ops), m_fd(fd), m_path(std::move(path)) {}
    Result<SavedShot> name(const std::string& name);
    void keepAfterFailure(const std::string& name);

    files::FileOps* m_ops;
    int m_fd = -1;
    std::filesystem::path m_path;  // empty once committed or moved from
    std::filesystem::path m_keptAt;
    std::uint64_t m_size = 0;
    bool m_committing = false;  // from the commit on, the bytes are never removed
};

// The download folder while no project is active: private to the user (mode 0700), inside the
// app's cache folder, never the shared temporary folder.
std::filesystem::path privateDownloadFolder();

}  // namespace velmora
