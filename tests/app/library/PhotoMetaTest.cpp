/*
 * Checks how capture facts are read from picture files and put into words. The first tests feed
 * values straight to the text, camera name and date rules; the later ones write real files with
 * the photo fixtures and read them back through PhotoMeta::read. Each of those uses its own fresh
 * directory, so files of one test do not reach another.
 */
#include "library/PhotoMeta.h"

#include "PhotoFixtures.h"
#include "TestEnvironment.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace velmora {
namespace {

TEST(PhotoMeta, ExposureTextJoinsThePartsPresent) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One second is the boundary for the shutter: from there up it reads in seconds with one
    // decimal, and below it as 1 over the rounded reciprocal. So 0.3 gives 3.33 and reads "1/3s".
    // A part with no readable form takes its separator with it, as in the 1e-300 case, which
    // leaves just "ISO 200".
    const struct {
        std::optional<double> focal, aperture, shutter;
        std::optional<long long> iso;
        std::string want;
        const char* why;
    } cases[] = {
        {85, 1.8, 1.0 / 250, 400, "85mm  f/1.8  1/250s  ISO 400", "all four, two spaces apart"},
        {{}, {}, {}, {}, "", "none gives the empty string"},
        {{}, {}, {}, 100, "ISO 100", "one part has no separator"},
        {50.0, {}, {}, {}, "50mm", "a whole focal length"},
        {24.5, {}, {}, {}, "25mm", "halves round away from zero"},
        {{}, 2.8, {}, {}, "f/2.8", "aperture with one decimal"},
        {{}, 11, {}, {}, "f/11.0", "a whole aperture keeps its decimal"},
        {{}, {}, 2, {}, "2.0s", "long exposures in seconds"},
        {{}, {}, 1.3, {}, "1.3s", ""},
        {{}, {}, 1, {}, "1.0s", "exactly one second"},
        {{}, {}, 0.5, {}, "1/2s", "below a second as a fraction"},
        {{}, {}, 0.3, {}, "1/3s", "the reciprocal is rounded"},
        {{}, {}, 0.004, {}, "1/250s", ""},
        {{}, {}, 1.0 / 60, {}, "1/60s", ""},
        {{}, {}, 0, {}, "", "a zero exposure has no readable form and is left out"},
        {nan, nan, nan, {}, "", "numbers that are none are left out rather than failing"},
        {{}, {}, 1e-300, 200, "ISO 200", "a reciprocal too large for an integer is left out"},
        {{}, {}, -0.5, {}, "1/-2s", "a negative exposure follows the rule"},
    };
    for (const auto& c : cases) {
        // Some rows give no reason, so the expected text is part of the trace as well.
        SCOPED_TRACE(c.want + " " + c.why);
        PhotoMeta meta;
        meta.focal = c.focal;
        meta.aperture = c.aperture;
        meta.shutter = c.shutter;
        meta.iso = c.iso;
        EXPECT_EQ(meta.exposureText(), c.want);
    }
}

TEST(PhotoMeta, CameraNameFromMakeAndModel) {
    // Both texts are trimmed first. The make is dropped when the model already begins with it,
    // whatever the case, and the model's own spelling is kept. "NIKON CORPORATION" is not how
    // "NIKON Z 6" begins, so the two are joined. When both are blank there is no name at all,
    // rather than an empty one.
    const struct {
        const char* make;
        const char* model;
        std::optional<std::string> want;
    } cases[] = {
        {"Canon", "Canon EOS R5", "Canon EOS R5"},
        {"NIKON CORPORATION", "NIKON Z 6", "NIKON CORPORATION NIKON Z 6"},
        {"SONY", "", "SONY"},
        {"", "", std::nullopt},
        {"", "X-T4", "X-T4"},
        {"  FUJIFILM\t", "fujifilm X-T5 ", "fujifilm X-T5"},
        {" ", "\t", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.make) + "|" + c.model);
        EXPECT_EQ(cameraName(c.make, c.model), c.want);
    }
}

TEST(PhotoMeta, CaptureDateIsLocalTimeInTheExifPattern) {
    const auto date = parseExifDate("2024:05:01 14:03:22");
    ASSERT_TRUE(date);
    // Built in the machine's own time zone, so the comparison holds wherever the test runs.
    const QDateTime local(QDate(2024, 5, 1), QTime(14, 3, 22));
    EXPECT_EQ(date->unixSeconds(), double(local.toSecsSinceEpoch()));
    EXPECT_FALSE(parseExifDate("2024-05-01 14:03:22"));
    EXPECT_FALSE(parseExifDate(""));
}

