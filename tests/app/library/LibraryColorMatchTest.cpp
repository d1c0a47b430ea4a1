/*
 * Matches the colours of selected photos to the current one and checks the progress texts, the
 * resulting settings and the undo steps. The photos are flat tints written as JPEGs, so the sign
 * of each correction follows from the numbers. A match reports its first step inside the starting
 * call and the rest as events are processed, with an empty progress marking the end or a cancel.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"

#include "WaitFor.h"
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/PhotoLoading.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

RgbImage tinted(int red, int green, int blue) {
    RgbImage picture(160, 120);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.row(y) + std::size_t(x) * 3;
            p[0] = std::uint8_t(red), p[1] = std::uint8_t(green), p[2] = std::uint8_t(blue);
        }
    return picture;
}

class ColorMatchTest : public EditingFixture {
protected:
    EditOperations& ops() { return *library->editOperations(); }
    PhotoRef photoFile(const std::string& name, const RgbImage& picture) {
        writeJpegWithExif(folder / name, picture, {});
        return addPhoto(name);
    }
    std::vector<std::string> progressDuring(const std::function<void()>& start) {
        std::vector<std::string> seen;
        // Connected before start() runs, because the first progress text is set inside that call;
        // "-" records the empty progress that ends a run.
        QObject::connect(&ops(), &EditOperations::colorMatchProgressChanged, libraryObject(library.get()),
                         [&] { seen.push_back(ops().colorMatchProgress().value_or("-")); });
        start();
        EXPECT_TRUE(test::waitFor([&] { return !ops().colorMatchProgress(); }, 60000));
        return seen;
    }
};

TEST_F(ColorMatchTest, EachSelectedPhotoMeetsTheReferenceInItsOwnStep) {
    const PhotoRef reference = photoFile("reference.jpg", tinted(150, 140, 130));
    const PhotoRef warm = photoFile("warm.jpg", tinted(200, 140, 90));
    const PhotoRef missing = addPhoto("missing.jpg");  // no file: skipped
    const PhotoRef dark = photoFile("dark.jpg", tinted(70, 65, 60));
    select({reference, warm, missing, dark});

    const auto seen = progressDuring([&] { ops().matchColorsToCurrent(); });
    // Four photos are selected and the reference is left out of the count, which gives three
    // steps. The photo without a file still takes step 2/3 although it is skipped.
    EXPECT_EQ(seen, (std::vector<std::string>{"Đang đo màu ảnh mẫu…", "Đồng bộ màu 1/3…", "Đồng bộ màu 2/3…",
                                              "Đồng bộ màu 3/3…", "-"}));
    EXPECT_EQ(reference->settings(), EditSettings::neutral()) << "the reference is never adjusted";
    EXPECT_EQ(missing->settings(), EditSettings::neutral());
    EXPECT_LT(warm->settings().basic.temperature, 0) << "a warm photo is cooled";
    // The dark tint is the reference at a little under half its level, 70/150, 65/140 and 60/130,
    // so exposure carries nearly the whole correction.
    EXPECT_GT(dark->settings().basic.exposure, 0) << "a dark photo is brightened";
    EXPECT_EQ(warm->undoStack.size(), 1u);
    EXPECT_EQ(dark->undoStack.size(), 1u);
    EXPECT_EQ(dark->settings().basic.contrast, 0) << "only white balance and exposure change";
}

TEST_F(ColorMatchTest, NothingRunsWithoutTargetsOrTwice) {
    const PhotoRef reference = photoFile("reference.jpg", tinted(150, 140, 130));
    const PhotoRef other = photoFile("other.jpg", tinted(200, 140, 90));
    open(reference);
    ops().matchColorsToCurrent();
    EXPECT_EQ(ops().colorMatchProgress(), std::nullopt) << "only the current photo is selected";

    select({reference, other});
    QSignalSpy changes(&ops(), &EditOperations::colorMatchProgressChanged);
    ops().matchColorsToCurrent();
    ops().matchColorsToCurrent();
    // No events have run yet, so the one change is the first call's opening text; a second run
    // would have raised the count at once.
    EXPECT_EQ(changes.count(), 1) << "the second start is ignored";
    ASSERT_TRUE(test::waitFor([&] { return !ops().colorMatchProgress(); }, 60000));
    EXPECT_EQ(other->undoStack.size(), 1u);
}

TEST_F(ColorMatchTest, ACancelledMatchLeavesTheRestAlone) {
    const PhotoRef reference = photoFile("reference.jpg", tinted(150, 140, 130));
    const PhotoRef other = photoFile("other.jpg", tinted(200, 140, 90));
    select({reference, other});
    ops().matchColorsToCurrent();
    ops().cancelColorMatch();
    EXPECT_EQ(ops().colorMatchProgress(), std::nullopt);
    // Once the reference has loaded, a running match would measure it and go on.
    ASSERT_TRUE(test::waitFor([&] { return reference->status().kind == PhotoItem::Status::Kind::Ready; }, 20000));
    // Work already queued must finish and deliver its results first, or the unchanged settings
    // would prove nothing about the cancel.
    library->loading()->backgroundQueue().waitUntilIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(other->settings(), EditSettings::neutral());
    ops().matchColorsToCurrent();
    EXPECT_TRUE(ops().colorMatchProgress()) << "a new match may start";
}

}  // namespace
}  // namespace velmora::test
