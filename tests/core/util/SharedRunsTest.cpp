#include "util/SharedRuns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// A gate the first run waits at, so that others ask while it is under way.
class Gate {
public:
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void waitOpen() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// Three threads ask while one run is under way: the two that came late share one run after it,
// none runs beside another, and an ask after all that gets a run of its own.
TEST(SharedRuns, AsksDuringARunShareOneRunAfterIt) {
    SharedRuns runs;
    Gate gate;
    std::atomic<int> started{0}, inside{0}, mostInside{0};
    const auto job = [&] {
        const int now = inside.fetch_add(1) + 1;
        for (int seen = mostInside.load(); seen < now && !mostInside.compare_exchange_weak(seen, now);) {}
        if (started.fetch_add(1) == 0) gate.waitOpen();
        inside.fetch_sub(1);
    };

    std::thread first([&] { runs.run(job); });
    while (started.load() == 0) std::this_thread::yield();
    std::vector<std::thread> late;
    for (int i = 0; i < 3; ++i) late.emplace_back([&] { runs.run(job); });
    while (runs.asked() < 4) std::this_thread::yield();
    EXPECT_EQ(started.load(), 1);  // the late asks wait for the run under way
    gate.open();
    first.join();
    for (auto& thread : late) thread.join();

    EXPECT_EQ(started.load(), 2);
    EXPECT_EQ(mostInside.load(), 1);
    runs.run(job);
    EXPECT_EQ(started.load(), 3);
}

}  // namespace
}  // namespace velmora
