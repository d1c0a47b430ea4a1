/*
 * Checks the size limits of the two pictures made for a community item: a thumbnail as a data URL
 * of at most 100,000 bytes, and a larger JPEG for comparison. The results are read back as JPEG to
 * get their real size in pixels.
 */
#include "presets/CommunityThumbnail.h"

#include "io/Jpeg.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <random>

namespace velmora {
namespace {

RgbImage picture(int width, int height, bool noise) {
    RgbImage image(width, height);
    // The fixed seed gives the same noise in each run. Noise hardly compresses, while plain grey
    // shrinks to very little.
    std::mt19937 random(3);
    for (auto& byte : image.pixels) byte = noise ? std::uint8_t(random()) : 128;
    return image;
}

std::pair<int, int> sizeOf(const std::vector<std::uint8_t>& jpeg) { return jpeg::pixelSize(jpeg).value(); }

TEST(CommunityThumbnail, FitsTheThumbnailIn100000BytesOrGivesNone) {
    const auto url = CommunityThumbnail::dataURL(picture(1200, 800, false));
    ASSERT_TRUE(url);
    const std::string prefix = "data:image/jpeg;base64,";
    ASSERT_TRUE(url->starts_with(prefix));
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(url->substr(prefix.size())));
    EXPECT_LE(bytes.size(), 100'000);
    // The longer side becomes 400, and 800 * 400 / 1200 = 266.7 is rounded to 267.
    EXPECT_EQ(sizeOf({bytes.begin(), bytes.end()}), std::pair(400, 267));

    EXPECT_FALSE(CommunityThumbnail::dataURL(picture(400, 400, true)))
        << "full-colour noise at 400 px stays above 100,000 bytes even at quality 0.35";
}

TEST(CommunityThumbnail, NeverEnlargesASmallPicture) {
    const auto url = CommunityThumbnail::dataURL(picture(300, 200, false));
    ASSERT_TRUE(url);
    // 23 is the length of the prefix “data:image/jpeg;base64,”.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(url->substr(23)));
    EXPECT_EQ(sizeOf({bytes.begin(), bytes.end()}), std::pair(300, 200));
    EXPECT_EQ(sizeOf(CommunityThumbnail::compareJPEG(picture(300, 200, false)).value()), std::pair(300, 200));
    // The longer side becomes 2048, and 2000 * 2048 / 3000 = 1365.3 is rounded to 1365.
    EXPECT_EQ(sizeOf(CommunityThumbnail::compareJPEG(picture(3000, 2000, false)).value()), std::pair(2048, 1365));
    EXPECT_FALSE(CommunityThumbnail::compareJPEG(RgbImage{}));
}

}  // namespace
}  // namespace velmora
