#include "util/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace velmora {
namespace {

// The holds of this process by file path. A forked child finds its parent's entries in its
// copy of memory; they are the parent's, so an entry counts only in the process that made it.
struct Hold {
    pid_t process = 0;
    std::weak_ptr<FileLock> lock;
};

std::mutex& holdsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, Hold>& holds() {
    static std::map<std::string, Hold> byPath;
    return byPath;
}

// One spelling per file: through symbolic links (of the file or of a folder above it) and with
// "." and ".." gone, so two paths to one file share one lock.
std::filesystem::path canonicalSpelling(const std::filesystem::path& file) {
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return error ? std::filesystem::absolute(file).lexically_normal() : resolved;
}

}  // namespace

std::filesystem::path FileLock::lockFile(const std::filesystem::path& file) {
    std::filesystem::path lock = canonicalSpelling(file);
    lock += ".lock";
    return lock;
}

FileLock::Taken FileLock::take(const std::filesystem::path& file) {
    const std::string key = canonicalSpelling(file).string();
    const std::lock_guard guard(holdsMutex());
    Hold& hold = holds()[key];
    if (hold.process == ::getpid())
        if (auto held = hold.lock.lock()) return {Outcome::Held, std::move(held), {}};

    const int descriptor = ::open(lockFile(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return {Outcome::Unavailable, nullptr, std::strerror(errno)};
    int locked = 0;
    do locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) return {Outcome::Busy, nullptr, {}};
        return {Outcome::Unavailable, nullptr, std::strerror(error)};  // ENOLCK on a network share
    }
    std::shared_ptr<FileLock> lock(new FileLock(file, descriptor));
    hold = Hold{::getpid(), lock};
    return {Outcome::Held, std::move(lock), {}};
}

FileLock::FileLock(std::filesystem::path file, int descriptor) : m_file(std::move(file)), m_descriptor(descriptor) {}

// Closing the descriptor lets go of the lock; the file stays for the next holder.
FileLock::~FileLock() { ::close(m_descriptor); }

}  // namespace velmora
