#pragma once

#include "camera/MainLoop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace velmora {

// A restartable one-shot timer on a main loop, so its owner's timing follows the loop's clock
// (a test's manual loop moves it by hand). Each start arms it anew for its full delay; the work
// runs once, on the loop, when the last arming falls due, unless stopped meanwhile. Armings
// that were replaced or stopped still reach the loop and are dropped there; so is every arming
// once the timer is gone.
class LoopTimer {
public:
    LoopTimer(MainLoop& loop, std::chrono::milliseconds delay, std::function<void()> work);
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    void start();
    void start(std::chrono::milliseconds delay);
    void stop();
    bool isActive() const { return m_state->armed; }
    std::chrono::milliseconds delay() const { return m_delay; }
    MainLoop& loop() const { return m_loop; }

private:
    struct State {
        std::uint64_t arming = 0;  // which start the pending work belongs to
        bool armed = false;
        std::function<void()> work;
    };

    MainLoop& m_loop;
    std::chrono::milliseconds m_delay;
    std::shared_ptr<State> m_state;  // the loop holds it weakly
};

}  // namespace velmora
