/*
 * Moves a file with a single kernel rename that refuses a taken name, and picks a fallback from
 * the error code. Across file systems copyThenRemove, copyDurably and copyInto run nested: the
 * innermost writes and flushes the copy, the middle one clears a partial copy, and the outer one
 * removes the original last. Where the no-replace flag is unsupported, a check of the name and a
 * plain rename stand in.
 */
#include "library/FileMove.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Returns the result of closing, where a delayed write error can surface and which the
    // destructor drops. The field turns -1 first, so the destructor does not close the same number
    // twice.
    bool close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // A write may take fewer bytes than asked: with 10 left and 4 taken, the next round starts
        // 4 bytes on with 6 left.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// `created`: whether `to` is ours to remove after a failure.
bool copyInto(const fs::path& from, const fs::path& to, bool& created) {
    created = false;
    const Descriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (source.get() < 0 || ::fstat(source.get(), &info) != 0) return false;
    // O_EXCL fails on a taken name, so `created` turns true only for a file made here. Mode 0600
    // holds until the source's mode is applied after the last write.
    Descriptor target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (target.get() < 0) return false;
    created = true;
    static constexpr std::size_t kChunk = 1 << 20;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (;;) {
        const ssize_t n = ::read(source.get(), buffer.get(), kChunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !writeAll(target.get(), buffer.get(), std::size_t(n)))) return false;
        if (n == 0) break;
    }
    ::fchmod(target.get(), info.st_mode & 07777);
    // Access time, then modification time, the order futimens takes. Set after the writing, which
    // would otherwise move the modification time on.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(target.get(), times);
    if (::fsync(target.get()) != 0 || !target.close()) return false;
    syncFolderOf(to);
    return true;
}

bool copyThenRemove(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // Folders and symbolic links stop here; copyInto would open a link's target instead of the
    // link.
    if (!fs::is_regular_file(fs::symlink_status(from, error)) || pathTaken(to)) return false;
    if (!copyDurably(from, to)) return false;
    fs::remove(from, error);
    if (!error) {
        syncFolderOf(from);
        return true;
    }
    fs::remove(to, error);
    return false;
}

}  // namespace

// "a.jpg" with 2 gives "a (2).jpg"; only the last extension is split off, so "a.tar.gz" gives
// "a.tar (2).gz".
fs::path numberedName(const fs::path& original, int n) {
    std::string name = original.stem().string() + " (" + std::to_string(n) + ")";
    if (original.has_extension()) name += original.extension().string();
    return original.parent_path() / name;
}

bool copyDurably(const fs::path& from, const fs::path& to) {
    bool created = false;
    if (copyInto(from, to, created)) return true;
    std::error_code ignored;
    if (created) fs::remove(to, ignored);  // a partial copy of ours
    return false;
}

void syncFolderOf(const fs::path& file) {
    // A bare file name has no parent path, so the current folder is meant.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) ::fsync(directory.get());
}

// Looks at the name itself, so a link whose target is gone still counts as taken.
bool pathTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    switch (errno) {
    case EXDEV: return copyThenRemove(from, to);
    case EINVAL:
    case ENOSYS: {
        // The file system cannot refuse a replacement by itself: look first.
        if (pathTaken(to)) return false;
        std::error_code error;
        fs::rename(from, to, error);
        return !error;
    }
    default: return false;
    }
}

}  // namespace velmora
