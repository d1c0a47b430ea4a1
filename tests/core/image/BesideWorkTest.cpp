// Work started beside the caller's stays in the caller's arena: a render limited to one core
// (or to an export's pool) is not spread over the process's whole pool by it.

#include "image/BesideWork.h"

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <stdexcept>

namespace velmora {
namespace {

TEST(BesideWork, RunsInTheCallersArenaAndHandsBackItsResult) {
    for (const int threads : {1, 2}) {
        tbb::task_arena arena(threads);
        int seen = 0;
        arena.execute([&] {
            BesideWork<int> work([] {
                std::atomic<int> bands = 0;
                tbb::parallel_for(0, 64, [&](int) { ++bands; });
                return bands == 64 ? tbb::this_task_arena::max_concurrency() : -1;
            });
            EXPECT_TRUE(work.valid());
            seen = work.get();
            EXPECT_FALSE(work.valid());
        });
        EXPECT_EQ(seen, threads);
    }
}

TEST(BesideWork, AFailureReachesWhoeverAsksForTheResult) {
    BesideWork<int> failing([]() -> int { throw std::runtime_error("no zones"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // Nobody asks: dropping it waits for it and throws nothing.
    std::atomic<bool> done = false;
    {
        BesideWork<int> unread([&]() -> int {
            done = true;
            throw std::runtime_error("unread");
        });
    }
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace velmora
