/*
 * Stores camera shots as new files without replacing what is already in the folder, either in one
 * call for bytes held in memory or through a spool that grows chunk by chunk and is named at the
 * end. Both routes try the same candidate names from counter 0 upwards and let the file system say
 * whether a name is taken, so no separate existence check can go stale. File contents are synced
 * before success is reported, while a failed folder sync becomes only a warning. A spool is
 * created, written and committed once; its descriptor and path double as its state, -1 and empty
 * meaning nothing is left to clean up.
 */
#include "camera/ShotFiles.h"

#include "util/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace velmora {
namespace {

constexpr int kMaxSuffix = 100000;  // a folder this crowded is a fault, not a naming problem
// Longer than any real extension: a "name.<700 bytes>" has none to keep.
constexpr std::size_t kMaxExtensionBytes = 16;

// Whether the byte starts a UTF-8 character (a cut there leaves whole characters).
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// `stem` cut to leave room for `tail` within kMaxFileNameBytes, at a character boundary.
std::string fitted(std::string_view stem, std::string_view tail) {
    // The comparison keeps the unsigned subtraction from wrapping when the tail alone fills the
    // limit. A tail of "_12.JPG" takes 7 bytes and leaves 248 for the stem.
    std::size_t room = kMaxFileNameBytes > tail.size() ? kMaxFileNameBytes - tail.size() : 0;
    // stem[room] is the first byte to be dropped, and it exists because the stem is longer than
    // room. If a two-byte character sits at 247 and 248 and room is 248, that byte is a
    // continuation byte, so room falls to 247 and the whole character goes.
    if (stem.size() > room) {
        while (room > 0 && !startsCharacter(stem[room])) --room;
        stem = stem.substr(0, room);
    }
    return std::string(stem) + std::string(tail);
}

// The extension keeps its dot and the length limit counts it: "a.b.JPG" gives "a.b" and ".JPG",
// while ".hidden" is all stem. Both views point into the argument, which must outlive them.
std::pair<std::string_view, std::string_view> stemAndExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name.size() - dot > kMaxExtensionBytes) return {name, {}};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string reason(int error) { return std::strerror(error); }

// Where a spool-file mode comes from: a private folder keeps its files private, elsewhere a shot
// is an ordinary document.
mode_t shotMode(const std::filesystem::path& folder) {
    struct stat info {};
    // Folder mode 0700 gives 0600 and 0755 gives 0644; a folder that cannot be examined also gives
    // 0644.
    return ::stat(folder.c_str(), &info) == 0 && (info.st_mode & 077) == 0 ? 0600 : 0644;
}

// A new name lives in the folder, so syncing the file alone does not make the name durable. Empty
// text means the sync worked.
std::string syncWarning(files::FileOps& ops, const std::filesystem::path& folder) {
    const auto synced = files::syncFolder(ops, folder);
    return synced ? std::string() : synced.error().message;
}

// Errors that rule out hard links for this file or file system, so a rename is worth trying. Other
// errors end the commit.
bool linksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK || error == EXDEV;
}

}  // namespace

std::string safeShotName(std::string_view cameraName, std::uint32_t handle) {
    const auto slash = cameraName.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? cameraName : cameraName.substr(slash + 1);
    // The check runs after the path is cut, so "DCIM/" ends up empty and takes the fallback name.
    const bool unsafe = last.empty() || last.front() == '.' || std::any_of(last.begin(), last.end(), [](char c) {
                            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
                        });
    if (unsafe) return "IMG_" + std::to_string(handle) + ".JPG";
    // Counter 0 adds no suffix; the call is made for its length cut.
    return numberedShotName(std::string(last), 0);
}

// Counter 2 turns "IMG_1.JPG" into "IMG_1_2.JPG". Counter and extension travel together as the
// tail, so a long name loses stem bytes, never its number.
std::string numberedShotName(const std::string& name, int counter) {
    const auto [stem, extension] = stemAndExtension(name);
    const std::string suffix = counter == 0 ? "" : "_" + std::to_string(counter);
    return fitted(stem, suffix + std::string(extension));
}

Result<SavedShot> saveUniqueFile(const std::filesystem::path& folder, const std::string& name,
                                 std::span<const std::uint8_t> bytes, files::FileOps& ops) {
    paths::ensureDirectory(folder);
    const mode_t mode = shotMode(folder);
    for (int counter = 0; counter < kMaxSuffix; ++counter) {
        const std::filesystem::path path = folder / numberedShotName(name, counter);
        // O_EXCL makes the check and the creation one step, so two writers cannot both obtain the
        // same name.
        int fd = ops.open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return failure(reason(errno));
        }
        const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // The descriptor is set to -1 before the result of close is known. After a failed close
        // the number may already belong to another file, so it must not be closed again below.
        if (!files::writeAll(ops, fd, data) || ops.sync(fd) != 0 || ops.close(std::exchange(fd, -1)) != 0) {
            // The text is taken before the cleanup calls, which may overwrite errno.
            const std::string why = reason(errno);
            if (fd >= 0) ops.close(fd);
            ops.remove(path);
            return failure(why);
        }
        return SavedShot{path, syncWarning(ops, folder)};
    }
    return failure(reason(EEXIST));
}

