// The area shrink stands in for OpenCV's INTER_AREA: every bit of its result must match, or the
// analysis picture and the exports scaled down through it change.

#include "image/AreaShrink.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>

namespace velmora {
namespace {

cv::Mat randomPixels(int width, int height) {
    cv::Mat pixels(height, width, CV_32FC4);
    cv::randu(pixels, -0.25, 3.0);  // extended range: the sums must not clamp
    return pixels;
}

// The stride is counted in pixels, not bytes, hence the division of OpenCV's step. The view
// borrows the matrix's memory, so the matrix must outlive it.
PixelView viewOf(const cv::Mat& m) {
    return {m.ptr<float4>(), {0, 0, double(m.cols), double(m.rows)}, std::ptrdiff_t(m.step / sizeof(float4))};
}

PixelSpan spanOf(cv::Mat& m) {
    return {m.ptr<float4>(), {0, 0, double(m.cols), double(m.rows)}, std::ptrdiff_t(m.step / sizeof(float4))};
}

TEST(AreaShrink, MatchesOpenCvToTheBit) {
    const struct {
        int sourceWidth, sourceHeight, width, height;
        const char* why;
    } cases[] = {
        {1761, 1174, 1536, 1024, "a half-size RAW to the analysis picture: cells straddle two pixels"},
        {3522, 2348, 1200, 800, "a full-size export to a long edge: cells of three or four pixels"},
        {640, 480, 639, 479, "barely smaller: nearly every cell is one pixel and a sliver"},
        {50, 50, 49, 25, "one axis halves exactly, the other does not"},
        {64, 40, 64, 33, "one axis keeps its size"},
        {1000, 10, 7, 3, "wide cells, rows of three and four"},
        {9, 7, 1, 2, "a single column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const cv::Mat source = randomPixels(c.sourceWidth, c.sourceHeight);
        cv::Mat expected;
        cv::resize(source, expected, {c.width, c.height}, 0, 0, cv::INTER_AREA);
        for (const int threads : {1, 4}) {
            // The fill of 7 lies above the random range, so a pixel left unwritten cannot match
            // the expected average by chance.
            cv::Mat shrunk(c.height, c.width, CV_32FC4, cv::Scalar::all(7));
            bool shrank = false;
            // The arena limits how many threads may join in, so the same result is demanded from
            // serial and parallel runs.
            tbb::task_arena(threads).execute([&] { shrank = shrinkByArea(viewOf(source), spanOf(shrunk)); });
            ASSERT_TRUE(shrank);
            // One memcmp over the whole picture works because both matrices own freshly allocated,
            // gapless rows. It also tells -0 from 0, which a float comparison would not.
            EXPECT_EQ(std::memcmp(shrunk.data, expected.data, expected.total() * sizeof(float4)), 0)
                << threads << " threads";
        }
    }
}

TEST(AreaShrink, ReadsAndWritesRowsThroughTheirStrides) {
    const cv::Mat wide = randomPixels(130, 90);
    // The cut-out is 100 pixels wide but keeps its parent's row step of 130, so code that takes
    // the width for the stride reads the wrong pixels from the second row on.
    const cv::Mat source = wide(cv::Rect(5, 3, 100, 80));
    cv::Mat expected;
    cv::resize(source, expected, {70, 45}, 0, 0, cv::INTER_AREA);
    cv::Mat canvas(60, 90, CV_32FC4, cv::Scalar::all(-1));
    cv::Mat into = canvas(cv::Rect(10, 7, 70, 45));
    ASSERT_TRUE(shrinkByArea(viewOf(source), spanOf(into)));
    EXPECT_EQ(cv::norm(into, expected, cv::NORM_INF), 0.0);
    // Nothing beside the destination is written.
    into.setTo(cv::Scalar::all(-1));
    // The cut-out shares the canvas's memory, so refilling it restored the written part. A value
    // other than -1 now can only come from a write outside it.
    EXPECT_EQ(cv::norm(canvas, cv::Mat(canvas.size(), CV_32FC4, cv::Scalar::all(-1)), cv::NORM_INF), 0.0);
}

TEST(AreaShrink, LeavesOtherPathsToOpenCv) {
    const struct {
        int sourceWidth, sourceHeight, width, height;
        const char* why;
    } cases[] = {
        {80, 60, 40, 30, "whole-number ratios on both axes take OpenCV's fast path"},
        {80, 60, 80, 20, "one axis kept, the other a whole ratio"},
        {80, 60, 60, 90, "an axis that grows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const cv::Mat source = randomPixels(c.sourceWidth, c.sourceHeight);
        cv::Mat into(c.height, c.width, CV_32FC4, cv::Scalar::all(7));
        EXPECT_FALSE(shrinkByArea(viewOf(source), spanOf(into)));
        // A refusal must come before the first write: the destination still holds its fill of 7.
        EXPECT_EQ(cv::norm(into, cv::Mat(c.height, c.width, CV_32FC4, cv::Scalar::all(7)), cv::NORM_INF), 0.0);
    }
}

}  // namespace
}  // namespace velmora
