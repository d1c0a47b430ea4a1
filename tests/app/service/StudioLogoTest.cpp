/*
 * Checks how an image file becomes a studio logo: a 512 x 512 PNG with the image centred on white.
 * The drawn area is found by scanning for pixels that are not white.
 */
#include "TestEnvironment.h"
#include "service/Studio.h"

#include <gtest/gtest.h>

#include <QImage>

namespace velmora {
namespace {

// A plain red image: everything not white in the logo is the drawn image.
std::filesystem::path writeImage(int width, int height, const std::string& name) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto path = test::freshDirectory("logo-" + name) / (name + ".png");
    EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
    return path;
}

// Grows a rectangle by one pixel at a time; an all-white image leaves it empty.
QRect nonWhiteBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(StudioLogo, CentresTheImageOnAWhiteSquare) {
    // 358.4 x 179.2 drawn at (76.8, 166.4): partly covered edge pixels round outward.
    const QRect expected(QPoint(76, 166), QPoint(435, 345));
    // One image has to be enlarged and the other shrunk, and both must end up the same size.
    for (const auto& [width, height] : {std::pair{100, 50}, std::pair{2000, 1000}}) {
        SCOPED_TRACE(width);
        const auto png = Studio::png(writeImage(width, height, std::to_string(width)));
        ASSERT_TRUE(png);
        const QImage logo = QImage::fromData(*png, "PNG");
        ASSERT_EQ(logo.size(), QSize(512, 512));
        const QRect bounds = nonWhiteBounds(logo);
        EXPECT_NEAR(bounds.left(), expected.left(), 1);
        EXPECT_NEAR(bounds.top(), expected.top(), 1);
        // QRect counts the last pixel inside: 76.8 + 358.4 = 435.2 ends in pixel 435, and 166.4 +
        // 179.2 = 345.6 in pixel 345.
        EXPECT_NEAR(bounds.right(), expected.right(), 1);
        EXPECT_NEAR(bounds.bottom(), expected.bottom(), 1);
        EXPECT_EQ(logo.pixelColor(256, 256), QColor(Qt::red));
        EXPECT_EQ(logo.pixelColor(10, 10), QColor(Qt::white));
    }
    EXPECT_FALSE(Studio::png(test::freshDirectory("logo-missing") / "none.png"));
}

}  // namespace
}  // namespace velmora
