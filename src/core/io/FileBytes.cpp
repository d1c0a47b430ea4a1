/*
 * Reads whole files into memory and replaces files through a temporary one, straight on POSIX
 * calls. Both readers share one template that differs only in its container. A write goes through
 * creation, writing, flush, close and rename in that order, with a guard object that cleans up on
 * each early return. The cleanup function finds leftovers by the same name prefix that the writer
 * uses, so the two must keep sharing it.
 */
#include "io/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

// The temporary of an atomic write: hidden, beside the file, unique by mkstemp's suffix.
std::string temporaryPrefix(const std::filesystem::path& file) { return "." + file.filename().string() + ".tmp-"; }

// Uses errno, so it must run before another call can overwrite it.
std::string systemError(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// Closes the descriptor and removes the temporary file unless it was renamed into place.
struct TemporaryFile {
    int descriptor = -1;
    std::string path;
    bool kept = false;
    ~TemporaryFile() {
        if (descriptor >= 0) ::close(descriptor);
        if (!kept && !path.empty()) ::unlink(path.c_str());
    }
};

template <class Bytes>
Result<Bytes> readAll(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return failure(systemError("Cannot open", file));
    struct stat info {};
    Bytes bytes;
    // The size is just a hint that saves reallocations. The loop reads until end of file, so a
    // file that reports 0 or grows meanwhile is still read on.
    if (::fstat(descriptor, &info) == 0 && info.st_size > 0) bytes.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Built before the close, which may change errno.
            const auto message = systemError("Cannot read", file);
            ::close(descriptor);
            return failure(message);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(descriptor);
    return bytes;
}

}  // namespace

Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file) {
    return readAll<std::vector<std::uint8_t>>(file);
}

Result<std::string> readFileText(const std::filesystem::path& file) { return readAll<std::string>(file); }

Result<void> writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    TemporaryFile temporary;
    // mkstemp demands the six X at the end and replaces them in place: for /data/a.json the
    // template is /data/.a.json.tmp-XXXXXX. The same folder keeps both names on one file system,
    // which rename requires.
    temporary.path = (folder / (temporaryPrefix(file) + "XXXXXX")).string();
    temporary.descriptor = ::mkstemp(temporary.path.data());
    if (temporary.descriptor < 0) {
        // No file was created, so the destructor must have nothing to unlink.
        temporary.path.clear();
        return failure(systemError("Cannot create a temporary file in", folder));
    }
    ::fchmod(temporary.descriptor, 0644);
    // A write may accept fewer bytes than asked; the loop continues behind those taken. Empty
    // input skips it and yields an empty file.
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(temporary.descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failure(systemError("Cannot write", temporary.path));
        written += std::size_t(n);
    }
    // Must precede the rename, or a crash could leave the final name on content that never reached
    // the disk.
    if (::fsync(temporary.descriptor) != 0) return failure(systemError("Cannot flush", temporary.path));
    if (::close(temporary.descriptor) != 0) {
        // The descriptor is given up even when close reports an error; a second close could hit
        // one that another thread has just opened.
        temporary.descriptor = -1;
        return failure(systemError("Cannot close", temporary.path));
    }
    temporary.descriptor = -1;
    if (::rename(temporary.path.c_str(), file.c_str()) != 0) return failure(systemError("Cannot replace", file));
    temporary.kept = true;
    // The rename itself lives in the folder; flush it too so it survives a power loss.
    if (const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return {};
}

Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view text) {
    return writeFileAtomically(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void removeAtomicWriteLeftovers(const std::filesystem::path& file) {
    const std::string prefix = temporaryPrefix(file);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), error);
}

}  // namespace velmora
