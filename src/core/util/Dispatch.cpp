#include "util/Dispatch.h"

#include "util/BackgroundThreads.h"

#include "util/Log.h"

#include <tbb/info.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <optional>

namespace velmora {

namespace {

// A job that throws fails alone, with its message in the log: the queue, its other jobs and the
// process go on.
void performGuarded(WorkItem& item, const std::string& label) {
    try {
        item.perform();
    } catch (const std::exception& e) {
        Log::error(label, std::string("A background job failed: ") + e.what());
    } catch (...) {
        Log::error(label, "A background job failed");
    }
}

void lowerThisThread() {
    // Linux keeps a nice value per thread, and threads started from this one inherit it. Raising
    // it needs no privilege; a failure leaves the thread at normal priority.
    (void)setpriority(PRIO_PROCESS, id_t(gettid()),
                      getpriority(PRIO_PROCESS, id_t(gettid())) + DispatchQueue::kBackgroundNice);
}

// The threads of the background queues' parallel work. The task scheduler's workers are shared by
// the whole process and run at the priority of whichever thread first woke them, so a render's
// bands handed to them competed with the GUI thread and the deliveries at full weight. This arena
// keeps every slot for threads that join it themselves: its own helpers, started low, and the
// background queues' threads. No shared worker ever enters it, and no band of background work
// runs anywhere else.
class BackgroundThreads {
public:
    static BackgroundThreads& shared() {
        static BackgroundThreads threads;
        return threads;
    }
    ~BackgroundThreads() { release(); }
    BackgroundThreads(const BackgroundThreads&) = delete;
    BackgroundThreads& operator=(const BackgroundThreads&) = delete;

    // Called on a background queue's thread only.
    void run(WorkItem& item, const std::string& label) {
        tbb::task_arena& arena = started();
        // Isolated: while the item waits for its bands it takes no other item's, so a short job
        // does not end behind a long one it happened to pick up.
        arena.execute([&] { tbb::this_task_arena::isolate([&] { performGuarded(item, label); }); });
    }

    void release() {
        std::lock_guard lock(m_mutex);
        releaseHeld();
    }

    int forkReleased(const std::function<void()>& beforeFork) {
        // Held across the fork: the child's copy of the lock is then held by its own thread, the
        // one forking, and let go on return in both processes.
        std::lock_guard lock(m_mutex);
        releaseHeld();
        beforeFork();
        return ::fork();
    }

private:
    BackgroundThreads() = default;

    // With m_mutex held.
    void releaseHeld() {
        if (!m_arena) return;
        m_arena->execute([this] {
            for (Helper& helper : m_helpers) helper.hold->run(std::move(helper.held));
        });
        for (Helper& helper : m_helpers) helper.thread.join();
        m_helpers.clear();
        m_arena.reset();
    }

    // Queue threads that can be inside at once beside the helpers; one more waits for a slot.
    static constexpr int kQueueSlots = 64;

    // A helper waits inside the arena for a task of its own that only release() lets run, and
    // while it waits it takes the bands of whatever background work is under way.
    struct Helper {
        std::unique_ptr<tbb::task_group> hold = std::make_unique<tbb::task_group>();
        tbb::task_handle held = hold->defer([] {});
        std::thread thread;
    };

    tbb::task_arena& started() {
        std::lock_guard lock(m_mutex);
        if (m_arena) return *m_arena;
        const int helpers = std::max(1, tbb::info::default_concurrency()) - 1;
        const int slots = helpers + kQueueSlots;
        m_arena.emplace(slots, slots, tbb::task_arena::priority::low);
        m_arena->initialize();
        m_helpers.resize(std::size_t(helpers));
        for (Helper& helper : m_helpers)
            // Started from a background queue's thread, they keep its lowered priority.
            helper.thread = std::thread([arena = &*m_arena, hold = helper.hold.get()] {
                pthread_setname_np(pthread_self(), "velmora.bands");
                arena->execute([hold] { hold->wait(); });
            });
        return *m_arena;
    }

    std::mutex m_mutex;
    std::optional<tbb::task_arena> m_arena;
    std::vector<Helper> m_helpers;
};

}  // namespace

void releaseBackgroundThreads() { BackgroundThreads::shared().release(); }

int forkWithoutBackgroundThreads(const std::function<void()>& beforeFork) {
    return BackgroundThreads::shared().forkReleased(beforeFork);
}

// A concurrent queue is as wide as the cores the process may run on (its affinity, not the
// machine's count), like the parallel loops its jobs start.
DispatchQueue::DispatchQueue(std::string label, Kind kind, int width, Priority priority)
    : m_label(std::move(label)),
      m_width(kind == Kind::Serial ? 1 : std::max(1, width > 0 ? width : tbb::info::default_concurrency())),
      m_priority(priority) {}

DispatchQueue::~DispatchQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_pending.clear();
    }
    m_wake.notify_all();
    m_workers.clear();  // joins
}

void DispatchQueue::async(std::function<void()> work) { async(std::make_shared<WorkItem>(std::move(work))); }

void DispatchQueue::async(std::shared_ptr<WorkItem> item) {
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(item));
        startWorkersLocked();
    }
    m_wake.notify_one();
}

void DispatchQueue::sync(const std::function<void()>& work) {
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    std::exception_ptr thrown;
    async([&] {
        try {
            work();
        } catch (...) {
            thrown = std::current_exception();  // the caller's failure, not the worker's
        }
        std::lock_guard lock(doneMutex);
        done = true;
        doneSignal.notify_one();
    });
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
    if (thrown) std::rethrow_exception(thrown);
}

void DispatchQueue::cancelPending() {
    std::lock_guard lock(m_mutex);
    for (auto& item : m_pending) item->cancel();
    m_pending.clear();
    if (m_running == 0) m_idle.notify_all();
}

void DispatchQueue::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_pending.empty() && m_running == 0; });
}

void DispatchQueue::startWorkersLocked() {
    // One more thread while work waits and the width allows it.
    const auto idleWorkers = int(m_workers.size()) - m_running;
    if (idleWorkers >= int(m_pending.size()) || int(m_workers.size()) >= m_width) return;
    m_workers.emplace_back([this] { workerLoop(); });
}

void DispatchQueue::workerLoop() {
    // Linux thread names hold 15 characters; the end of a label is the telling part.
    const std::string name = m_label.size() > 15 ? m_label.substr(m_label.size() - 15) : m_label;
    pthread_setname_np(pthread_self(), name.c_str());
    if (m_priority == Priority::Background) lowerThisThread();

    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_pending.empty(); });
        if (m_stopping) return;
        auto item = std::move(m_pending.front());
        m_pending.pop_front();
        ++m_running;
        lock.unlock();
        if (m_priority == Priority::Background) BackgroundThreads::shared().run(*item, m_label);
        else performGuarded(*item, m_label);
        item.reset();
        lock.lock();
        --m_running;
        if (m_pending.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace velmora
