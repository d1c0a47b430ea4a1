#include "util/Dispatch.h"

#include "util/Log.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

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

}  // namespace

DispatchQueue::DispatchQueue(std::string label, Kind kind, int width, Priority priority)
    : m_label(std::move(label)),
      m_width(kind == Kind::Serial ? 1 : std::max(1, width > 0 ? width : int(std::thread::hardware_concurrency()))),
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
    // Linux keeps a nice value per thread, and threads started from this one inherit it. Raising
    // it needs no privilege; a failure leaves the thread at normal priority.
    if (m_priority == Priority::Background)
        (void)setpriority(PRIO_PROCESS, id_t(gettid()), getpriority(PRIO_PROCESS, id_t(gettid())) + kBackgroundNice);

    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_pending.empty(); });
        if (m_stopping) return;
        auto item = std::move(m_pending.front());
        m_pending.pop_front();
        ++m_running;
        lock.unlock();
        performGuarded(*item, m_label);
        item.reset();
        lock.lock();
        --m_running;
        if (m_pending.empty() && m_running == 0) m_idle.notify_all();
    }
}

}  // namespace velmora
