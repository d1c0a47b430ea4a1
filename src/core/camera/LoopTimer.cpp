/*
 * Runs delayed work on a main loop; each start or stop takes a new arming number, which makes
 * earlier callbacks stale.
 */
#include "camera/LoopTimer.h"

namespace velmora {

LoopTimer::LoopTimer(MainLoop& loop, std::chrono::milliseconds delay, std::function<void()> work)
    : m_loop(loop), m_delay(delay), m_state(std::make_shared<State>()) {
    m_state->work = std::move(work);
}

void LoopTimer::start() { start(m_delay); }

void LoopTimer::start(std::chrono::milliseconds delay) {
    const std::uint64_t arming = ++m_state->arming;
    m_state->armed = true;
    m_loop.after(delay, [weak = std::weak_ptr<State>(m_state), arming] {
        const auto state = weak.lock();
        if (!state || !state->armed || state->arming != arming) return;
        // Cleared before the work runs, so work that calls start again leaves the timer armed.
        state->armed = false;
        state->work();
    });
}

void LoopTimer::stop() {
    m_state->armed = false;
    ++m_state->arming;
}

}  // namespace velmora
