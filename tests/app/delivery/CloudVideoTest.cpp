#include "TestEnvironment.h"
#include "TestVideo.h"
#include "delivery/CloudVideo.h"
#include "delivery/Matcher.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

namespace velmora::test {
namespace {

// A real clip through the video libraries the app opens when it first reads one: its length, and
// a poster taken from its middle rather than the placeholder.
TEST(CloudVideoRead, TakesTheLengthAndAPosterFromTheMiddleOfARealClip) {
    const auto folder = freshDirectory("cloud-video");
    // Two seconds at ten frames a second; the bright bar sweeps from the left edge to the right.
    const auto clip = folder / "CLIP.MOV";
    ASSERT_TRUE(writeTestVideo(clip, 160, 96, 20));

    const auto read = CloudVideo::read(clip);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, "video/quicktime");
    ASSERT_TRUE(read->duration);
    EXPECT_NEAR(*read->duration, 2.0, 0.15);
    EXPECT_EQ(read->copies.width, 160);
    EXPECT_EQ(read->copies.height, 96);
    const QImage poster = QImage::fromData(read->copies.view).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(poster.width(), 160);
    // At one second the bar stands in the middle of the frame, far from where it began.
    const auto grey = [&](int x) { return int(poster.constScanLine(48)[x]); };
    EXPECT_GT(grey(80), grey(8) + 60);

    const auto length = Matcher::duration(clip);
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 2.0, 0.15);
}

TEST(CloudVideoRead, AFileThatIsNoVideoGetsThePlaceholderAndNoLength) {
    const auto folder = freshDirectory("cloud-video-broken");
    const auto clip = folder / "clip.mp4";
    std::ofstream(clip, std::ios::binary) << std::string(4096, 'v');
    const auto read = CloudVideo::read(clip);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->duration);
    EXPECT_EQ(read->copies.width, 1280);
    EXPECT_EQ(read->copies.height, 720);
    EXPECT_FALSE(Matcher::duration(clip));
}

}  // namespace
}  // namespace velmora::test
