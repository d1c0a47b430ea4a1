#pragma once

#include "util/FileIO.h"

#include <sys/types.h>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace velmora::files {

// The file-system calls through which durable writes, set-asides and moves reach the disk. Each
// behaves as its POSIX namesake: -1 with errno set on failure. Callers that must survive a full
// disk or a crash midway take one, so that such a fault can be brought about on purpose.
class FileOps {
public:
    virtual ~FileOps() = default;

    virtual int open(const std::filesystem::path& file, int flags, mode_t mode = 0) = 0;
    // mkstemp: `pattern` ends in six X, replaced by the name made.
    virtual int makeTemporary(std::string& pattern) = 0;
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    // Replaces what is at `to`.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Fails with EEXIST when `to` is taken; EINVAL or ENOSYS where the file system cannot tell.
    virtual int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int remove(const std::filesystem::path& file) = 0;

    // The operating system's own calls, shared by everyone who was handed no other.
    static FileOps& posix();
};

// writeAtomically through `ops`.
Result<void> writeAtomically(FileOps& ops, const std::filesystem::path& file, std::span<const std::string_view> pieces,
                             Existing existing = Existing::Replace, unsigned permissions = 0644,
                             Durability durability = Durability::Synced);

// Writes every byte, going on after short writes and interruptions; false (errno set) on failure.
bool writeAll(FileOps& ops, int fd, std::string_view bytes);

// Flushes the folder itself, making a name made or removed in it survive a power cut. A file
// system that cannot flush folders at all (EINVAL) counts as done; any other failure is an error.
Result<void> syncFolder(FileOps& ops, const std::filesystem::path& folder);

// Renames `from` to `to` unless something is at `to` (EEXIST then): the kernel's rename that
// never replaces, else, where the file system cannot refuse a replacement by itself, a look
// first and a plain rename. 0, or -1 with errno set.
int renameKeepingExisting(FileOps& ops, const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace velmora::files
