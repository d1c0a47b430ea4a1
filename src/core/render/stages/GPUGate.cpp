/*
 * Holds back render threads while the application is in the background; one mutex guards both the
 * flag and the count, so the epoch a waiter gets belongs to the moment it saw the gate open.
 */
#include "render/stages/GPUGate.h"

#include "util/Error.h"

#include <condition_variable>
#include <limits>
#include <mutex>

namespace velmora::GPUGate {

namespace {

struct Gate {
    std::mutex lock;
    std::condition_variable condition;
    bool background = false;
    std::int64_t leftCount = 0;
};

Gate& gate() {
    static Gate g;
    return g;
}

}  // namespace

std::int64_t waitForeground() {
    Gate& g = gate();
    std::unique_lock lock(g.lock);
    // The test is repeated under the lock, so a wake-up caused by a closing goes back to waiting.
    g.condition.wait(lock, [&g] { return !g.background; });
    return g.leftCount;
}

std::int64_t epoch() {
    Gate& g = gate();
    std::lock_guard lock(g.lock);
    return g.leftCount;
}

bool isBackground() {
    Gate& g = gate();
    std::lock_guard lock(g.lock);
    return g.background;
}

void setBackground(bool background) {
    Gate& g = gate();
    {
        std::lock_guard lock(g.lock);
        // Closing a closed gate does not count: true, true, false, true raises the epoch by 2.
        if (background && !g.background) {
            if (g.leftCount == std::numeric_limits<std::int64_t>::max()) fatal("GPU gate epoch overflow");
            ++g.leftCount;
        }
        g.background = background;
    }
    g.condition.notify_all();
}

}  // namespace velmora::GPUGate
