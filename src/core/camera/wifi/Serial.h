#pragma once

// The request chain of one Wi-Fi remote: jobs run one after another in the order submitted, off
// the main thread, and each one's outcome comes back on the main loop. A failing job never stops
// the jobs behind it.

#include "camera/MainLoop.h"
#include "util/Dispatch.h"

#include <atomic>
#include <functional>
#include <memory>

namespace velmora {

class Serial {
public:
    explicit Serial(MainLoop& loop) : m_loop(loop) {}
    // Raises the stop flag first so a transfer in flight gives up within its poll slice.
    ~Serial() { m_stopping->store(true); }
    Serial(const Serial&) = delete;
    Serial& operator=(const Serial&) = delete;

    // `job` runs on the chain's thread; `done` gets its value on the main loop, unless the chain
    // has been destroyed meanwhile.
    template <class T>
    void run(std::function<T()> job, std::function<void(T)> done) {
        std::weak_ptr<std::atomic<bool>> alive = m_stopping;
        m_queue.async([this, alive, job = std::move(job), done = std::move(done)]() mutable {
            auto value = std::make_shared<T>(job());
            if (alive.expired()) return;
            m_loop.post([alive, value, done = std::move(done)] {
                if (!alive.expired()) done(std::move(*value));
            });
        });
    }

    // Set when the chain is going away: transfers poll it.
    const std::atomic<bool>* stopping() const { return m_stopping.get(); }

private:
    MainLoop& m_loop;
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
    DispatchQueue m_queue{"velmora.wifi.commands"};  // last: its thread ends first
};

}  // namespace velmora
