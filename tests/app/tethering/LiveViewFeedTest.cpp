/*
 * Checks how live view frames are decoded in the background, dropped, timed and measured. The
 * fixture replaces the feed's clock with a variable, so histogram spacing and frame rate are
 * tested without real waiting, while each decode is still awaited for real.
 */
#include "tethering/LiveViewFeed.h"

#include "WaitFor.h"
#include "io/Jpeg.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// An encoding failure is recorded on the test and gives empty bytes, so the caller carries on
// without reading a missing result.
std::vector<std::uint8_t> greyJpeg(int width, int height, std::uint8_t level) {
    RgbImage image(width, height);
    std::fill(image.pixels.begin(), image.pixels.end(), level);
    auto bytes = jpeg::encode(image, 90);
    EXPECT_TRUE(bytes);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

class LiveViewFeedTest : public testing::Test {
protected:
    // Declared before the feed, whose clock function reads it. Time stands still until a test
    // moves it.
    LiveViewFeed::Clock::time_point now{};
    LiveViewFeed feed{[this] { return now; }};
    const std::vector<std::uint8_t> frame = greyJpeg(64, 48, 128);

    // Offers a frame and waits until its decode has come back to the main thread.
    void showAndSettle(const std::vector<std::uint8_t>& bytes) {
        feed.show(bytes);
        ASSERT_TRUE(test::waitFor([&] { return !feed.decoding(); }, 30000));
    }
};

TEST_F(LiveViewFeedTest, FramesAreShownOnlyWhileOnAndOneAtATime) {
    feed.show(frame);
    EXPECT_FALSE(feed.decoding()) << "off: ignored";
    feed.setOn(true);
    QSignalSpy frames(&feed, &LiveViewFeed::frameChanged);
    feed.show(frame);
    EXPECT_TRUE(feed.decoding());
    // The dropped picture has another size, so the width of 64 below proves which of the two was
    // decoded.
    feed.show(greyJpeg(10, 10, 0));  // dropped, not queued
    ASSERT_TRUE(test::waitFor([&] { return !feed.decoding(); }, 30000));
    ASSERT_TRUE(feed.frame());
    EXPECT_EQ(feed.frame()->width, 64);
    EXPECT_EQ(frames.count(), 1);
    showAndSettle(frame);
    EXPECT_EQ(frames.count(), 2) << "the next frame is taken once the first is out";
}

TEST_F(LiveViewFeedTest, AResetDropsTheFrameBeingDecoded) {
    feed.setOn(true);
    feed.setProblem(QString("busy"));
    feed.show(frame);
    feed.reset();
    EXPECT_FALSE(feed.on());
    // The feed is on again before the old decode is back, so being on is not enough to accept a
    // frame: it must belong to the present run. The problem text survives the reset.
    feed.setOn(true);
    ASSERT_TRUE(test::waitFor([&] { return !feed.decoding(); }, 30000));
    EXPECT_FALSE(feed.frame()) << "it belonged to the run before";
    EXPECT_EQ(feed.problem(), QString("busy"));
    EXPECT_EQ(feed.fps(), 0);
}

TEST_F(LiveViewFeedTest, HistogramsAtMostFourTimesASecond) {
    feed.setOn(true);
    showAndSettle(frame);
    ASSERT_TRUE(feed.histogram()) << "the first frame always gets one";
    EXPECT_EQ(feed.histogram()->l[32], 1.0f) << "grey 128 is luma bin 32";
    feed.reset();
    feed.setOn(true);
    // The reset clears the histogram but not the time of the last one: 200 ms after it none is
    // made, and at 300 ms the next one is.
    now += 200ms;
    showAndSettle(frame);
    EXPECT_FALSE(feed.histogram()) << "within 0.25 s of the last one";
    now += 100ms;
    showAndSettle(frame);
    EXPECT_TRUE(feed.histogram());
}

TEST_F(LiveViewFeedTest, TheRateCountsFramesOfTheWindowThatClosed) {
    feed.setOn(true);
    // Frames come at 0, 0.4 and 0.8 s, and the fourth at 1.2 s. The rate is the plain count of 4,
    // not 4 divided by 1.2.
    for (int i = 0; i < 3; ++i) {
        showAndSettle(frame);
        now += 400ms;
    }
    EXPECT_EQ(feed.fps(), 0) << "three frames within the first second close no window";
    showAndSettle(frame);
    EXPECT_EQ(feed.fps(), 4) << "the frame at 1.2 s closes it and is counted";
    now += 5s;
    showAndSettle(frame);
    EXPECT_EQ(feed.fps(), 1) << "after a pause the first frame closes a window of its own";
    showAndSettle({1, 2, 3, 4, 5});
    EXPECT_EQ(feed.fps(), 1) << "bytes that are no picture change nothing";
    EXPECT_TRUE(feed.frame());
}

}  // namespace
}  // namespace velmora
