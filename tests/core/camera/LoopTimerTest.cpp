/*
 * Checks a one-shot timer on a loop whose clock moves only through advance(), so delays are exact
 * and nothing waits in real time.
 */
#include "camera/LoopTimer.h"
#include "camera/ManualLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

using namespace std::chrono_literals;

TEST(LoopTimer, FiresOnceForTheLastArmingUnlessStopped) {
    ManualLoop loop;
    int fired = 0;
    LoopTimer timer(loop, 100ms, [&] { ++fired; });
    timer.start();
    loop.advance(60ms);
    timer.start();  // restarts: the first arming must not fire at 100 ms
    // The restart at 60 ms moved the due time to 160 ms; 60 + 99 = 159 stops just short of it.
    loop.advance(99ms);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer.isActive());
    loop.advance(1ms);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.isActive());
    loop.advance(1s);
    EXPECT_EQ(fired, 1) << "one arming, one run";

    timer.start(30ms);
    timer.stop();
    loop.advance(1s);
    EXPECT_EQ(fired, 1) << "stopped";

    // Work may arm its own timer again, for a fresh full delay.
    LoopTimer* self = nullptr;
    LoopTimer rearming(loop, 50ms, [&] {
        if (++fired < 4) self->start();
    });
    // The work needs the timer's address, so it is filled in before the first arming.
    self = &rearming;
    rearming.start();
    loop.advance(50ms);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(rearming.isActive());
    // Both remaining delays fit into this step: fired becomes 3 at 100 ms and 4 at 150 ms, where
    // the work no longer arms the timer.
    loop.advance(100ms);
    EXPECT_EQ(fired, 4);
    EXPECT_FALSE(rearming.isActive());
}

TEST(LoopTimer, ArmingsOfATimerThatIsGoneAreDropped) {
    ManualLoop loop;
    int fired = 0;
    auto timer = std::make_unique<LoopTimer>(loop, 100ms, [&] { ++fired; });
    timer->start();
    timer.reset();
    loop.advance(1s);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace velmora::test
