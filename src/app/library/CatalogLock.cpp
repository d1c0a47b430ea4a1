#include "library/CatalogLock.h"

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

// The holds of this process by catalog path. A forked child finds its parent's entries in its
// copy of memory; they are the parent's, so an entry counts only in the process that made it.
struct Hold {
    pid_t process = 0;
    std::weak_ptr<CatalogLock> lock;
};

std::mutex& holdsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, Hold>& holds() {
    static std::map<std::string, Hold> byPath;
    return byPath;
}

}  // namespace

namespace {

// One spelling per file: through symbolic links (of the file or of a folder above it) and with
// "." and ".." gone, so two paths to one catalog share one lock.
std::filesystem::path canonicalSpelling(const std::filesystem::path& file) {
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    return error ? std::filesystem::absolute(file).lexically_normal() : resolved;
}

}  // namespace

std::filesystem::path CatalogLock::lockFile(const std::filesystem::path& catalogFile) {
    std::filesystem::path file = canonicalSpelling(catalogFile);
    file += ".lock";
    return file;
}

CatalogLock::Taken CatalogLock::take(const std::filesystem::path& catalogFile) {
    const std::string key = canonicalSpelling(catalogFile).string();
    const std::lock_guard guard(holdsMutex());
    Hold& hold = holds()[key];
    if (hold.process == ::getpid())
        if (auto held = hold.lock.lock()) return {Outcome::Held, std::move(held), {}};

    const int descriptor = ::open(lockFile(catalogFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
    std::shared_ptr<CatalogLock> lock(new CatalogLock(catalogFile, descriptor));
    hold = Hold{::getpid(), lock};
    return {Outcome::Held, std::move(lock), {}};
}

CatalogLock::CatalogLock(std::filesystem::path catalogFile, int descriptor)
    : m_catalogFile(std::move(catalogFile)), m_descriptor(descriptor) {}

// Closing the descriptor lets go of the lock; the file stays for the next holder.
CatalogLock::~CatalogLock() { ::close(m_descriptor); }

}  // namespace velmora
