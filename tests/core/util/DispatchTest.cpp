/*
 * Checks the order, width, cancellation, exception handling and thread priority of a DispatchQueue
 * by running small jobs that record what they see in counters and sets. Jobs capture the test's
 * locals by reference, so a test waits through waitUntilIdle, sync or the queue's destructor
 * before it reads the results. Priorities are read as Linux nice values per thread, and
 * parallelBands gathers them from a TBB loop, so the same loop can be compared on the caller and
 * on a background queue.
 */
#include "util/BackgroundThreads.h"
#include "util/Dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include <tbb/parallel_for.h>

#include <mutex>
#include <set>

#include <sys/resource.h>
#include <unistd.h>

namespace velmora {
namespace {

TEST(DispatchQueue, SerialQueueRunsItemsOneAtATimeInOrder) {
    DispatchQueue queue("velmora.test.serial");
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<int> overlap{0};
    for (int i = 0; i < 50; ++i)
        queue.async([&, i] {
            // fetch_add returns the count before this item, so anything above 0 means another item
            // is still between its two updates. The plain vector below needs no lock only because
            // a serial queue does not overlap its items.
            if (running.fetch_add(1) > 0) overlap++;
            order.push_back(i);
            running.fetch_sub(1);
        });
    queue.waitUntilIdle();
    EXPECT_EQ(overlap.load(), 0);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

TEST(DispatchQueue, ConcurrentQueueRespectsItsWidth) {
    DispatchQueue queue("velmora.test.concurrent", DispatchQueue::Kind::Concurrent, 2);
    std::atomic<int> running{0};
    std::atomic<int> peak{0};
    for (int i = 0; i < 20; ++i)
        queue.async([&] {
            const int now = running.fetch_add(1) + 1;
            int seen = peak.load();
            // Raises peak to now unless it is already as high. A failed exchange reloads seen:
            // with now 2 and seen 1, a thread that loses to another storing 2 then sees 2 and
            // stops.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            running.fetch_sub(1);
        });
    queue.waitUntilIdle();
    EXPECT_LE(peak.load(), 2);
    // Only 1 is asked for: overlap is up to the scheduler, so reaching 2 can't be demanded.
    EXPECT_GE(peak.load(), 1);
}

TEST(DispatchQueue, CancelledItemsNeverRun) {
    DispatchQueue queue("velmora.test.cancel");
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    // Occupies the serial queue until release is set, so the item is cancelled while it still
    // waits behind this job.
    queue.async([&] {
        while (!release) std::this_thread::yield();
    });
    auto item = std::make_shared<WorkItem>([&] { ran++; });
    queue.async(item);
    item->cancel();
    queue.async([&] { ran += 10; });
    release = true;
    queue.waitUntilIdle();
    // Ten is the last job alone; 11 would mean the cancelled item ran as well.
    EXPECT_EQ(ran.load(), 10);
}

TEST(DispatchQueue, SyncWaitsForTheWorkAndDestructionDropsPendingItems) {
    // Set when the pending jobs are destroyed unrun: their shared token goes with the last of them.
    struct DropSignal {
        std::atomic<bool>& dropped;
        ~DropSignal() { dropped = true; }
    };
    std::atomic<int> ran{0};
    std::atomic<bool> dropped{false};
    {
        DispatchQueue queue("velmora.test.sync");
        int value = 0;
        queue.sync([&] { value = 42; });
        EXPECT_EQ(value, 42);
        // Declared after the queue, so it is destroyed first. The wait that closes the block makes
        // sure the job has done its one write to it by then.
        std::atomic<bool> started{false};
        // The running job holds the worker until the pending ones are gone, however slow the machine.
        queue.async([&] {
            started = true;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!dropped && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        });
        // make_shared builds the signal in place, so no temporary is destroyed early and sets the
        // flag.
        auto token = std::make_shared<DropSignal>(dropped);
        for (int i = 0; i < 5; ++i) queue.async([&ran, token] { ran++; });
        token.reset();
        while (!started) std::this_thread::yield();
    }
    EXPECT_TRUE(dropped);
    EXPECT_EQ(ran.load(), 0);
}

TEST(DispatchQueue, AThrowingJobFailsAloneAndSyncHandsTheExceptionToItsCaller) {
    DispatchQueue queue("velmora.test.throwing");
    std::atomic<int> ran{0};
    queue.async([] { throw std::runtime_error("broken file"); });
    // Not a std::exception: the queue has to survive other thrown types too.
    queue.async([] { throw 42; });
    queue.async([&] { ran++; });
    queue.waitUntilIdle();
    EXPECT_EQ(ran, 1) << "the queue goes on after a job throws";
    EXPECT_THROW(queue.sync([] { throw std::runtime_error("sync"); }), std::runtime_error);
    queue.sync([&] { ran++; });
    EXPECT_EQ(ran, 2);
}

TEST(DispatchQueue, ABackgroundQueueRunsBelowItsCallerAndSoDoesWhatItStarts) {
    // On Linux a nice value belongs to a thread, so the thread id is passed, not the process id.
    const auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, id_t(gettid())); };
    const int caller = niceOfThisThread();
    if (caller >= 19) GTEST_SKIP() << "already at the lowest priority";
    // 19 is the lowest priority Linux has, so a caller at 18 ends at 19 however large the step.
    const int expected = std::min(caller + DispatchQueue::kBackgroundNice, 19);

