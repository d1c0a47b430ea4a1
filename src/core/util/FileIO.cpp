#include "util/FileIO.h"

#include "util/FileOps.h"
#include "util/Localized.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace velmora::files {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(FileOps& ops, int fd) : m_ops(&ops), m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd < 0) return;
        if (m_ops) m_ops->close(m_fd);
        else ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now, reporting the error a deferred write may only show here.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return (m_ops ? m_ops->close(fd) : ::close(fd)) == 0;
    }

private:
    FileOps* m_ops = nullptr;
    int m_fd;
};

// Removes the temporary file unless the rename consumed it.
class TemporaryFile {
public:
    TemporaryFile(FileOps& ops, std::string path) : m_ops(ops), m_path(std::move(path)) {}
    ~TemporaryFile() {
        if (m_path.empty()) return;
        const int saved = errno;  // the failure being reported, not this clean-up's
        m_ops.remove(m_path);
        errno = saved;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return m_path; }
    void release() { m_path.clear(); }

private:
    FileOps& m_ops;
    std::string m_path;
};

tl::unexpected<Error> systemFailure(const std::string& what, const std::filesystem::path& file) {
    return failure(what + " " + file.string() + ": " + std::strerror(errno));
}

// Writes the pieces through one staging buffer: a catalog comes as a hundred thousand small
// records, and a system call for each would cost more than copying them.
bool writePieces(FileOps& ops, int fd, std::span<const std::string_view> pieces) {
    if (pieces.size() == 1) return writeAll(ops, fd, pieces.front());
    constexpr std::size_t kStaging = std::size_t(4) << 20;
    std::string staging;
    staging.reserve(kStaging);
    for (const std::string_view piece : pieces) {
        if (staging.size() + piece.size() > kStaging) {
            if (!writeAll(ops, fd, staging)) return false;
            staging.clear();
        }
        if (piece.size() >= kStaging) {
            if (!writeAll(ops, fd, piece)) return false;
        } else {
            staging += piece;
        }
    }
    return writeAll(ops, fd, staging);
}

}  // namespace

std::optional<std::string> read(const std::filesystem::path& file) {
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    std::string content;
    struct stat info {};
    // Sized once up front: catalogs run to a hundred megabytes.
    if (::fstat(fd.get(), &info) == 0 && info.st_size > 0) content.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        content.append(buffer, std::size_t(n));
    }
    return content;
}

Result<std::string> readAtMost(const std::filesystem::path& file, std::uint64_t maxBytes) {
    const std::string name = file.filename().string();
    const auto unreadable = [&] { return failure(name + ": " + std::strerror(errno)); };
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return unreadable();
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return unreadable();
    const auto tooLarge = [&](std::uint64_t size) {
        const auto megabytes = [](std::uint64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20); };
        return failure(localized(QT_TRANSLATE_NOOP("Velmora", "%@ quá lớn (%lld MB, tối đa %lld MB)"),
                                 {name, megabytes(size), megabytes(maxBytes)}));
    };
    if (S_ISDIR(info.st_mode))
        return failure(localized(QT_TRANSLATE_NOOP("Velmora", "%@ là thư mục, không phải tệp"), {name}));
    if (info.st_size > 0 && std::uint64_t(info.st_size) > maxBytes) return tooLarge(std::uint64_t(info.st_size));
    std::string content;
    if (info.st_size > 0) content.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return unreadable();
        if (n == 0) break;
        if (content.size() + std::size_t(n) > maxBytes) return tooLarge(content.size() + std::size_t(n));
        content.append(buffer, std::size_t(n));
    }
    return content;
}

// The temporary of an atomic write: hidden, beside the file, made unique by mkstemp's six letters.
static std::string temporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + "."; }
constexpr std::size_t kUniqueLetters = 6;

Result<void> writeAtomically(const std::filesystem::path& file, std::string_view bytes, Existing existing,
                             unsigned permissions, Durability durability) {
    return writeAtomically(file, std::span<const std::string_view>(&bytes, 1), existing, permissions, durability);
}

Result<void> writeAtomically(const std::filesystem::path& file, std::span<const std::string_view> pieces,
                             Existing existing, unsigned permissions, Durability durability) {
    return writeAtomically(FileOps::posix(), file, pieces, existing, permissions, durability);
}

Result<void> writeAtomically(FileOps& ops, const std::filesystem::path& file, std::span<const std::string_view> pieces,
                             Existing existing, unsigned permissions, Durability durability) {
    const bool synced = durability == Durability::Synced;
    const auto folder = file.parent_path();
    std::string pattern = (folder / (temporaryPrefix(file) + std::string(kUniqueLetters, 'X'))).string();
    FileDescriptor fd(ops, ops.makeTemporary(pattern));
    if (fd.get() < 0) return systemFailure("Cannot create a temporary file for", file);
    TemporaryFile temporary(ops, pattern);
    ::fchmod(fd.get(), mode_t(permissions));  // mkstemp makes the file private; most are ordinary documents
    if (!writePieces(ops, fd.get(), pieces) || (synced && ops.sync(fd.get()) != 0) || !fd.close())
        return systemFailure("Cannot write", file);

    // A hard link never replaces an existing file, unlike rename; where links are not
    // supported, a file that appeared in the meantime is still kept.
    std::error_code ignored;
    const bool kept = existing == Existing::Keep && (ops.link(temporary.path(), file) == 0 || errno == EEXIST ||
                                                     std::filesystem::exists(file, ignored));
    if (!kept) {
        if (ops.rename(temporary.path(), file) != 0) return systemFailure("Cannot store", file);
        temporary.release();
    }
    // Makes the new name itself durable; a write whose name may vanish in a power cut is no success.
    if (!synced) return {};
    return syncFolder(ops, folder);
}

void removeWriteLeftovers(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kUniqueLetters && name.rfind(prefix, 0) == 0)
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace velmora::files