TEST(PhotoMeta, FilesThatAreNoImageGiveOnlyTheirSize) {
    const auto folder = test::freshDirectory("meta-none");
    // A missing file gives default metadata and no error.
    EXPECT_EQ(PhotoMeta::read(folder / "missing.jpg"), PhotoMeta{});
    // The temporary stream closes at the end of this statement, so the 13 bytes are on disk before
    // the file is read.
    std::ofstream(folder / "notes.jpg") << "not a picture";
    PhotoMeta want;
    want.fileSize = 13;
    EXPECT_EQ(PhotoMeta::read(folder / "notes.jpg"), want);
}

TEST(PhotoMeta, ReadsTheCaptureFactsOfAJpeg) {
    const auto file = test::freshDirectory("meta-jpeg") / "shot.jpg";
    // The rationals are written unreduced where a camera might do so: 18/10 has to read as f/1.8
    // and 85/1 as 85mm.
    test::writeJpegWithExif(file, test::twoColourPicture(64, 32),
                            {{"Exif.Image.Make", "Canon"},
                             {"Exif.Image.Model", "Canon EOS R5"},
                             {"Exif.Image.Orientation", "6"},
                             {"Exif.Photo.DateTimeOriginal", "2024:05:01 14:03:22"},
                             {"Exif.Photo.LensModel", "RF 85mm F1.2 L USM "},
                             {"Exif.Photo.ISOSpeedRatings", "400"},
                             {"Exif.Photo.ExposureTime", "1/250"},
                             {"Exif.Photo.FNumber", "18/10"},
                             {"Exif.Photo.FocalLength", "85/1"}});
    const PhotoMeta meta = PhotoMeta::read(file);
    EXPECT_EQ(meta.width, 32) << "orientation 6 turns the picture a quarter";
    EXPECT_EQ(meta.height, 64);
    EXPECT_EQ(meta.fileSize, std::int64_t(std::filesystem::file_size(file)));
    EXPECT_EQ(meta.camera, "Canon EOS R5");
    EXPECT_EQ(meta.lens, "RF 85mm F1.2 L USM ") << "the lens text is kept untrimmed";
    EXPECT_EQ(meta.captureDate, parseExifDate("2024:05:01 14:03:22"));
    EXPECT_EQ(meta.exposureText(), "85mm  f/1.8  1/250s  ISO 400");
    // Reading the file leaves sharpness unset.
    EXPECT_FALSE(meta.sharpness);
}

TEST(PhotoMeta, OrientationAndDateFallbacks) {
    const auto folder = test::freshDirectory("meta-fallbacks");
    // Has neither make nor model nor DateTimeOriginal, so the camera stays empty and the date must
    // come from the other tag.
    test::writeJpegWithExif(folder / "upside.jpg", test::twoColourPicture(64, 32),
                            {{"Exif.Image.Orientation", "3"}, {"Exif.Image.DateTime", "2023:12:31 23:59:59"}});
    const PhotoMeta upside = PhotoMeta::read(folder / "upside.jpg");
    EXPECT_EQ(upside.width, 64) << "upside down does not swap";
    EXPECT_EQ(upside.height, 32);
    EXPECT_EQ(upside.captureDate, parseExifDate("2023:12:31 23:59:59")) << "the TIFF date-time stands in";
    EXPECT_FALSE(upside.camera);
    EXPECT_EQ(upside.exposureText(), "");

    // An empty tag map leaves the JPEG without added EXIF, so the size must come from the picture
    // itself.
    test::writeJpegWithExif(folder / "plain.jpg", test::twoColourPicture(40, 30), {});
    const PhotoMeta plain = PhotoMeta::read(folder / "plain.jpg");
    EXPECT_EQ(plain.width, 40);
    EXPECT_EQ(plain.height, 30);
    EXPECT_FALSE(plain.captureDate);
}

TEST(PhotoMeta, ReadsARawFileBySensorSize) {
    const auto file = test::freshDirectory("meta-raw") / "IMG_0001.DNG";
    // Preview and sensor differ in size so that a mix-up shows: with orientation 6 the 64 x 32
    // preview would read as 32 x 64, while the sensor gives 64 x 128.
    test::writeSyntheticDng(file, test::twoColourPicture(64, 32), 6);
    const PhotoMeta meta = PhotoMeta::read(file);
    EXPECT_EQ(meta.width, 64) << "the sensor's 128 x 64, turned a quarter";
    EXPECT_EQ(meta.height, 128);
    EXPECT_EQ(meta.camera, "Canon EOS R5");
    EXPECT_GT(meta.fileSize, 0);
}

}  // namespace
}  // namespace velmora