    int normal = 0, background = 0, started = 0;
    DispatchQueue("velmora.test.normal").sync([&] { normal = niceOfThisThread(); });
    DispatchQueue("velmora.test.low", DispatchQueue::Kind::Concurrent, 2, DispatchQueue::Priority::Background)
        .sync([&] {
            background = niceOfThisThread();
            std::thread([&] { started = niceOfThisThread(); }).join();
        });
    EXPECT_EQ(normal, caller);
    EXPECT_EQ(background, expected);
    EXPECT_EQ(started, expected) << "threads the work starts inherit the priority";
    EXPECT_EQ(niceOfThisThread(), caller) << "the caller keeps its own";
}

// The nice values of the threads that ran the bands of a parallel loop, and how many threads ran them.
struct BandThreads {
    std::set<int> nices;
    std::set<pid_t> threads;
};

BandThreads parallelBands() {
    std::mutex mutex;
    BandThreads seen;
    tbb::parallel_for(0, 128, [&](int) {
        // Long enough a band that other threads take some while the first is still at work.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
        while (std::chrono::steady_clock::now() < until) {}
        // Locked only after the spin, so the bands can overlap for their millisecond and the lock
        // covers just the bookkeeping.
        std::lock_guard lock(mutex);
        seen.nices.insert(getpriority(PRIO_PROCESS, id_t(gettid())));
        seen.threads.insert(gettid());
    });
    return seen;
}

TEST(DispatchQueue, ABackgroundQueuesParallelWorkRunsOnlyBelowTheCallerYetInParallel) {
    const int caller = getpriority(PRIO_PROCESS, id_t(gettid()));
    if (caller >= 19) GTEST_SKIP() << "already at the lowest priority";
    const int low = std::min(caller + DispatchQueue::kBackgroundNice, 19);
    // The shared workers woken by the caller's own parallel work, as a GUI or a delivery thread
    // wakes them.
    EXPECT_EQ(parallelBands().nices, std::set<int>{caller});

    DispatchQueue queue("velmora.test.bands", DispatchQueue::Kind::Concurrent, 2, DispatchQueue::Priority::Background);
    BandThreads background;
    queue.sync([&] { background = parallelBands(); });
    EXPECT_EQ(background.nices, std::set<int>{low}) << "no band of background work on a thread at normal priority";
    // With one hardware thread the loop may finish on a single thread, so more are expected only
    // where there are others.
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(background.threads.size(), 1u) << "still in parallel";
    }
    EXPECT_EQ(parallelBands().nices, std::set<int>{caller}) << "the caller's parallel work keeps its priority";

    // As before a fork: the threads go, and the next background work has them again.
    releaseBackgroundThreads();
    BandThreads again;
    queue.sync([&] { again = parallelBands(); });
    EXPECT_EQ(again.nices, std::set<int>{low});
}

}  // namespace
}  // namespace velmora
