#pragma once

#include <functional>
#include <mutex>

namespace velmora {

// The life every on-device model wrapper shares: not tried → loading (lock held) → settled, with
// or without its models. Settling happens once per wrapper; a load that found nothing is never
// retried. The lock also serialises the wrapper's model runs; it is not recursive.
class ModelLoadState {
public:
    // Runs `load` under the lock on the first call only; later calls wait for a load under way.
    void loadOnce(const std::function<void()>& load);

    // Never waits, never loads: true while the lock is busy (a load or a run is under way);
    // otherwise false when not `allowed`, true before the first load, else what `present` says,
    // asked under the lock.
    bool offered(const std::function<bool()>& present, bool allowed = true) const;

    std::mutex& lock() const { return m_lock; }

private:
    mutable std::mutex m_lock;
    bool m_loaded = false;
};

}  // namespace velmora
