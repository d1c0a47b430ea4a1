/*
 * Moves files without replacing what is at the destination: by a rename where that works, and
 * between file systems by a copy followed by removal of the source. The copy's data and its folder
 * entry are synced before the source is removed, and that order must hold. Failures come back as
 * false, after an attempt to remove a copy begun here.
 */
#include "library/FileMove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(files::FileOps& ops, int fd) : m_ops(ops), m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) m_ops.close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Gives up the descriptor before closing it, so the destructor does not close it again even
    // when this close fails.
    bool close() { return m_ops.close(std::exchange(m_fd, -1)) == 0; }

private:
    files::FileOps& m_ops;
    int m_fd;
};

// `created`: whether `to` is ours to remove after a failure.
bool copyInto(const fs::path& from, const fs::path& to, files::FileOps& ops, std::optional<mode_t> mode,
              bool& created) {
    created = false;
    const Descriptor source(ops, ops.open(from, O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0) return false;
    // O_EXCL refuses an existing file while `created` is still false, so the caller's cleanup
    // leaves that file alone.
    Descriptor target(ops, ops.open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (target.get() < 0) return false;
    created = true;
    static constexpr std::size_t kChunk = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(source.get(), buffer.get(), kChunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !files::writeAll(ops, target.get(), {buffer.get(), std::size_t(n)}))) return false;
        if (n == 0) break;
    }
    ::fchmod(target.get(), mode ? *mode : info.st_mode & 07777);
    // Set after the last write, which would otherwise change the modification time.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(target.get(), times);
    if (ops.sync(target.get()) != 0 || !target.close()) return false;
    return syncFolderOf(to, ops);
}

bool copyThenRemove(const fs::path& from, const fs::path& to, files::FileOps& ops, std::optional<mode_t> mode) {
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link is refused rather than copied as
    // its target.
    if (!fs::is_regular_file(fs::symlink_status(from, error)) || pathTaken(to)) return false;
    if (!copyDurably(from, to, ops, mode)) return false;
    if (ops.remove(from) == 0) {
        // The copy is durable; a removal lost to a power cut leaves the file in two places, never none.
        (void)syncFolderOf(from, ops);
        return true;
    }
    // The source could not be removed, so the copy goes instead.
    ops.remove(to);
    return false;
}

}  // namespace

// `a/b.jpg` with 2 gives `a/b (2).jpg`.
fs::path numberedName(const fs::path& original, int n) {
    std::string name = original.stem().string() + " (" + std::to_string(n) + ")";
    if (original.has_extension()) name += original.extension().string();
    return original.parent_path() / name;
}

bool copyDurably(const fs::path& from, const fs::path& to, files::FileOps& ops, std::optional<mode_t> mode) {
    bool created = false;
    if (copyInto(from, to, ops, mode, created)) return true;
    if (created) ops.remove(to);  // a partial copy of ours
    return false;
}

bool syncFolderOf(const fs::path& file, files::FileOps& ops) {
    return bool(files::syncFolder(ops, file.parent_path()));
}

bool pathTaken(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, so a dangling one counts as taken.
    return fs::exists(fs::symlink_status(path, error));
}

fs::path comparablePath(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    // `/a/b/` has an empty filename and becomes `/a/b`; `/` stays as it is.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

bool moveWithoutReplacing(const fs::path& from, const fs::path& to, files::FileOps& ops,
                          std::optional<mode_t> copyMode) {
    if (files::renameKeepingExisting(ops, from, to) == 0) return true;
    // Only a rename across file systems falls back to copying; other errors fail at once.
    return errno == EXDEV && copyThenRemove(from, to, ops, copyMode);
}

}  // namespace velmora
