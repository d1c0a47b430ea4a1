/*
 * Tests how the library loads photos, renders previews and thumbnails, and gives decoded memory
 * back. Each test writes small JPEGs into the fixture's folder, drives the library through its
 * navigation, loading, rendering or export objects, waits until a condition holds, then checks
 * what stayed loaded or was written to disk. Loads and renders finish asynchronously, so results
 * are read only after a wait; checks placed straight after a call demand that the effect happens
 * within that call. Tests of memory limits build a new library with their own options before
 * adding photos to it.
 */
#include "EditingFixture.h"
#include "PhotoFixtures.h"

#include "WaitFor.h"
#include "io/Jpeg.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoLoading.h"
#include "library/PreviewEngine.h"
#include "library/Rendering.h"
#include "library/ThumbnailStore.h"
#include "library/orchestration/MemoryTrim.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>

namespace velmora::test {
namespace {

// The helpers read the fixture's `library` member on each call, so they go on working after a test
// has replaced the library with one built from other options. The waiting helpers return false on
// a timeout and leave it to the test to stop.
class LibraryPreviewTest : public EditingFixture {
protected:
    // Width and height are those of the stored pixels; the orientation goes into the EXIF data
    // only, so a value such as 6 gives a photo that shows with its sides swapped. The file is
    // written before addPhoto is given its name.
    PhotoRef photoFile(const std::string& name, int orientation = 1, int width = 320, int height = 200) {
        writeJpegWithExif(folder / name, twoColourPicture(width, height),
                          {{"Exif.Image.Orientation", std::to_string(orientation)}});
        return addPhoto(name);
    }
    // `count` photos named `prefix`0.jpg, `prefix`1.jpg and so on.
    std::vector<PhotoRef> photoFiles(const std::string& prefix, int count) {
        std::vector<PhotoRef> photos;
        for (int i = 0; i < count; ++i) photos.push_back(photoFile(prefix + std::to_string(i) + ".jpg"));
        return photos;
    }
    // Loads every photo; true once all of them ended. The count outlives a wait that gave up.
    bool loadedAll(const std::vector<PhotoRef>& photos) {
        // The counter is shared with each continuation by value: a load that ends after the wait
        // timed out still increments live memory, not a dead stack variable.
        const auto loaded = std::make_shared<std::size_t>(0);
        for (const PhotoRef& photo : photos) library->loading()->ensureLoaded(photo, true, [loaded] { ++*loaded; });
        return test::waitFor([&] { return *loaded == photos.size(); }, 60000);
    }
    // Exports go to the folder "Out", which is not shown afterwards.
    void exportIntoOut() {
        // Starts from the current settings and changes two fields, so format, size and the rest
        // stay as the library has them.
        ExportSettings settings = library->exports()->exportSettings();
        settings.folderPath = (folder / "Out").string();
        settings.revealAfterExport = false;
        library->exports()->setExportSettings(settings);
    }
    // Opens the photo in the editor; true once it is loaded and its preview rendered.
    bool opened(const PhotoRef& photo) {
        library->navigation()->open(photo);
        // A Ready status alone says only that the photo is loaded. The preview must exist as well,
        // and no render may be running, or a test could read a picture about to be replaced.
        return test::waitFor([&] {
            return photo->status().kind == PhotoItem::Status::Kind::Ready && library->rendering()->preview() &&
                   !library->rendering()->rendering();
        });
    }
    // Averages the bytes of all channels together, which is enough to compare the brightness of
    // two pictures. The picture must not be empty, since the sum is divided by the number of
    // bytes.
    static double meanLevel(const RgbImage& picture) {
        return std::accumulate(picture.pixels.begin(), picture.pixels.end(), 0.0) / double(picture.pixels.size());
    }
};

TEST_F(LibraryPreviewTest, AQuickThumbnailOfATurnedJpegIsUprightAndAtMost480) {
    // Orientation 6 means that the stored left edge is the top of the upright picture, so the
    // stored 1600 x 800 shows as 800 x 1600.
    const PhotoRef photo = photoFile("turned.jpg", 6, 1600, 800);
    library->rendering()->requestThumbnail(photo);
    ASSERT_TRUE(test::waitFor([&] { return bool(photo->thumbnail()); }, 10000));
    // The long side is brought to 480: 1600 * 0.3 = 480 and 800 * 0.3 = 240.
    EXPECT_EQ(photo->thumbnail()->width, 240);
    EXPECT_EQ(photo->thumbnail()->height, 480);
    const auto file = ThumbnailStore::shared().quickFile(photo->id);
    EXPECT_EQ(file.filename().string(), photo->id.string() + "_q.jpg");
    // The file is decoded again because the thumbnail in memory could be upright while the one on
    // disk is not.
    const auto written = jpeg::decodeFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->width, 240);
    EXPECT_EQ(written->height, 480);
    // The middle pixel of row 10, at three bytes a pixel: 240 / 2 * 3 = byte 360. Red above blue
    // there shows that the picture was turned the right way; a turn the other way would have the
    // same size but the other colour on top.
    const std::uint8_t* top = written->row(10) + written->width / 2 * 3;
    EXPECT_GT(int(top[0]) - int(top[2]), 0) << "the stored left (red) half is on top";
}

TEST_F(LibraryPreviewTest, AnExposureEditWritesTheEditedThumbnailAfterItsDelay) {
    const PhotoRef photo = photoFile("edit.jpg", 1, 640, 400);
    EditSettings brighter = photo->settings();
    brighter.basic.exposure = 1.5;
    library->setSettings(brighter, photo);
    EXPECT_FALSE(ThumbnailStore::shared().hasEdited(photo->id)) << "the refresh waits 0.6 s for more changes";
    ASSERT_TRUE(test::waitFor([&] { return ThumbnailStore::shared().hasEdited(photo->id); }, 60000));
    EXPECT_EQ(library->rendering()->thumbnailsPending(), 0);
    const auto edited = jpeg::decodeFile(ThumbnailStore::shared().editedFile(photo->id));
    ASSERT_TRUE(edited);
    // 640 x 400 scaled by 0.75 gives 480 x 300.
    EXPECT_EQ(edited->width, 480);
    EXPECT_EQ(edited->height, 300);
    ASSERT_TRUE(photo->thumbnail());
    // The unedited picture is made at the thumbnail's own size, so the two averages cover the same
    // scene. The margin of 10 levels keeps JPEG rounding from passing as a brighter exposure.
    RgbImage plain = twoColourPicture(480, 300);
    EXPECT_GT(meanLevel(*edited), meanLevel(plain) + 10) << "the edit shows in the thumbnail";

    // Going back to neutral must remove the edited file within the call. There is no wait here,
    // unlike for writing it, so a stale edited thumbnail is not found in the meantime.
    library->setSettings(EditSettings::neutral(), photo);
    EXPECT_FALSE(ThumbnailStore::shared().hasEdited(photo->id)) << "an unedited photo has no edited thumbnail";
}

TEST_F(LibraryPreviewTest, EnteringTheEditViewShowsAPreviewWithItsHistogram) {
    const PhotoRef photo = photoFile("preview.jpg");
    open(photo);
    library->navigation()->enterEdit();
    ASSERT_TRUE(test::waitFor(
        [&] { return bool(library->rendering()->preview()) && !library->rendering()->rendering(); }, 60000));
    EXPECT_EQ(photo->status().kind, PhotoItem::Status::Kind::Ready);
    ASSERT_TRUE(photo->proxy);
    // A photo of 320 pixels is not enlarged: proxy, full size and preview all have the width of
    // the file.
    EXPECT_EQ(photo->proxy->extent().width, 320);
    EXPECT_EQ(photo->fullSize.width, 320);
    EXPECT_TRUE(photo->before);
    EXPECT_EQ(library->rendering()->preview()->width, 320);
    ASSERT_TRUE(library->rendering()->histogram());
    EXPECT_EQ(library->rendering()->histogram()->r.size(), 64u);
    EXPECT_EQ(library->loading()->loadedOrder(), std::vector<Uuid>{photo->id});
}

TEST_F(LibraryPreviewTest, ABackgroundPictureDecodesOffTheMainThreadBeforeThePreviewAndFewAreKept) {
    const PhotoRef photo = photoFile("portrait.jpg");
    std::vector<std::string> backdrops;
    // The widths run from 64 to 69, one for each backdrop, so that a decoded picture can later be
    // matched to its path by width alone.
    for (int i = 0; i < 6; ++i) {
        backdrops.push_back((folder / ("backdrop" + std::to_string(i) + ".jpg")).string());
        ASSERT_TRUE(jpeg::writeFile(twoColourPicture(64 + i, 48), backdrops.back(), 90).has_value());
    }
    EditSettings settings = photo->settings();
    settings.background.mode = BackgroundSettings::Mode::Image;
    // The background is set before the photo is opened, so the first preview in the edit view
    // already depends on a picture that has to be decoded.
    settings.background.imagePath = backdrops[0];
    library->setSettings(settings, photo);
    open(photo);
    library->navigation()->enterEdit();
    ASSERT_TRUE(test::waitFor(
        [&] { return bool(library->rendering()->preview()) && !library->rendering()->rendering(); }, 60000));
    EXPECT_GE(library->rendering()->keptBackgrounds(), 1u) << "the preview came once its background was decoded";
    // The edited thumbnail decodes its own smaller copy; once it is written nothing else decodes.
    ASSERT_TRUE(test::waitFor([&] { return ThumbnailStore::shared().hasEdited(photo->id); }, 60000));

    int arrived = 0;
    for (const std::string& path : backdrops) {
        // Backdrop 0 is asked for again although the preview has used it: without a size limit the
        // request is for a different picture, so it has to be decoded like the other five.
        settings.background.imagePath = path;
        EXPECT_FALSE(library->rendering()->backgroundImage(settings, std::nullopt, [&] { ++arrived; }).ready)
            << "nothing decodes on the main thread (full size is another picture than the preview's): " << path;
    }
    ASSERT_TRUE(test::waitFor([&] { return arrived == 6; }, 20000));
    EXPECT_EQ(library->rendering()->keptBackgrounds(), BackgroundPictures::kKept);
    int ready = 0;
    // The loop accepts whichever backdrops are still kept and checks only that their number is the
    // limit. Each one found must have the width of its own path, which would expose a picture
    // filed under the wrong key.
    for (int i = 0; i < 6; ++i) {
        settings.background.imagePath = backdrops[std::size_t(i)];
        const auto found = library->rendering()->backgroundImage(settings, std::nullopt, {});
        if (!found.ready) continue;
        ++ready;
        ASSERT_TRUE(found.image);
        EXPECT_EQ(found.image->extent().width, 64 + i);
    }
    EXPECT_EQ(ready, int(BackgroundPictures::kKept)) << "only the most recent stay";

    settings.background.imagePath = (folder / "missing.jpg").string();
    bool missing = false;
    EXPECT_FALSE(library->rendering()->backgroundImage(settings, std::nullopt, [&] { missing = true; }).ready);
    ASSERT_TRUE(test::waitFor([&] { return missing; }, 20000));
    // Ready means that the request has been answered, not that there is a picture. After a failed
    // decode the answer is ready with a null image, so callers have to check the image too. Were
    // it to stay not ready, each render would start the same hopeless decode again.
    const auto none = library->rendering()->backgroundImage(settings, std::nullopt, {});
    EXPECT_TRUE(none.ready) << "an unreadable picture is not decoded again and again";
    EXPECT_FALSE(none.image);
}

TEST_F(LibraryPreviewTest, AnUndecodableFileFailsEveryWaiterAndIsTriedAgain) {
    std::ofstream(folder / "broken.jpg") << "not a picture";
    const PhotoRef photo = addPhoto("broken.jpg");
    std::vector<int> ran;
    // Both requests are made before the first can report back, so the second joins a load already
    // under way. The order of the numbers in `ran` shows that neither continuation is lost,
    // repeated or overtaken.
    library->loading()->ensureLoaded(photo, true, [&] { ran.push_back(1); });
    library->loading()->ensureLoaded(photo, false, [&] { ran.push_back(2); });
    ASSERT_TRUE(test::waitFor([&] { return ran.size() == 2; }, 10000));
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "continuations run once each, in order, after a failure too";
    EXPECT_EQ(photo->status().kind, PhotoItem::Status::Kind::Failed);
    EXPECT_EQ(photo->status().message, "Không đọc được ảnh: không phải tệp ảnh hoặc định dạng chưa hỗ trợ");
    // The status is read right after the call: a failed photo must leave Failed for Loading at
    // once, and the earlier failure is not remembered as final.
    library->loading()->ensureLoaded(photo, false);
    EXPECT_EQ(photo->status().kind, PhotoItem::Status::Kind::Loading) << "the next request tries again";
}

TEST_F(LibraryPreviewTest, TheSeventeenthLoadUnloadsTheLeastRecentlyUsedUnprotectedPhoto) {
    std::vector<PhotoRef> photos;
    // One photo more than the limit, kept at 48 x 32 so that seventeen loads stay quick.
    for (int i = 0; i < 17; ++i) photos.push_back(photoFile("p" + std::to_string(i) + ".jpg", 1, 48, 32));
    open(photos[0]);  // the current photo stays loaded however old
    ASSERT_TRUE(loadedAll(photos));
    QCoreApplication::processEvents();  // results the idle workers posted arrive now
    EXPECT_EQ(library->loading()->loadedOrder().size(), PhotoLoading::kLoadedLimit);
    EXPECT_EQ(photos[0]->status().kind, PhotoItem::Status::Kind::Ready);
    // Counts the photos back at Idle. Exactly one may be unloaded, and it must have dropped both
    // its proxy and its analysis, as either one left behind would still hold memory.
    int unloaded = 0;
    for (const PhotoRef& photo : photos) {
        if (photo->status().kind == PhotoItem::Status::Kind::Idle) {
            ++unloaded;
            EXPECT_FALSE(photo->proxy);
            EXPECT_FALSE(photo->analysis);
        }
    }
    EXPECT_EQ(unloaded, 1);
}

// Under a small budget for decoded photos the least recently used unprotected ones go first, in
// that order, however few are loaded; the current photo and a photo someone waits for stay.
TEST_F(LibraryPreviewTest, PastTheLoadedBytesTheLeastRecentlyUsedUnprotectedPhotosGoFirst) {
    // Measures what one loaded photo of 480 x 320 costs, so that the budget below can be given in
    // photos instead of in bytes that depend on what loading keeps.
    const PhotoRef measured = photoFile("measured.jpg", 1, 480, 320);
    bool done = false;
    library->loading()->ensureLoaded(measured, true, [&] { done = true; });
    ASSERT_TRUE(test::waitFor([&] { return done; }, 60000));
    const std::size_t one = PhotoLoading::loadedBytesOf(*measured);
    ASSERT_GT(one, 480u * 320u * 8) << "the proxy, the picture shown and the analysis";

    // Room for three such photos.
    LibraryOptions options = fastOptions();
    // Three and a half photos: three fit with some slack for small differences between them, while
    // a fourth goes past the limit.
    options.loadedPhotoBytes = 3 * one + one / 2;
    library = makeLibrary(options);
    std::vector<PhotoRef> photos;
    for (int i = 0; i < 6; ++i) photos.push_back(photoFile("b" + std::to_string(i) + ".jpg", 1, 480, 320));
    // Each load is waited for before the next begins, so the order of use is the order of the
    // calls. Loads started together could end in any order and make the expected lists below
    // uncertain.
    const auto load = [&](const PhotoRef& photo) {
        bool done = false;
        library->loading()->ensureLoaded(photo, true, [&] { done = true; });
        ASSERT_TRUE(test::waitFor([&] { return done; }, 60000));
        QCoreApplication::processEvents();
    };
    open(photos[0]);  // current, and the oldest
    load(photos[0]);
    for (int i = 1; i < 6; ++i) load(photos[std::size_t(i)]);
    // Photos 0, 1 and 2 fit. Loading 3 drops 1, since 0 is older but current; loading 4 drops 2,
    // and loading 5 drops 3. That leaves 0, 4 and 5, listed from least to most recently used.
    EXPECT_EQ(library->loading()->loadedOrder(), (std::vector<Uuid>{photos[0]->id, photos[4]->id, photos[5]->id}));
    EXPECT_LE(library->loading()->loadedBytes(), 3 * one + one / 2);
    for (int i : {1, 2, 3}) EXPECT_FALSE(photos[std::size_t(i)]->proxy) << "photo " << i << " was unloaded";
    // A touch makes a photo the most recently used: the next load drops the other one.
    load(photos[4]);
    // Asking for 4 again turned the order 0, 4, 5 into 0, 5, 4. Loading 1 goes past the limit, so
    // 5 is dropped and 0, 4, 1 remain.
    load(photos[1]);
    EXPECT_EQ(library->loading()->loadedOrder(), (std::vector<Uuid>{photos[0]->id, photos[4]->id, photos[1]->id}));
}

// The caches keep within one budget: once the editor's photo is loaded and shown, decoded photos
// past it go (the least recently used first) although their own bound has room for them, and the
// photo on screen stays however small the budget.
TEST_F(LibraryPreviewTest, PastTheCacheBudgetDecodedPhotosGoButTheOneOnScreen) {
    const PhotoRef measured = photoFile("measured.jpg");
    bool done = false;
    library->loading()->ensureLoaded(measured, true, [&] { done = true; });
    ASSERT_TRUE(test::waitFor([&] { return done; }, 60000));
    const std::size_t one = PhotoLoading::loadedBytesOf(*measured);

    // The same four photos are loaded under both budgets. The case with plenty of room shows that
    // nothing else unloads them, so the single photo left in the other case is the work of the
    // budget.
    const struct {
        std::size_t budget;
        std::size_t kept;
        const char* why;
    } cases[] = {
        {std::size_t(1) << 30, 4, "a budget with room keeps them all"},
        {0, 1, "no room: only the photo on screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LibraryOptions options = fastOptions();
        options.cacheBudget = CacheBudget{c.budget};
        // The loader's own limit is set far above four photos, so only the cache budget can be
        // what unloads them.
        options.loadedPhotoBytes = 16 * one;
        library = makeLibrary(options);
        const auto photos = photoFiles("c", 4);
        ASSERT_TRUE(loadedAll(photos));
        // The photo is opened after all four have loaded, and the count is read once its preview
        // is there, which is when the budget is applied to the decoded photos.
        ASSERT_TRUE(opened(photos[2]));
        EXPECT_EQ(library->loading()->loadedOrder().size(), c.kept);
        EXPECT_TRUE(photos[2]->proxy) << "the photo on screen stays";
    }
}

// Resting, the app lets go of every decoded photo but the one the editor shows, once nothing has
// happened for the whole span; going home from the project lets go of that one too, at once. The
// products exports kept of their photos go both times.
TEST_F(LibraryPreviewTest, AtRestOnlyTheEditorsPhotoStaysDecodedAndGoingHomeLetsGoOfIt) {
    using namespace std::chrono_literals;
    LibraryOptions options = fastOptions();
    // The library gets the fixture's loop, whose time moves only by advance(). The span of 30 s
    // can thus be tested without waiting for it.
    options.loop = &loop;
    options.trimWhenIdleAfter = 30s;
    library = makeLibrary(options);
    // Drains the loop before each look at the condition, so that work the library queued on it can
    // run during the wait. A plain wait would leave that work where it is.
    const auto settle = [&](const std::function<bool()>& done) {
        return test::waitFor(
            [&] {
                loop.drain();
                return done();
            },
            60000);
    };
    std::vector<PhotoRef> photos;
    for (int i = 0; i < 3; ++i) photos.push_back(photoFile("r" + std::to_string(i) + ".jpg", 1, 320, 200));
    int loaded = 0;
    for (const PhotoRef& photo : photos) library->loading()->ensureLoaded(photo, true, [&] { ++loaded; });
    ASSERT_TRUE(settle([&] { return loaded == 3; }));
    int trims = 0;
    QObject::connect(library->memoryTrim(), &MemoryTrim::trimmed, [&] { ++trims; });
    // An 8 x 8 picture is enough, as the test looks only at which keys are left.
    const Image product = Image::constant({1, 1, 1, 1}).cropped({0, 0, 8, 8});
    Exporter::keptProducts().putProduct("exported", product);
    library->navigation()->open(photos[1]);
    ASSERT_TRUE(settle([&] {
        return photos[1]->status().kind == PhotoItem::Status::Kind::Ready && library->rendering()->preview() &&
               !library->rendering()->rendering();
    }));

    loop.advance(29s);
    EXPECT_EQ(trims, 0) << "the rest is not over";
    EXPECT_EQ(library->loading()->loadedOrder().size(), 3u);
    library->navigation()->open(photos[2]);  // work again: the rest starts over
    ASSERT_TRUE(settle([&] { return library->rendering()->preview() && !library->rendering()->rendering(); }));
    library->navigation()->open(photos[1]);
    ASSERT_TRUE(settle([&] { return library->rendering()->preview() && !library->rendering()->rendering(); }));
    // By now the loop has advanced 29 + 29 = 58 s in all, well past the span of 30 s. No trim may
    // have come, because the switches between photos restarted the count; the 2 s that follow make
    // 31 s since the last one.
    loop.advance(29s);
    EXPECT_EQ(trims, 0) << "the rest started over with the switch";
    loop.advance(2s);
    ASSERT_EQ(trims, 1);
    EXPECT_EQ(library->loading()->loadedOrder(), std::vector<Uuid>{photos[1]->id});
    EXPECT_TRUE(photos[1]->proxy) << "the editor's photo";
    EXPECT_EQ(photos[1]->status().kind, PhotoItem::Status::Kind::Ready);
    for (int i : {0, 2}) EXPECT_FALSE(photos[std::size_t(i)]->proxy) << "photo " << i;
    EXPECT_TRUE(Exporter::keptProducts().keys().empty());

    // The trim emptied the kept products, so one is put back to show that going home clears them
    // by itself.
    Exporter::keptProducts().putProduct("exported", product);
    // The checks follow without a wait or a step of the loop, so the trim has to run inside
    // goHome(). A trim left to the timer would leave the count at 1.
    library->navigation()->goHome();
    EXPECT_EQ(trims, 2) << "at once";
    EXPECT_TRUE(Exporter::keptProducts().keys().empty());
    EXPECT_TRUE(library->loading()->loadedOrder().empty());
    EXPECT_FALSE(photos[1]->proxy);
}

// An export that starts asks the caches for the memory its queue's renders and loads may hold
// together (a gigabyte or more on any machine): beside a machine's cache budget, only the photo on
// screen stays decoded.
TEST_F(LibraryPreviewTest, AnExportThatStartsMakesRoomForItsQueuesBudget) {
    // The second case relies on this: an export budget of at least 1 GiB takes up the whole cache
    // budget of 1 GiB, leaving no room for decoded photos beyond the protected one.
    ASSERT_GE(library->exports()->exportBudget(), std::size_t(1) << 30);
    // The shifts start from std::size_t because 64 << 30 is 2^36, more than a 32-bit int can hold.
    const struct {
        std::size_t budget;
        std::size_t kept;
        const char* why;
    } cases[] = {
        {std::size_t(64) << 30, 4, "room beside the export's budget keeps them all"},
        {std::size_t(1) << 30, 1, "a workstation's cache budget: only the photo on screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LibraryOptions options = fastOptions();
        options.cacheBudget = CacheBudget{c.budget};
        library = makeLibrary(options);
        const auto photos = photoFiles("e", 4);
        ASSERT_TRUE(loadedAll(photos));
        ASSERT_TRUE(opened(photos[2]));
        exportIntoOut();
        // The exported photo is not the one on screen. In the tight case its decoded copy goes as
        // well, and the export must still write its file.
        const auto job = library->exports()->exportPhotos({photos[0]}, {});
        // Read straight after the call, while the job may still be running: the room has to be
        // made when the export starts, not when it ends.
        EXPECT_EQ(library->loading()->loadedOrder().size(), c.kept);
        EXPECT_TRUE(photos[2]->proxy) << "the photo on screen stays";
        // The job has to end within this turn, since the next one replaces the library that runs
        // it.
        ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 60000));
        EXPECT_EQ(job->written().size(), 1u);
    }
}

// A render that takes the whole export budget starts once the decoded photos went as at rest, but
// the editor's photo and the photos in flight, whose renders read their analyses.
TEST_F(LibraryPreviewTest, BeforeARenderThatRunsAloneOnlyTheEditorsPhotoAndThePhotosInFlightStayDecoded) {
    LibraryOptions options = fastOptions();
    options.cacheBudget = CacheBudget{std::size_t(64) << 30};  // the export's start gives nothing back
    library = makeLibrary(options);
    const auto photos = photoFiles("a", 4);
    ASSERT_TRUE(loadedAll(photos));
    ASSERT_TRUE(opened(photos[1]));
    exportIntoOut();
    const auto job = library->exports()->exportPhotos({photos[3]}, {});
    // Photo 3 has to count as in flight already, or the signal below would find nothing to protect
    // but the editor's photo.
    ASSERT_EQ(library->exports()->photosInFlight(), std::set<Uuid>{photos[3]->id});

    // Emits the signal directly, which avoids needing a render large enough to take the whole
    // budget. What is unloaded is checked at once, so the slots have to run during the emit.
    Q_EMIT library->exports()->renderAloneStarting();
    auto order = library->loading()->loadedOrder();
    // Both lists are sorted because only which photos stay matters here, not the order in which
    // they were last used.
    std::sort(order.begin(), order.end());
    auto kept = std::vector<Uuid>{photos[1]->id, photos[3]->id};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(order, kept);
    EXPECT_TRUE(photos[1]->proxy) << "the editor's photo";
    EXPECT_TRUE(photos[3]->analysis) << "the photo in flight";
    for (int i : {0, 2}) EXPECT_FALSE(photos[std::size_t(i)]->proxy) << "photo " << i;
    ASSERT_TRUE(test::waitFor([&] { return job->isOver(); }, 60000));
    EXPECT_EQ(job->written().size(), 1u);
}

// The render stages serve the editor's slider steps only: leaving it for the grid lets go of them at
// once, before any rest, while switching photos inside it keeps them.
TEST_F(LibraryPreviewTest, LeavingTheEditorForTheGridLetsGoOfTheRenderStagesAtOnce) {
    const PhotoRef first = photoFile("first.jpg"), second = photoFile("second.jpg");
    const StageCache& stages = library->rendering()->renderer().stages();
    ASSERT_TRUE(opened(first));
    // A key put in by hand tells the cache being emptied apart from ordinary turnover: the renders
    // for the second photo do not write it, so it is gone only if something removed it.
    library->rendering()->renderer().stages().put("kept", Image::constant({1, 1, 1, 1}).cropped({0, 0, 8, 8}));
    ASSERT_TRUE(opened(second));
    const auto keys = stages.keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "kept"), keys.end()) << "another photo in the editor";

    library->navigation()->backToProject();
    EXPECT_TRUE(stages.keys().empty());
}

