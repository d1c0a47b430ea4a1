/*
 * Makes the web copies of JPEG files written to disk and measures the encoded results. A view and
 * a thumbnail come from one call and are scaled down and turned upright; the full copy comes from
 * another and keeps its stored pixels and tags, except for the position. Input that cannot be read
 * as a picture gives no copy from either call.
 */
#include "TestEnvironment.h"
#include "delivery/WebCopies.h"
#include "io/Jpeg.h"

#include <gtest/gtest.h>

#include <exiv2/exiv2.hpp>

#include <fstream>

namespace velmora::test {
namespace {

std::filesystem::path picture(const std::string& name, int width, int height) {
    RgbImage image(width, height);
    // Only the first channel is written, as a ramp from left to right. As x stays below width, the
    // value stays below 255 and fits its byte.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.row(y)[x * 3] = std::uint8_t(x * 255 / width);
    const auto file = freshDirectory("web-copies-" + name) / name;
    EXPECT_TRUE(jpeg::writeFile(image, file, 90));
    return file;
}

std::pair<int, int> sizeOf(const QByteArray& jpegBytes) {
    const auto size = jpeg::pixelSize(
        std::span(reinterpret_cast<const std::uint8_t*>(jpegBytes.constData()), std::size_t(jpegBytes.size())));
    // An unreadable JPEG becomes 0 by 0, which fails the size comparisons instead of reading an
    // empty optional.
    return size.value_or(std::pair{0, 0});
}

// Scaling keeps the proportions: 6000x4000 at a width of 2048 gives a height of 1365.3, stored as
// 1365, and 1000x600 at 480 gives 288.
TEST(WebCopies, FitTheViewAndThumbnailWithoutEnlarging) {
    const struct {
        int width, height;
        std::pair<int, int> view, thumb;
        const char* why;
    } cases[] = {
        {1000, 600, {1000, 600}, {480, 288}, "a small photo keeps its size"},
        {6000, 4000, {2048, 1365}, {480, 320}, "a large one is 2048 wide"},
        {300, 200, {300, 200}, {300, 200}, "a thumbnail is not enlarged either"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto copies = WebCopies::make(picture("p.jpg", c.width, c.height));
        ASSERT_TRUE(copies);
        EXPECT_EQ(sizeOf(copies->view), c.view);
        // The width and height reported beside the copies must be those of the encoded view, not
        // of the source file.
        EXPECT_EQ(std::pair(copies->width, copies->height), c.view);
        EXPECT_NEAR(sizeOf(copies->thumb).first, c.thumb.first, 1);
        EXPECT_NEAR(sizeOf(copies->thumb).second, c.thumb.second, 1);
    }
}

TEST(WebCopies, TurnTheViewUprightAndKeepTheFullCopysTagsButNotItsPosition) {
    const auto file = picture("turned.jpg", 800, 400);
    {
        auto image = Exiv2::ImageFactory::open(file.string());
        image->readMetadata();
        // Orientation 6 means the stored pixels need a quarter turn to be shown upright, so the
        // 800x400 picture becomes a 400x800 view.
        image->exifData()["Exif.Image.Orientation"] = std::uint16_t(6);
        image->exifData()["Exif.Image.Make"] = std::string("Maker");
        image->exifData()["Exif.GPSInfo.GPSLatitude"] = Exiv2::URational(10, 1);
        image->exifData()["Exif.GPSInfo.GPSLatitudeRef"] = std::string("N");
        image->writeMetadata();
    }
    const auto copies = WebCopies::make(file);
    ASSERT_TRUE(copies);
    EXPECT_LT(copies->width, copies->height);
    EXPECT_EQ(sizeOf(copies->view), std::pair(400, 800));

    const auto full = WebCopies::full(file);
    ASSERT_TRUE(full);
    EXPECT_EQ(sizeOf(*full), std::pair(800, 400));  // the stored pixels, not turned
    auto read = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(full->constData()), long(full->size()));
    read->readMetadata();
    const auto& exif = read->exifData();
    // This has to be an assertion that ends the test, because the next line dereferences the
    // iterator found here.
    ASSERT_NE(exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")), exif.end());
    EXPECT_EQ(exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"))->toLong(), 6);
    EXPECT_NE(exif.findKey(Exiv2::ExifKey("Exif.Image.Make")), exif.end());
    // Every remaining tag is looked at, so any GPS tag fails the test, not just the two written
    // above.
    for (const auto& datum : exif) EXPECT_NE(datum.groupName(), "GPSInfo") << datum.key();
}

TEST(WebCopies, GiveNothingForWhatIsNotAPicture) {
    const auto folder = freshDirectory("web-copies-bad");
    std::ofstream(folder / "text.jpg") << "not a picture";
    std::ofstream(folder / "empty.jpg");
    // Three ways to fail: content that is not a JPEG, a file of no bytes, and a name that was not
    // created.
    for (const char* name : {"text.jpg", "empty.jpg", "missing.jpg"}) {
        EXPECT_FALSE(WebCopies::make(folder / name)) << name;
        EXPECT_FALSE(WebCopies::full(folder / name)) << name;
    }
}

}  // namespace
}  // namespace velmora::test
