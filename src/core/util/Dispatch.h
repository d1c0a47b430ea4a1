#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmora {

// A unit of queued work that can be cancelled until it starts.
class WorkItem {
public:
    explicit WorkItem(std::function<void()> work) : m_work(std::move(work)) {}

    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    void perform() {
        if (!isCancelled()) m_work();
    }

private:
    std::function<void()> m_work;
    std::atomic<bool> m_cancelled{false};
};

// A named queue of work: serial (one item at a time, in order) or concurrent (up to `width`
// items at once). Threads start with the first item and end with the queue; destruction
// drops the items that have not started and waits for those that have.
//
// A background queue's threads, and the threads its work starts, run at a lower scheduling
// priority: heavy decoding and analysis then never keep the GUI thread or a delivery waiting
// for a core.
class DispatchQueue {
public:
    enum class Kind { Serial, Concurrent };
    enum class Priority { Normal, Background };
    static constexpr int kBackgroundNice = 10;  // weight 110 against 1024: a waking nice-0 thread runs at once

    explicit DispatchQueue(std::string label, Kind kind = Kind::Serial, int width = 0,
                           Priority priority = Priority::Normal);
    ~DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    void async(std::function<void()> work);
    void async(std::shared_ptr<WorkItem> item);
    // Runs the work on the queue and waits for it. Never call it from the queue's own thread.
    void sync(const std::function<void()>& work);
    // Drops every item that has not started yet.
    void cancelPending();
    // Blocks until nothing is pending or running.
    void waitUntilIdle();

    const std::string& label() const { return m_label; }
    int width() const { return m_width; }
    Priority priority() const { return m_priority; }

private:
    void startWorkersLocked();
    void workerLoop();

    const std::string m_label;
    const int m_width;
    const Priority m_priority;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<WorkItem>> m_pending;
    std::vector<std::jthread> m_workers;
    int m_running = 0;
    bool m_stopping = false;
};

}  // namespace velmora