// At full resolution a retouched portrait's detail is cut from the full render instead of running
// the whole frame's retouch a second time; any other detail renders its own area at once.
TEST_F(LibraryPreviewTest, AFullResolutionDetailOfARetouchedPortraitIsCutFromTheFullRender) {
    // The cases differ only in skin smoothing; both get the same face and the same exposure. A
    // difference in how the detail is made therefore comes from the retouch.
    const struct {
        const char* name;
        bool retouched;
    } cases[] = {{"portrait.jpg", true}, {"plain.jpg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhotoRef photo = photoFile(c.name, 1, 2400, 1500);  // past the proxy's side: a detail is sharper
        // Each turn starts from zoom 1, because the one before ends at zoom 4 and its setting
        // would otherwise still apply when the next photo opens.
        library->editTools()->setZoom(1.0);
        library->navigation()->open(photo);
        Rendering& rendering = *library->rendering();
        const auto previewed = [&] {
            return photo->status().kind == PhotoItem::Status::Kind::Ready && rendering.preview() &&
                   !rendering.rendering();
        };
        ASSERT_TRUE(test::waitFor(previewed, 30000));
        // The analysis is replaced by one with a single face, so that the retouch has something to
        // work on without any face being detected in a two-colour picture. It is set before the
        // settings change, whose render then uses it.
        auto analysis = std::make_shared<PhotoAnalysis>();
        analysis->faces.push_back({.bounds = {0.3, 0.3, 0.3, 0.3}});
        photo->analysis = analysis;
        EditSettings settings = EditSettings::neutral();
        if (c.retouched) settings.beauty.skinSmooth = 0.6;
        settings.basic.exposure = 0.3;
        library->setSettings(settings, photo);
        ASSERT_TRUE(test::waitFor(previewed, 30000));

        // Latches to true if a detail render of its own was ever under way. The state can be false
        // again by the time the wait ends, so reading it once afterwards would miss it.
        bool ownDetail = false;
        const auto watch = QObject::connect(&rendering, &Rendering::detailRenderingChanged,
                                            [&] { ownDetail = ownDetail || rendering.detailRendering(); });
        library->editTools()->setZoom(4.0);
        // The middle half of the picture in each direction, given as fractions: from 0.25, with a
        // side of 0.5.
        rendering.setViewport(Rendering::Viewport{{0.25, 0.25, 0.5, 0.5}, double(photo->fullSize.width)});
        rendering.scheduleDetail();
        // The id is compared because the full render of the photo from the previous turn may still
        // be held, and would satisfy a check for mere presence.
        ASSERT_TRUE(test::waitFor(
            [&] {
                const auto& full = rendering.fullRender();
                return rendering.detail() && full && full->id == photo->id;
            },
            60000));
        // The lambda refers to `ownDetail`, which ends with this turn, while the rendering object
        // lives on and may emit again.
        QObject::disconnect(watch);
        EXPECT_EQ(ownDetail, !c.retouched);
        if (!c.retouched) continue;
        const Bitmap& full = *rendering.fullRender()->image;
        const Bitmap& detail = *rendering.detail()->image;
        ASSERT_EQ(std::pair(detail.width, detail.height), std::pair(full.width / 2, full.height / 2));
        const std::size_t rowBytes = std::size_t(detail.width) * 4;
        // Compares byte for byte, since a second render could look the same and still differ
        // slightly. For a full render of 2400 x 1500, detail row y matches full row 375 + y from
        // pixel 600 on, at four bytes a pixel: 4800 bytes from offset 2400.
        for (int y = 0; y < detail.height; ++y)
            ASSERT_EQ(
                std::memcmp(detail.row(y), full.row(full.height / 4 + y) + std::size_t(full.width / 4) * 4, rowBytes),
                0)
                << "row " << y << " is the full render's";
    }
}

// A full render's stages serve the next slider steps of its own photo only: switching photos in the
// editor lets go of the last photo's, and keeps the new photo's and every other render's.
TEST_F(LibraryPreviewTest, SwitchingPhotosLetsGoOfTheLastPhotosFullRenderStages) {
    const PhotoRef first = photoFile("first.jpg"), second = photoFile("second.jpg");
    StageCache& stages = library->rendering()->renderer().stages();
    ASSERT_TRUE(opened(first));
    const Image pixels = Image::constant({1, 1, 1, 1}).cropped({0, 0, 8, 8});
    // A full render's keys start with "full|", the photo's path and another "|". The closing bar
    // ends the path, so a photo whose path merely begins with another's is not taken for it.
    const std::string firstFull = "full|" + first->url.string() + "|",
                      secondFull = "full|" + second->url.string() + "|";
    for (const std::string& key : {firstFull + "1", firstFull + "1|2", secondFull + "1", std::string("kept")})
        stages.put(key, pixels);
    ASSERT_TRUE(opened(second));
    // Waits until the engine has no work left before the keys are read, so that a render still
    // finishing cannot change the list that is being checked.
    library->rendering()->previewEngine().waitUntilIdle();
    const auto keys = stages.keys();
    const auto kept = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    EXPECT_FALSE(kept(firstFull + "1"));
    EXPECT_FALSE(kept(firstFull + "1|2"));
    EXPECT_TRUE(kept(secondFull + "1")) << "the photo now in the editor";
    EXPECT_TRUE(kept("kept"));
}

}  // namespace
}  // namespace velmora::test
