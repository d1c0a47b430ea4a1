#pragma once

#include <chrono>
#include <functional>

namespace velmora {

// Where camera state lives: work posted from any thread runs on the owner's thread, in order,
// and delayed work runs there after a time. The app implements it on the Qt event loop; tests
// drive a manual clock.
class MainLoop {
public:
    virtual ~MainLoop() = default;
    virtual void post(std::function<void()> work) = 0;
    virtual void after(std::chrono::milliseconds delay, std::function<void()> work) = 0;
    // The loop's clock: tests move it by hand.
    virtual std::chrono::steady_clock::time_point now() const { return std::chrono::steady_clock::now(); }
};

}  // namespace velmora
