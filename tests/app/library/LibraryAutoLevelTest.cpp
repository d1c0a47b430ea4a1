/*
 * Draws striped pictures with a known lean and checks that the tilt detector reads that lean back,
 * then that auto level turns it into a crop angle. The picture helpers serve both halves: the
 * detector tests pass bitmaps straight in, while the fixture writes the pictures as JPEG files and
 * loads them through the library. Auto level works on the open photo and answers through a
 * callback, so a photo is added, opened and loaded before a level is requested. The scale that
 * fills the frame after a turn is checked separately, as plain geometry.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"

#include "library/CropGeometry.h"
#include "library/Editing.h"
#include "library/LineTilt.h"

#include "WaitFor.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmora::test {
namespace {

// Soft-edged stripes whose lines lean `degrees` counter-clockwise (positive rises to the right).
RgbImage tiltedLines(int width, int height, double degrees, double period = 36) {
    RgbImage picture(width, height);
    const double theta = degrees * std::numbers::pi / 180;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double up = height - y;  // y up, as the angle is counted
            // Distance along the normal of the stripes. At 0 degrees it equals `up`, so brightness
            // changes from row to row and the stripes lie level; at 90 degrees it is -x and they
            // stand upright.
            const double across = -x * std::sin(theta) + up * std::cos(theta);
            // tanh flattens the sine into light and dark bands with soft edges. The result stays
            // between about 0.102 and 0.898, thus 26 to 229 after scaling, so the cast to a byte
            // cannot overflow.
            const double level = 0.5 + 0.4 * std::tanh(3 * std::sin(2 * std::numbers::pi * across / period));
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            p[0] = p[1] = p[2] = std::uint8_t(std::lround(level * 255));
        }
    return picture;
}

RgbImage flat(int width, int height, std::uint8_t level) {
    RgbImage picture(width, height);
    std::fill(picture.pixels.begin(), picture.pixels.end(), level);
    return picture;
}

Bitmap bitmapOf(const RgbImage& picture) {
    auto bitmap = Bitmap::allocate(picture.width, picture.height, PixelFormat::RGBA8, ColorSpace::sRGB);
    EXPECT_TRUE(bitmap);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Target rows are stepped by rowBytes, not by width * 4, so the copy also holds for a
            // bitmap with padded rows.
            std::uint8_t* to = bitmap->bytes.get() + std::size_t(y) * bitmap->rowBytes + std::size_t(x) * 4;
            const std::uint8_t* from = picture.row(y) + std::size_t(x) * 3;
            to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = 255;
        }
    return std::move(*bitmap);
}

TEST(LineTilt, FindsTheLeanOfTheDominantLines) {
    const struct {
        int width, height;
        double degrees;
        std::optional<double> want;
        double within;  // gradients on a pixel grid lean up to one step (a tenth) at some angles and periods
        const char* why;
    } cases[] = {
        {640, 480, 3.2, 3.2, 1e-9, "lines leaning counter-clockwise read positive"},
        {640, 480, -7.5, -7.5, 0.11, "clockwise reads negative"},
        {1600, 1200, 3.2, 3.2, 0.11, "a picture above 640 pixels is reduced first and keeps its angle"},
        {480, 640, 90 + 2.0, 2.0, 1e-9, "near-vertical lines count from the vertical"},
        {640, 480, 0, 0.0, 0, "level lines give exactly 0"},
        {640, 480, 30, std::nullopt, 0, "lines beyond 20 degrees: the picture's border alone is no direction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto tilt = lineTilt(bitmapOf(tiltedLines(c.width, c.height, c.degrees)));
        // A mismatch ends the test here, because the next check dereferences the tilt, which must
        // not be done on an empty optional.
        ASSERT_EQ(tilt.has_value(), c.want.has_value());
        if (c.want) {
            EXPECT_NEAR(*tilt, *c.want, c.within);
        }
    }
    EXPECT_EQ(lineTilt(bitmapOf(flat(200, 100, 128))), std::nullopt) << "no edge at all";
}

// The width of 10 is raised to 16 while the height of 40 stays, so the aspect ratio is not kept.
// The pixel read, (15, 39), is the last one of the stretched picture.
TEST(LineTilt, SmallSidesAreDrawnSixteenPixelsWide) {
    const auto grey = lineTiltGrey(bitmapOf(flat(10, 40, 200)));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->width, 16);
    EXPECT_EQ(grey->height, 40);
    EXPECT_NEAR(grey->at(15, 39), 200.0 / 255, 1e-6) << "stretching a flat picture keeps its level";
}

// For 3 x 2 turned by 10 degrees the two ratios are cos + 3/2 sin = 1.2453 and cos + 2/3 sin =
// 1.1006; the larger is needed to cover both sides. A width of 0 yields 1 instead of a division by
// zero.
TEST(CropFillScale, CoversTheFrameOfTheTurnedPhoto) {
    const struct {
        double angle, width, height, want;
        const char* why;
    } cases[] = {
        {0, 3, 2, 1, "no turn"},
        {45, 1, 1, std::cos(std::numbers::pi / 4) + std::sin(std::numbers::pi / 4), "a square at 45 degrees"},
        {10, 3, 2, 1.2453, "the larger of the two ratios"},
        {-10, 3, 2, 1.2453, "the direction of the turn does not matter"},
        {10, 0, 2, 1, "no size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(crop::cropFillScale(CropSettings{.angle = c.angle}, c.width, c.height), c.want, 1e-4);
    }
}

class AutoLevelTest : public EditingFixture {
protected:
    EditOperations& ops() { return *library->editOperations(); }
    PhotoRef loadedPhoto(const std::string& name, const RgbImage& picture,
                         EditSettings settings = EditSettings::neutral()) {
        // The file is written before the photo is added and loaded, since the load reads it from
        // disk. Both proxy and analysis must exist afterwards.
        writeJpegWithExif(folder / name, picture, {});
        const PhotoRef photo = addPhoto(name, std::move(settings));
        open(photo);
        bool loaded = false;
        library->loading()->ensureLoaded(photo, true, [&] { loaded = true; });
        EXPECT_TRUE(test::waitFor([&] { return loaded; }, 120000));
        EXPECT_TRUE(photo->proxy && photo->analysis) << "the photo did not load";
        return photo;
    }
    // Runs auto level and waits for its answer.
    std::optional<double> level() {
        // The outer optional says whether the callback ran, the inner one whether it brought an
        // angle. "No lines found" therefore still ends the wait, and a timeout is reported by the
        // EXPECT before both collapse into nullopt.
        std::optional<std::optional<double>> answer;
        ops().autoLevel([&](std::optional<double> angle) { answer = angle; });
        EXPECT_TRUE(test::waitFor([&] { return answer.has_value(); }, 20000));
        return answer.value_or(std::nullopt);
    }
};

TEST_F(AutoLevelTest, WritesTheCorrectingAngleWithOneUndoStep) {
    const PhotoRef photo = loadedPhoto("lines.jpg", tiltedLines(640, 480, 3.2));
    EXPECT_EQ(level(), 3.2);
    EXPECT_DOUBLE_EQ(photo->settings().crop.angle, 3.2);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã cân bằng: xoay +3.2°");
    library->editing()->undo();
    EXPECT_EQ(photo->settings(), EditSettings::neutral());
}

// A horizontal flip reverses the lean as seen on screen, so the same 3.2 degree stripes need -3.2.
// The flip itself must survive the change.
TEST_F(AutoLevelTest, AMirroredPhotoTurnsTheOtherWay) {
    EditSettings mirrored = EditSettings::neutral();
    mirrored.crop.flipH = true;
    const PhotoRef photo = loadedPhoto("mirrored.jpg", tiltedLines(640, 480, 3.2), mirrored);
    EXPECT_EQ(level(), -3.2);
    EXPECT_DOUBLE_EQ(photo->settings().crop.angle, -3.2);
    EXPECT_TRUE(photo->settings().crop.flipH);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã cân bằng: xoay -3.2°");
}

// An angle of 0 and no angle are different answers with different messages. Loading the grey photo
// also opens it, which makes it the one the second level() works on.
TEST_F(AutoLevelTest, StraightAndLinelessPhotos) {
    const PhotoRef straight = loadedPhoto("straight.jpg", tiltedLines(640, 480, 0));
    EXPECT_EQ(level(), 0.0);
    EXPECT_EQ(library->navigation()->lastMessage(), "Ảnh đã thẳng");
    EXPECT_EQ(straight->undoStack.size(), 0u) << "an angle of 0 on a straight photo changes nothing";

    const PhotoRef grey = loadedPhoto("grey.jpg", flat(320, 200, 128));
    EXPECT_EQ(level(), std::nullopt);
    EXPECT_EQ(library->navigation()->lastMessage(), "Không tìm thấy đường thẳng để cân bằng");
    EXPECT_EQ(grey->settings(), EditSettings::neutral());
}

TEST_F(AutoLevelTest, AResultForAPhotoNoLongerCurrentIsDropped) {
    const PhotoRef first = loadedPhoto("first.jpg", tiltedLines(640, 480, 3.2));
    const PhotoRef second = addPhoto("second.jpg");
    std::optional<std::optional<double>> answer;
    ops().autoLevel([&](std::optional<double> angle) { answer = angle; });
    // The switch happens after the request but before the wait, so the answer for the first photo
    // finds another one current. The callback still runs, with no angle, and neither photo is
    // changed.
    open(second);
    ASSERT_TRUE(test::waitFor([&] { return answer.has_value(); }, 20000));
    EXPECT_EQ(*answer, std::nullopt);
    EXPECT_EQ(first->settings(), EditSettings::neutral());
    EXPECT_EQ(second->settings(), EditSettings::neutral());
}

TEST_F(AutoLevelTest, WithoutALoadedPhotoItAnswersAtOnce) {
    open(addPhoto("unloaded.jpg"));
    bool answered = false;
    // There is no wait here: the callback has to run inside the call. `answered` becomes true only
    // if it ran and brought no angle.
    ops().autoLevel([&](std::optional<double> angle) { answered = !angle; });
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace velmora::test
