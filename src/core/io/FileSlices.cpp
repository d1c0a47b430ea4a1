/*
 * Fills a caller's buffer from a file, splitting large requests over TBB's threads. The public
 * read picks the number of slices and hands each to readAt, which loops until its part is full.
 * The slices share one descriptor without locking, because pread takes an explicit offset and
 * leaves the file position alone.
 */
#include "io/FileSlices.h"

#include <sys/stat.h>
#include <unistd.h>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace velmora {

std::uint64_t SlicedFile::size() const {
    struct stat status {};
    if (m_file.fd() < 0 || ::fstat(m_file.fd(), &status) != 0 || status.st_size < 0) return 0;
    return std::uint64_t(status.st_size);
}

bool SlicedFile::readAt(std::uint64_t offset, std::span<std::uint8_t> into) const {
    while (!into.empty()) {
        const ssize_t got = ::pread(m_file.fd(), into.data(), into.size(), off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        // Zero means end of file before the buffer was full, which counts as failure like an error
        // does.
        if (got <= 0) return false;
        into = into.subspan(std::size_t(got));
        offset += std::uint64_t(got);
    }
    return true;
}

bool SlicedFile::read(std::uint64_t offset, std::span<std::uint8_t> into) const {
    if (m_file.fd() < 0) return false;
    // A megabyte a slice at least: below that a slice's read costs little more than handing it over.
    constexpr std::size_t kLeastSlice = std::size_t(1) << 20;
    const std::size_t cores = std::size_t(std::max(1, tbb::this_task_arena::max_concurrency()));
    const std::size_t slices = std::clamp<std::size_t>(into.size() / kLeastSlice, 1, cores);
    if (slices == 1) return readAt(offset, into);
    // Whole pages a slice, so that no two slices fault in the same page.
    constexpr std::size_t kPage = 4096;
    // Rounded up to pages: 10 MiB in 3 slices gives 3,497,984 bytes for the first two and
    // 3,489,792 for the last.
    const std::size_t sliceBytes = (into.size() / slices + kPage - 1) / kPage * kPage;
    std::atomic<bool> whole{true};
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, slices, 1), [&](const tbb::blocked_range<std::size_t>& range) {
        for (std::size_t s = range.begin(); s < range.end(); ++s) {
            const std::size_t begin = std::min(into.size(), s * sliceBytes);
            const std::size_t end = std::min(into.size(), begin + sliceBytes);
            if (begin < end && !readAt(offset + begin, into.subspan(begin, end - begin)))
                whole.store(false, std::memory_order_relaxed);
        }
    });
    // Relaxed stores suffice, as parallel_for returns only after its slices have finished.
    return whole.load();
}

}  // namespace velmora
