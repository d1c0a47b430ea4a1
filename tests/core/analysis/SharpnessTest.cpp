#include "analysis/Sharpness.h"

#include "TestEnvironment.h"
#include "io/Jpeg.h"

#include <gtest/gtest.h>

// exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <cmath>
#include <fstream>

namespace velmora {
namespace {

RgbImage grey(int w, int h, std::uint8_t v = 128) {
    RgbImage p(w, h);
    std::fill(p.pixels.begin(), p.pixels.end(), v);
    return p;
}

// Fine black and white checks (2 pixels) inside `x0…x1, y0…y1`, grey elsewhere.
RgbImage checks(int w, int h, int x0, int y0, int x1, int y1) {
    RgbImage p = grey(w, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t v = ((x / 2) + (y / 2)) % 2 ? 230 : 25;
            std::fill_n(p.row(y) + std::size_t(x) * 3, 3, v);
        }
    return p;
}

TEST(Sharpness, ScoresOnAtMost512PixelsAndAtLeast16) {
    const struct {
        int w, h;
        Sharpness::ScoringSize want;
    } cases[] = {
        {6000, 4000, {512, 341}},  // 4000 × 512/6000 = 341.33, truncated
        {300, 200, {300, 200}},    // never enlarged
        {10, 10, {16, 16}},
        {2000, 40, {512, 16}},  // 10.24 raised to 16
    };
    for (const auto& c : cases) EXPECT_EQ(Sharpness::scoringSize(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(Sharpness, FlatIsZeroAndDetailScoresHigh) {
    EXPECT_EQ(Sharpness::measure(grey(300, 200)), 0.0);
    EXPECT_TRUE(Sharpness::isBlurry(0, std::nullopt));

    const double whole = *Sharpness::measure(checks(512, 512, 0, 0, 512, 512));
    EXPECT_GT(whole, 10000);
    // Sharp only in one cell of the 4 × 4 grid: the best cell counts, as for the whole picture.
    const double oneCell = *Sharpness::measure(checks(512, 512, 128, 128, 256, 256));
    EXPECT_NEAR(oneCell, whole, whole * 0.05);
}

TEST(Sharpness, BlurTest) {
    const struct {
        double score;
        std::optional<double> reference;
        bool blurry;
    } cases[] = {
        {100, {}, true},
        {110, {}, false},
        {100, 0.0, true},
        {89.9, 200.0, true},
        {90, 200.0, false},
        {NAN, {}, false},
        // A burst of 400, 150 and 190: the floor is 180, so only 150 is blurry; alone, 150 passes.
        {400, 400.0, false},
        {150, 400.0, true},
        {190, 400.0, false},
        {150, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Sharpness::isBlurry(c.score, c.reference), c.blurry) << c.score;
}

TEST(Sharpness, FilesThatAreNoPicturesGiveNoScore) {
    const auto folder = test::freshDirectory("sharpness-files");
    std::ofstream(folder / "notes.jpg") << "not a picture";
    EXPECT_FALSE(Sharpness::measure(folder / "notes.jpg"));
    EXPECT_FALSE(Sharpness::measure(folder / "missing.jpg"));
}

TEST(Sharpness, AFileIsScoredOnItsEmbeddedThumbnail) {
    const auto folder = test::freshDirectory("sharpness-thumbnail");
    const auto plain = folder / "plain.jpg", withThumbnail = folder / "thumb.jpg";
    ASSERT_TRUE(jpeg::writeFile(checks(1024, 768, 0, 0, 1024, 768), plain, 95));
    ASSERT_TRUE(jpeg::writeFile(checks(1024, 768, 0, 0, 1024, 768), withThumbnail, 95));
    // The thumbnail shows a flat picture: a score of 0 proves it was read instead of the photo.
    const auto thumbnail = jpeg::encode(grey(160, 120), 90);
    ASSERT_TRUE(thumbnail);
    auto image = Exiv2::ImageFactory::open(withThumbnail.string());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    Exiv2::ExifThumb(exif).setJpegThumbnail(thumbnail->data(), long(thumbnail->size()));
    image->setExifData(exif);
    image->writeMetadata();

    EXPECT_GT(*Sharpness::measure(plain), 1000);
    EXPECT_EQ(Sharpness::measure(withThumbnail), 0.0);
}

}  // namespace
}  // namespace velmora
