/*
 * Suspends between tests of a condition, testing it before the clock, so one that already holds
 * succeeds even with a zero limit.
 */
#include "LibraryWaits.h"

namespace velmora {

QCoro::Task<bool> waitUntil(std::function<bool()> condition, std::chrono::milliseconds limit,
                            std::chrono::milliseconds every) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) co_return false;
        auto pause = QCoro::sleepFor(every);
        co_await pause;
    }
    co_return true;
}

}  // namespace velmora
