#include "util/FileOps.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace velmora::files {
namespace {

class PosixFileOps final : public FileOps {
public:
    int open(const std::filesystem::path& file, int flags, mode_t mode) override {
        return ::open(file.c_str(), flags, mode);
    }
    int makeTemporary(std::string& pattern) override { return ::mkstemp(pattern.data()); }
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

}  // namespace velmora::files
