#include "library/ThumbnailStore.h"

#include "PhotoFixtures.h"
#include "TestEnvironment.h"
#include "io/Jpeg.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

// Loads through the store and waits for the completion on the main thread.
Thumbnail loadNow(ThumbnailStore& store, const Uuid& id, const std::filesystem::path& url, bool edited,
                  bool* answeredAtOnce = nullptr) {
    bool done = false;
    Thumbnail result;
    store.load(id, url, edited, [&](Thumbnail image) {
        result = std::move(image);
        done = true;
    });
    if (answeredAtOnce) *answeredAtOnce = done;
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    return result;
}

// The colour at a point, as red minus blue: positive on the red half, negative on the blue one.
int redness(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.row(y) + x * 3;
    return int(p[0]) - int(p[2]);
}

TEST(ThumbnailStore, QuickThumbnailsAreUprightAndAtMost480) {
    const auto folder = test::freshDirectory("thumbs-upright");
    ThumbnailStore store(folder / "Thumbs");
    const struct { int orientation; int width, height; bool redOnTop, redOnLeft; } cases[] = {
        {1, 480, 240, false, true},  // stored landscape, red on the left
        {6, 240, 480, true, false},  // turned clockwise: the left half goes to the top
        {8, 240, 480, false, false}, // turned counter-clockwise: the left half goes to the bottom
        {3, 480, 240, false, false}, // upside down: red on the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const auto file = folder / ("o" + std::to_string(c.orientation) + ".jpg");
        test::writeJpegWithExif(file, test::twoColourPicture(1600, 800),
                                {{"Exif.Image.Orientation", std::to_string(c.orientation)}});
        const Uuid id = Uuid::random();
        const Thumbnail thumb = loadNow(store, id, file, false);
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->width, c.width);
        EXPECT_EQ(thumb->height, c.height);
        if (c.width > c.height) {
            EXPECT_EQ(redness(*thumb, 10, thumb->height / 2) > 0, c.redOnLeft);
        } else {
            EXPECT_EQ(redness(*thumb, thumb->width / 2, 10) > 0, c.redOnTop);
        }
        const auto written = jpeg::decodeFile(store.quickFile(id));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->width, c.width) << "the file holds the upright picture too";
    }
}

TEST(ThumbnailStore, RawFilesGiveTheirEmbeddedPreviewUpright) {
    const auto folder = test::freshDirectory("thumbs-raw");
    ThumbnailStore store(folder / "Thumbs");
    const auto file = folder / "IMG_0002.dng";
    test::writeSyntheticDng(file, test::twoColourPicture(64, 32), 6);
    const Thumbnail thumb = loadNow(store, Uuid::random(), file, false);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 32);
    EXPECT_EQ(thumb->height, 64);
    EXPECT_GT(redness(*thumb, 16, 4), 0) << "the preview's left half is on top";
    EXPECT_LT(redness(*thumb, 16, 60), 0);
}

TEST(ThumbnailStore, ServesMemoryThenFilesThenTheSource) {
    const auto folder = test::freshDirectory("thumbs-flow");
    ThumbnailStore store(folder / "Thumbs");
    const auto file = folder / "small.jpg";
    test::writeJpegWithExif(file, test::twoColourPicture(200, 100), {});
    const Uuid id = Uuid::random();

    bool atOnce = true;
    const Thumbnail quick = loadNow(store, id, file, false, &atOnce);
    ASSERT_TRUE(quick);
    EXPECT_FALSE(atOnce);
    EXPECT_EQ(quick->width, 200) << "a small picture is never enlarged";
    EXPECT_TRUE(std::filesystem::exists(store.quickFile(id)));
    EXPECT_EQ(loadNow(store, id, file, false, &atOnce), quick);
    EXPECT_TRUE(atOnce) << "the second request is answered from memory";

    EXPECT_FALSE(store.hasEdited(id));
    const Thumbnail fallback = loadNow(store, id, file, true);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->width, 200) << "without an edited file the quick one serves";

    store.saveEdited(id, test::twoColourPicture(60, 30));
    const Thumbnail edited = loadNow(store, id, file, true, &atOnce);
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(edited->width, 60);
    store.waitUntilIdle();
    EXPECT_TRUE(store.hasEdited(id));

    store.removeEdited(id);
    EXPECT_FALSE(store.hasEdited(id));
    EXPECT_EQ(loadNow(store, id, file, true)->width, 200);

    store.forget(id);
    EXPECT_FALSE(std::filesystem::exists(store.quickFile(id)));
    std::filesystem::remove(file);
    EXPECT_FALSE(loadNow(store, id, file, false)) << "forgotten, and the source is gone";
}

TEST(ThumbnailStore, AnUndecodableFileGetsNoneAndNoFile) {
    const auto folder = test::freshDirectory("thumbs-bad");
    ThumbnailStore store(folder / "Thumbs");
    std::ofstream(folder / "bad.jpg") << "not a picture";
    const Uuid id = Uuid::random();
    EXPECT_FALSE(loadNow(store, id, folder / "bad.jpg", false));
    EXPECT_FALSE(std::filesystem::exists(store.quickFile(id)));
}

}  // namespace
}  // namespace velmora
