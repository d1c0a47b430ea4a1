/*
 * Drives the gate that blocks waiting threads while it is closed, and the token that tells an
 * export to stop. The gate's state and epoch are static, so its test measures from the starting
 * epoch and ends with the gate open again. The token tests cover the current token, which run sets
 * for its own thread while the body goes, and the stop flag, which has no way back.
 */
#include "render/ExportStop.h"
#include "render/stages/GPUGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace velmora {
namespace {

TEST(GPUGate, ClosingCountsOnceAndWaitersPassOnlyWhenOpen) {
    ASSERT_FALSE(GPUGate::isBackground());
    const std::int64_t start = GPUGate::epoch();
    EXPECT_EQ(GPUGate::waitForeground(), start) << "open: returns at once";
    GPUGate::setBackground(false);
    EXPECT_EQ(GPUGate::epoch(), start) << "opening an open gate changes nothing";

    GPUGate::setBackground(true);
    GPUGate::setBackground(true);
    EXPECT_EQ(GPUGate::epoch(), start + 1) << "closing twice counts once";
    EXPECT_TRUE(GPUGate::isBackground());

    std::atomic<bool> passed{false};
    auto waiter = std::async(std::launch::async, [&passed] {
        const auto epoch = GPUGate::waitForeground();
        passed = true;
        return epoch;
    });
    // These checks are non-fatal so that control reaches the reopening below; returning here would
    // leave the gate closed for the whole process.
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    EXPECT_FALSE(passed);
    GPUGate::setBackground(false);
    EXPECT_EQ(waiter.get(), start + 1) << "the epoch raised by the closing it waited through";
}

TEST(ExportStop, TheCurrentTokenLivesOnlyInsideRunOnItsThread) {
    EXPECT_EQ(ExportStop::current(), nullptr);
    auto token = std::make_shared<ExportStop>();
    const int value = ExportStop::run(token, [&] {
        EXPECT_EQ(ExportStop::current(), token);
        std::thread([] { EXPECT_EQ(ExportStop::current(), nullptr) << "other threads do not see it"; }).join();
        ExportStop::run(std::make_shared<ExportStop>(), [] {});
        EXPECT_EQ(ExportStop::current(), nullptr) << "a nested run does not restore the outer token";
        return 42;
    });
    EXPECT_EQ(value, 42);
    // The test still holds the token here, so the null comes from run clearing its slot and not
    // from the token having died.
    EXPECT_EQ(ExportStop::current(), nullptr);
    EXPECT_THROW(ExportStop::run(token, []() -> int { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_EQ(ExportStop::current(), nullptr) << "removed when the body throws";
}

TEST(ExportStop, StoppingIsFinalAndHarmlessTwice) {
    ExportStop token;
    EXPECT_FALSE(token.isStopped());
    token.stop();
    token.stop();
    EXPECT_TRUE(token.isStopped());
}

}  // namespace
}  // namespace velmora
