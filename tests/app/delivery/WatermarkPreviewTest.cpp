/*
 * Checks the watermarked preview from its parts to the whole: the text sizes, the footer wording,
 * then the finished JPEG. The pictures are encoded in memory in one flat colour, so a change in
 * brightness can only come from the mark or from JPEG loss.
 */
#include "delivery/WatermarkPreview.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QByteArray jpeg(int width, int height, QColor colour = QColor(180, 160, 140)) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// The expected sizes fit the longer side divided by 22 for the grid and by 40 for the footer,
// rounded to nearest: 1947 gives 88.5, so 89, and 48.7, so 49. At 100 pixels both fall to the
// floors of 14 and 11. The last case swaps width and height to show that orientation does not
// matter.
TEST(WatermarkPreviewTest, TextSizesFollowTheLongerSideWithTheirFloors) {
    const struct {
        int width, height, grid, footer;
    } cases[] = {
        {2048, 1365, 93, 51}, {300, 200, 14, 11}, {1947, 1000, 89, 49}, {100, 80, 14, 11}, {1365, 2048, 93, 51}};
    for (const auto& c : cases) {
        const auto sizes = WatermarkPreview::textSizes(c.width, c.height);
        EXPECT_EQ(sizes.grid, c.grid) << c.width << "x" << c.height;
        EXPECT_EQ(sizes.footer, c.footer) << c.width << "x" << c.height;
    }
}

TEST(WatermarkPreviewTest, TheFooterNamesTheStudioWithoutItsOuterBlanks) {
    EXPECT_EQ(WatermarkPreview::footer("Lumen Studio"), "\u00A9 Lumen Studio \u00B7 Bản xem trước");
    EXPECT_EQ(WatermarkPreview::footer(" \tLumen  "), "\u00A9 Lumen \u00B7 Bản xem trước");
    EXPECT_EQ(WatermarkPreview::footer("   "), "Bản xem trước");
    EXPECT_EQ(WatermarkPreview::footer(""), "Bản xem trước");
}

TEST(WatermarkPreviewTest, APreviewIsAMarkedJpegNoLargerThanItsViewAndNeverAnUnmarkedOne) {
    const auto small = WatermarkPreview::make(jpeg(300, 200), "Lumen");
    ASSERT_TRUE(small.has_value());
    const QImage marked = QImage::fromData(*small);
    EXPECT_EQ(marked.size(), QSize(300, 200)) << "not enlarged";
    // The band (F = 11: 22 pixels high) darkens the bottom right; the top left keeps its colour.
    EXPECT_LT(qGray(marked.pixel(295, 195)), 100);
    // The fill has a grey value of 163; the margin of 25 leaves room for JPEG loss.
    EXPECT_NEAR(qGray(marked.pixel(2, 2)), qGray(QColor(180, 160, 140).rgb()), 25);

    const auto large = WatermarkPreview::make(jpeg(4000, 3000), "");
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(QImage::fromData(*large).size(), QSize(2048, 1536)) << "decoded to at most 2048";
    EXPECT_LE(large->size(), WatermarkPreview::kMostBytes);

    // Bytes that do not decode give an empty result, so a caller has no unmarked picture to send
    // by mistake.
    EXPECT_FALSE(WatermarkPreview::make(QByteArray("not a picture"), "Lumen").has_value());
}

}  // namespace
}  // namespace velmora
