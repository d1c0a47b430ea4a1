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
};

}  // namespace velmora
