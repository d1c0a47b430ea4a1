/*
 * Admits a decode in two steps: the claimed size is checked against the thread's pixel cap and the
 * memory budget, then the working size is reserved from one budget shared by the process. The
 * reservation lasts as long as the returned hold, whose end wakes waiting threads. Caps and hold
 * counts are kept per thread, so each must end on the thread that began it.
 */
#include "io/PixelLimits.h"

#include "io/PictureProblem.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {

std::int64_t PixelLimits::memoryBudget() {
    static const std::int64_t budget = [] {
        const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
        if (pages <= 0 || pageSize <= 0) return std::int64_t(4) << 30;
        // Half the pages are counted: 4,194,304 pages of 4096 bytes give 8 GiB.
        return std::int64_t(pages) / 2 * pageSize;
    }();
    return budget;
}

namespace {

thread_local std::int64_t pixelCap = PixelLimits::kMaxPixels;
thread_local int holdsOnThisThread = 0;

}  // namespace

// An inner scope can only tighten the limit: 50 million asked inside a cap of 10 million leaves 10
// million.
PixelCap::PixelCap(std::int64_t mostPixels) : m_before(pixelCap) { pixelCap = std::min(pixelCap, mostPixels); }
PixelCap::~PixelCap() { pixelCap = m_before; }
std::int64_t PixelCap::current() { return pixelCap; }

DecodeBudget& DecodeBudget::shared() {
    static DecodeBudget budget(PixelLimits::memoryBudget());
    return budget;
}

Result<DecodeBudget::Hold> DecodeBudget::reserve(std::int64_t bytes, const std::string& what) {
    bytes = std::max<std::int64_t>(bytes, 0);
    // Waiting could never make room for this, so it is refused before the lock.
    if (bytes > m_total)
        return failure(std::string(kTooLargePicture) + " for this computer's memory (" + std::to_string(bytes >> 20) +
                       " MB): " + what);
    std::unique_lock lock(m_mutex);
    // A thread that already has a hold skips the wait, which might otherwise be for its own hold
    // to end; m_inUse may then exceed m_total.
    if (holdsOnThisThread == 0) m_freed.wait(lock, [&] { return m_inUse + bytes <= m_total; });
    m_inUse += bytes;
    ++holdsOnThisThread;
    return Hold(*this, bytes);
}

std::int64_t DecodeBudget::inUse() const {
    const std::lock_guard lock(m_mutex);
    return m_inUse;
}

void DecodeBudget::release(std::int64_t bytes) {
    {
        const std::lock_guard lock(m_mutex);
        m_inUse -= bytes;
        --holdsOnThisThread;
    }
    // Waiters need different amounts, so all of them wake and test again.
    m_freed.notify_all();
}

// The emptied source releases nothing, so the bytes are given back once.
DecodeBudget::Hold::Hold(Hold&& other) noexcept
    : m_budget(std::exchange(other.m_budget, nullptr)), m_bytes(other.m_bytes) {}

DecodeBudget::Hold::~Hold() {
    if (m_budget) m_budget->release(m_bytes);
}

std::optional<std::size_t> checkedBytes(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
    std::size_t product = 1;
    for (const std::int64_t factor : {a, b, c, d}) {
        if (factor < 0) return std::nullopt;
        if (__builtin_mul_overflow(product, std::size_t(factor), &product)) return std::nullopt;
    }
    return product;
}

Result<void> checkPictureSize(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                              const std::string& what) {
    const auto pixels = checkedBytes(width, height);
    // RGB at 3 bytes still counts as 16: 10000 × 10000 pixels need 1.6 billion bytes.
    const std::int64_t perPixel = std::max(bytesPerPixel, PixelLimits::kWorkingBytesPerPixel);
    const auto bytes = checkedBytes(width, height, perPixel);
    if (width <= 0 || height <= 0 || !pixels || !bytes || *pixels > std::size_t(PixelCap::current()) ||
        *bytes > std::size_t(PixelLimits::memoryBudget()))
        return failure(std::string(kTooLargePicture) + " to read (" + std::to_string(width) + " × " +
                       std::to_string(height) + "): " + what);
    return {};
}

}  // namespace velmora

namespace velmora {

Result<DecodeBudget::Hold> reservePicture(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                                          const std::string& what) {
    if (auto fits = checkPictureSize(width, height, bytesPerPixel, what); !fits) return tl::unexpected(fits.error());
    const std::int64_t perPixel = std::max(bytesPerPixel, PixelLimits::kWorkingBytesPerPixel);
    // The check above bounds this product by the memory budget, so it cannot overflow.
    return DecodeBudget::shared().reserve(width * height * perPixel, what);
}

}  // namespace velmora
