// OpenCV's parallel loops run on the threads of the caller's arena: a job limited to one core (or
// to the background threads) does not wake a second pool beside them, and OpenCV cuts its work
// and reports its thread count as before.

#include "image/OpenCvLoops.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace velmora {
namespace {

TEST(OpenCvLoops, StripesRunInTheCallersArenaAndFiltersGiveTheSameResult) {
    const int threadsBefore = cv::getNumThreads();
    cv::Mat source(480, 640, CV_32FC4);
    cv::randu(source, 0.0, 1.0);
    cv::Mat serial;
    cv::resize(source, serial, {}, 0.37, 0.41, cv::INTER_AREA);

    runOpenCvLoopsInCallersArena();
    EXPECT_EQ(cv::getNumThreads(), threadsBefore);
    for (const int threads : {1, 3}) {
        tbb::task_arena arena(threads);
        arena.execute([&] {
            std::mutex lock;
            std::set<std::thread::id> seen;
            int stripes = 0;
            cv::parallel_for_(
                cv::Range(0, 64),
                [&](const cv::Range& range) {
                    std::lock_guard guard(lock);
                    seen.insert(std::this_thread::get_id());
                    stripes += range.size();
                },
                64);
            EXPECT_EQ(stripes, 64);
            EXPECT_LE(int(seen.size()), threads);
            if (threads == 1) EXPECT_EQ(seen, std::set{std::this_thread::get_id()});

            cv::Mat parallel;
            cv::resize(source, parallel, {}, 0.37, 0.41, cv::INTER_AREA);
            EXPECT_EQ(cv::norm(parallel, serial, cv::NORM_INF), 0.0);
        });
    }
}

TEST(OpenCvLoops, AStripesFailureReachesTheCaller) {
    runOpenCvLoopsInCallersArena();
    tbb::task_arena arena(2);
    arena.execute([] {
        EXPECT_ANY_THROW(cv::parallel_for_(cv::Range(0, 16), [](const cv::Range& range) {
            if (range.start <= 7 && 7 < range.end) throw std::runtime_error("stripe 7");
        }));
    });
}

}  // namespace
}  // namespace velmora
