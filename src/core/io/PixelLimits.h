#pragma once

#include "util/Error.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace velmora {

// The one size limit of every decoder: a picture from a card or a download is checked against it
// before anything is allocated for it, so a header claiming a huge size fails as "cannot read".
struct PixelLimits {
    static constexpr std::int64_t kMaxPixels = 250'000'000;
    // Working pixels are four floats: the size a decoded picture grows to in the renderer.
    static constexpr std::int64_t kWorkingBytesPerPixel = 16;

    // Half the machine's physical memory (a fixed 4 GB when the system does not tell).
    static std::int64_t memoryBudget();
};

// Lowers the pixel limit of every decode on this thread while it lives: a thumbnail never needs
// a huge decode. Scopes nest; the lowest limit holds.
class PixelCap {
public:
    explicit PixelCap(std::int64_t mostPixels);
    ~PixelCap();
    PixelCap(const PixelCap&) = delete;
    PixelCap& operator=(const PixelCap&) = delete;
    // The limit on this thread now: kMaxPixels unless a scope lowers it.
    static std::int64_t current();

private:
    std::int64_t m_before;
};

// The memory that pictures being decoded grow to, shared by every decode of the process (the
// thumbnails, the editor's load, the analysis, exports): a decode waits while others hold so much
// that it would not fit beside them, and one that alone exceeds the whole budget fails at once.
// A decode inside another on one thread (a HEIF's coded stream) never waits for itself.
class DecodeBudget {
public:
    class Hold {
    public:
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&&) = delete;
        ~Hold();

    private:
        friend class DecodeBudget;
        Hold(DecodeBudget& budget, std::int64_t bytes) : m_budget(&budget), m_bytes(bytes) {}
        DecodeBudget* m_budget;
        std::int64_t m_bytes;
    };

    explicit DecodeBudget(std::int64_t total) : m_total(total) {}
    // The process's one budget: PixelLimits::memoryBudget().
    static DecodeBudget& shared();

    Result<Hold> reserve(std::int64_t bytes, const std::string& what);
    std::int64_t inUse() const;

private:
    void release(std::int64_t bytes);

    const std::int64_t m_total;
    mutable std::mutex m_mutex;
    std::condition_variable m_freed;
    std::int64_t m_inUse = 0;
};

// `a * b * c …` in bytes, or nothing when a factor is negative or the product overflows.
std::optional<std::size_t> checkedBytes(std::int64_t a, std::int64_t b, std::int64_t c = 1, std::int64_t d = 1);

// Success when a width × height picture of `bytesPerPixel` may be allocated: both sides positive,
// at most the pixel limit (PixelCap::current()), and the picture in working pixels within the
// memory budget.
Result<void> checkPictureSize(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                              const std::string& what);

// checkPictureSize, then the picture's working size held from the shared decode budget for as
// long as the hold lives (the decode).
Result<DecodeBudget::Hold> reservePicture(std::int64_t width, std::int64_t height, std::int64_t bytesPerPixel,
                                          const std::string& what);

}  // namespace velmora
