/*
 * Hands file calls to a RecordingFileOps that does the real work, and steps in where the armed
 * fault applies. open and makeTemporary note the descriptors of covered files, write looks them
 * up, and close forgets them; renames and links are judged by their target path. A call refused
 * here does not reach the recorder. One mutex guards the fault and its counters.
 */
#include "FaultyFileOps.h"

#include "ChildProcess.h"

#include <algorithm>
#include <cerrno>

namespace velmora::test {

// Starts the byte count afresh. Descriptors already open keep the verdict they got when opened, so
// `under` matters for files opened from now on.
void FaultyFileOps::arm(Fault fault, std::uint64_t bytes, std::filesystem::path under) {
    const std::lock_guard lock(m_mutex);
    m_fault = fault;
    m_allowance = bytes;
    m_written = 0;
    m_under = std::move(under);
}

void FaultyFileOps::setAcrossVolumes(bool across) {
    const std::lock_guard lock(m_mutex);
    m_acrossVolumes = across;
}

std::uint64_t FaultyFileOps::written() const {
    const std::lock_guard lock(m_mutex);
    return m_written;
}

// Compares the paths as text, without asking the disk. Under /a/b, /a/b/c gives "c" and is
// covered, while /a/x gives "../x" and is not.
bool FaultyFileOps::covers(const std::filesystem::path& file) const {
    if (m_under.empty()) return true;
    const auto relative = file.lexically_relative(m_under);
    return !relative.empty() && *relative.begin() != "..";
}

bool FaultyFileOps::refusesAside(const std::filesystem::path& to) const {
    const std::lock_guard lock(m_mutex);
    return m_fault == Fault::setAsideFails && covers(to) &&
           to.filename().string().find(".unreadable-") != std::string::npos;
}

int FaultyFileOps::opened(int fd, const std::filesystem::path& file) {
    const std::lock_guard lock(m_mutex);
    if (fd >= 0 && covers(file)) m_covered.insert(fd);
    return fd;
}

int FaultyFileOps::open(const std::filesystem::path& file, int flags, mode_t mode) {
    return opened(m_real.open(file, flags, mode), file);
}

int FaultyFileOps::makeTemporary(std::string& pattern) {
    // A statement of its own, so that the pattern is read after the call may have changed it; as
    // two arguments of one call the order would be open.
    const int fd = m_real.makeTemporary(pattern);
    return opened(fd, pattern);
}

ssize_t FaultyFileOps::write(int fd, const void* data, std::size_t size) {
    std::unique_lock lock(m_mutex);
    const Fault fault = m_fault;
    if ((fault != Fault::diskFull && fault != Fault::dieAfterBytes) || !m_covered.contains(fd)) {
        lock.unlock();
        return m_real.write(fd, data, size);
    }
    // With 10 bytes allowed, a disk-full write of 16 returns 10, and the next call finds 0 allowed
    // and fails with ENOSPC. With dieAfterBytes the same write puts 10 bytes on disk and dies at
    // once, but a write of exactly 10 returns and the next one dies. The lock is held throughout,
    // so parallel writes cannot spend the same allowance.
    const std::size_t allowed = std::size_t(std::min<std::uint64_t>(size, m_allowance));
    if (allowed > 0) {
        const ssize_t written = m_real.write(fd, data, allowed);
        if (written > 0) {
            m_allowance -= std::uint64_t(written);
            m_written += std::uint64_t(written);
        }
        // A disk that fills reports the short write first and the error on the next call.
        if (written < 0 || std::size_t(written) < allowed || std::size_t(written) == size || fault == Fault::diskFull)
            return written;
    }
    if (fault == Fault::dieAfterBytes) killSelf();  // inside the write, part of it on disk
    errno = ENOSPC;
    return -1;
}

int FaultyFileOps::sync(int fd) { return m_real.sync(fd); }

int FaultyFileOps::close(int fd) {
    {
        // Forgotten before the real close: once closed, the number can be given to a file opened
        // by another thread, and a later erase would drop that file's entry.
        const std::lock_guard lock(m_mutex);
        m_covered.erase(fd);
    }
    return m_real.close(fd);
}

int FaultyFileOps::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_fault == Fault::dieBeforeRename && covers(to)) killSelf();
    }
    // Called after the block above has released the mutex, because refusesAside locks it again and
    // std::mutex is not recursive.
    if (refusesAside(to)) {
        errno = EACCES;
        return -1;
    }
    return m_real.rename(from, to);
}

int FaultyFileOps::renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    {
        const std::lock_guard lock(m_mutex);
        // Applies to all paths, whatever folder the armed fault is kept to.
        if (m_acrossVolumes) {
            errno = EXDEV;
            return -1;
        }
    }
    return m_real.renameWithoutReplacing(from, to);
}

int FaultyFileOps::link(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (refusesAside(to)) {
        errno = EACCES;
        return -1;
    }
    return m_real.link(from, to);
}

int FaultyFileOps::remove(const std::filesystem::path& file) { return m_real.remove(file); }

}  // namespace velmora::test
