#include "util/FileOps.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace velmora::files {
namespace {

class PosixFileOps final : public FileOps {
public:
    int open(const std::filesystem::path& file, int flags, mode_t mode) override {
        return ::open(file.c_str(), flags, mode);
    }
    int makeTemporary(std::string& pattern) override { return ::mkostemp(pattern.data(), O_CLOEXEC); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int sync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::rename(from.c_str(), to.c_str());
    }
    int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    }
    int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return ::link(from.c_str(), to.c_str());
    }
    int remove(const std::filesystem::path& file) override { return ::unlink(file.c_str()); }
};

}  // namespace

FileOps& FileOps::posix() {
    static PosixFileOps ops;
    return ops;
}

bool writeAll(FileOps& ops, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ops.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;  // no progress and no reason: never loop on it
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

Result<void> syncFolder(FileOps& ops, const std::filesystem::path& folder) {
    const std::filesystem::path at = folder.empty() ? "." : folder;
    const int fd = ops.open(at, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure("Cannot open the folder " + at.string() + ": " + std::strerror(errno));
    const bool synced = ops.sync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ops.close(fd);
    errno = error;
    if (!synced) return failure("Cannot flush the folder " + at.string() + ": " + std::strerror(error));
    return {};
}

int renameKeepingExisting(FileOps& ops, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (ops.renameWithoutReplacing(from, to) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
        errno = EEXIST;
        return -1;
    }
    return ops.rename(from, to);
}

}  // namespace velmora::files
