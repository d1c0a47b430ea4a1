#include "image/OpenCvLoops.h"

#include <opencv2/core.hpp>
#include <opencv2/core/parallel/parallel_backend.hpp>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace velmora {

namespace {

class CallersArenaLoops final : public cv::parallel::ParallelForAPI {
public:
    // OpenCV's filters size their stripes by getNumThreads(): it keeps the figure OpenCV gave
    // before, so the work is cut as it was.
    explicit CallersArenaLoops(int threads) : m_threads(threads) {}

    void parallel_for(int tasks, FN_parallel_for_body_cb_t body, void* data) override {
        // Isolated, as OpenCV's own arena kept its stripes: a thread waiting for the last stripe
        // takes no band of the caller's loop, whose scratch rows it may be holding.
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(tbb::blocked_range<int>(0, tasks),
                              [&](const tbb::blocked_range<int>& range) { body(range.begin(), range.end(), data); });
        });
    }

    int getThreadNum() const override { return tbb::this_task_arena::current_thread_index(); }
    int getNumThreads() const override { return m_threads.load(); }
    int setNumThreads(int threads) override { return m_threads.exchange(threads > 0 ? threads : m_threads.load()); }
    const char* getName() const override { return "velmora-arena"; }

private:
    std::atomic<int> m_threads;
};

}  // namespace

void runOpenCvLoopsInCallersArena() {
    static std::once_flag once;
    std::call_once(once, [] {
        cv::parallel::setParallelForBackend(std::make_shared<CallersArenaLoops>(cv::getNumThreads()),
                                            /*propagateNumThreads=*/false);
    });
}

}  // namespace velmora