Result<SpoolFile> SpoolFile::create(const std::filesystem::path& folder, files::FileOps& ops) {
    paths::ensureDirectory(folder);
    // The spool sits in the destination folder so that the later link or rename stays within one
    // file system.
    std::string pattern = (folder / ".download-XXXXXX").string();
    const int fd = ops.makeTemporary(pattern);
    if (fd < 0) return failure(reason(errno));
    return SpoolFile(ops, fd, pattern);
}

SpoolFile::SpoolFile(SpoolFile&& other) noexcept
    : m_ops(other.m_ops),
      m_fd(std::exchange(other.m_fd, -1)),
      m_path(std::move(other.m_path)),
      m_keptAt(std::move(other.m_keptAt)),
      m_size(other.m_size),
      m_committing(other.m_committing) {
    // A moved-from path has no guaranteed value; clearing it stops the old object's destructor
    // from removing the file that now belongs to the new one.
    other.m_path.clear();
}

SpoolFile::~SpoolFile() {
    if (m_fd >= 0) m_ops->close(m_fd);
    if (!m_path.empty() && !m_committing) m_ops->remove(m_path);
}

// Only chunks written in full count towards the size; after a failure the file may hold part of a
// chunk that size() leaves out.
bool SpoolFile::write(std::span<const std::uint8_t> chunk) {
    if (!files::writeAll(*m_ops, m_fd, {reinterpret_cast<const char*>(chunk.data()), chunk.size()})) return false;
    m_size += chunk.size();
    return true;
}

Result<SavedShot> SpoolFile::commit(const std::string& shotName) {
    // Either outcome of a commit leaves both fields empty, so a second commit ends here.
    if (m_fd < 0 || m_path.empty()) return failure(reason(EBADF));
    // Set before the first step that can fail, so the destructor keeps the bytes from here on.
    m_committing = true;
    auto saved = name(shotName);
    if (!saved) keepAfterFailure(shotName);
    return saved;
}

Result<SavedShot> SpoolFile::name(const std::string& shotName) {
    if (m_ops->sync(m_fd) != 0) return failure(reason(errno));
    // Closing can still report a write error, so it is checked before the file gets its final
    // name.
    if (m_ops->close(std::exchange(m_fd, -1)) != 0) return failure(reason(errno));
    const std::filesystem::path folder = m_path.parent_path();
    ::chmod(m_path.c_str(), shotMode(folder));  // mkstemp made it private
    bool linking = true;
    for (int counter = 0; counter < kMaxSuffix; ++counter) {
        const std::filesystem::path path = folder / numberedShotName(shotName, counter);
        // A link never replaces an existing name, so a file already there is never lost.
        if (linking) {
            // The link adds the final name while the hidden one still exists, so the bytes have a
            // name at each moment.
            if (m_ops->link(m_path, path) == 0) {
                m_ops->remove(m_path);
                m_path.clear();
                return SavedShot{path, syncWarning(*m_ops, folder)};
            }
            if (errno == EEXIST) continue;
            if (!linksUnsupported(errno)) return failure(reason(errno));
            // Falls through to the rename with the same counter, so no name is skipped, and later
            // rounds go straight to the rename.
            linking = false;
        }
        if (files::renameKeepingExisting(*m_ops, m_path, path) == 0) {
            m_path.clear();
            return SavedShot{path, syncWarning(*m_ops, folder)};
        }
        if (errno != EEXIST) return failure(reason(errno));
    }
    return failure(reason(EEXIST));
}

// The bytes stay where a person finds them: a visible name beside where the shot belongs, else
// the hidden spool itself.
void SpoolFile::keepAfterFailure(const std::string& shotName) {
    // The descriptor is still open only when the sync in name() failed; later failures come after
    // it was given up.
    if (m_fd >= 0) {
        m_ops->sync(m_fd);
        m_ops->close(std::exchange(m_fd, -1));
    }
    // The hidden path is recorded first, so keptAt() is right even if no visible name can be made.
    m_keptAt = m_path;
    const std::filesystem::path folder = m_path.parent_path();
    for (int counter = 0; counter < 100; ++counter) {
        const std::filesystem::path visible = folder / numberedShotName("recovered-" + shotName, counter);
        if (files::renameKeepingExisting(*m_ops, m_path, visible) == 0) {
            m_keptAt = visible;
            break;
        }
        if (errno != EEXIST) break;
    }
    (void)files::syncFolder(*m_ops, folder);
    m_path.clear();
}

std::filesystem::path privateDownloadFolder() {
    const std::filesystem::path folder = paths::cache() / "Tether Downloads";
    paths::ensurePrivateDirectory(folder);  // a failure shows when the first shot is saved
    return folder;
}

}  // namespace velmora
